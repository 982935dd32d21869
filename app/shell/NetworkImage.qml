import QtQuick
import QtQuick.Controls
import QtQuick.Shapes
import QtQuick.Window
import Kobalin

// A picture loaded from the network. While it loads, a ring shows the loaded share of the bytes when the size is
// known (a turning ring otherwise); a picture that cannot be loaded leaves `failureText` in its place. Only http
// and https links are loaded (MediaLinks): any other link is refused, logged and shown like a failed picture.
// A picture is decoded no larger than `decodedLimit` (by default no wider than the screen and no taller than four
// screens: a long passage scrolls), however large its file; a smaller one keeps its own size.
Item {
    id: frame

    // The link as the services give it.
    property string source
    // Image.PreserveAspectFit (the whole picture, centred) or Image.PreserveAspectCrop (the frame covered,
    // centred; the frame clips when `clip` is set).
    property int fillMode: Image.PreserveAspectFit
    // Image.Error for a refused link, as for one that failed to load.
    readonly property int status: refused ? Image.Error : picture.status
    property string failureText: "Failed to load image"
    property string description: "Picture"
    // The largest size the picture is decoded at, in device pixels; a larger picture is scaled down into it
    // keeping its shape. A picture drawn small (a card's thumbnail) sets about the size it is drawn at, so that
    // its whole file is not kept decoded in memory.
    property size decodedLimit: Qt.size(Math.ceil(Screen.width * Screen.devicePixelRatio),
                                        Math.ceil(4 * Screen.height * Screen.devicePixelRatio))

    readonly property string checkedSource: MediaLinks.checked(source)
    readonly property bool refused: source.length > 0 && checkedSource.length === 0

    implicitWidth: picture.implicitWidth
    implicitHeight: picture.implicitHeight

    Image {
        id: picture

        // Width over height of the decoded picture, 0 until it has loaded.
        readonly property real aspect: implicitHeight > 0 ? implicitWidth / implicitHeight : 0
        readonly property bool crop: frame.fillMode === Image.PreserveAspectCrop

        anchors.centerIn: parent
        // Laid out here rather than by the fill mode: with PreserveAspectFit or PreserveAspectCrop, Qt reads
        // `sourceSize` as a box to cover and enlarges small pictures to it; stretched within a frame of the
        // picture's own shape, `sourceSize` only ever scales down.
        width: aspect === 0 ? frame.width
                            : crop ? Math.max(frame.width, frame.height * aspect) : Math.min(frame.width, frame.height * aspect)
        height: aspect === 0 ? frame.height : width / aspect
        source: frame.checkedSource
        sourceSize.width: frame.decodedLimit.width
        sourceSize.height: frame.decodedLimit.height
        asynchronous: true
        Accessible.role: Accessible.Graphic
        Accessible.name: frame.description
    }

    BusyIndicator {
        anchors.centerIn: parent
        running: picture.status === Image.Loading && picture.progress <= 0
        visible: running
        Accessible.name: "Loading"
    }

    Shape {
        id: progressRing

        anchors.centerIn: parent
        width: 48
        height: 48
        visible: picture.status === Image.Loading && picture.progress > 0
        Accessible.role: Accessible.ProgressBar
        Accessible.name: "Loading picture"

        ShapePath {
            strokeColor: Theme.bannerColor
            strokeWidth: 4
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap

            PathAngleArc {
                centerX: progressRing.width / 2
                centerY: progressRing.height / 2
                radiusX: progressRing.width / 2 - 4
                radiusY: progressRing.height / 2 - 4
                startAngle: -90
                sweepAngle: 360 * picture.progress
            }
        }
    }

    PlainText {
        anchors.centerIn: parent
        visible: frame.status === Image.Error && frame.failureText.length > 0
        text: frame.failureText
        font.family: Theme.fontFamily
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}

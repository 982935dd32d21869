import QtQuick
import QtQuick.Controls
import QtQuick.Shapes
import Kobalin

// A picture loaded from the network. While it loads, a ring shows the loaded share of the bytes when the size is
// known (a turning ring otherwise); a picture that cannot be loaded leaves `failureText` in its place.
Item {
    id: frame

    property alias source: picture.source
    property alias fillMode: picture.fillMode
    property alias status: picture.status
    property alias sourceSize: picture.sourceSize
    property string failureText: "Failed to load image"
    property string description: "Picture"

    implicitWidth: picture.implicitWidth
    implicitHeight: picture.implicitHeight

    Image {
        id: picture

        anchors.fill: parent
        asynchronous: true
        fillMode: Image.PreserveAspectFit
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

    Text {
        anchors.centerIn: parent
        visible: picture.status === Image.Error && frame.failureText.length > 0
        text: frame.failureText
        font.family: Theme.fontFamily
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}

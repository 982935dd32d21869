import QtQuick
import QtQuick.Controls
import QtQuick.Shapes
import Kobalin

// A Listening question's picture: a centred white box as wide as the window less 50, at most 400 x 400. While the
// picture loads, a ring shows the loaded share when the size is known (a turning ring otherwise); a picture that
// cannot be loaded leaves the text "Failed to load image". The URL "nil" (or no value) shows an empty box.
Item {
    id: root

    property var url: "nil"

    readonly property bool isNil: url === "nil" || url === undefined || url === null || url === ""
    readonly property real boxWidth: Math.max(0, Math.min((Window.width > 0 ? Window.width : width) - 50, 400))

    implicitWidth: isNil ? 0 : boxWidth
    implicitHeight: isNil ? 0 : box.height

    Rectangle {
        id: box

        visible: !root.isNil
        anchors.horizontalCenter: parent.horizontalCenter
        width: root.boxWidth
        height: image.status === Image.Ready && image.implicitWidth > 0
                ? Math.min(400, width * image.implicitHeight / image.implicitWidth)
                : Math.min(400, width * 0.75)
        color: "white"

        Image {
            id: image

            anchors.fill: parent
            source: root.isNil ? "" : String(root.url)
            fillMode: Image.PreserveAspectFit
            asynchronous: true
            Accessible.role: Accessible.Graphic
            Accessible.name: "Question picture"
        }

        BusyIndicator {
            anchors.centerIn: parent
            running: image.status === Image.Loading && image.progress <= 0
            visible: running
        }

        // Determinate ring: the loaded share of the bytes.
        Shape {
            id: progressRing

            anchors.centerIn: parent
            width: 48
            height: 48
            visible: image.status === Image.Loading && image.progress > 0
            Accessible.role: Accessible.ProgressBar
            Accessible.name: "Loading picture"

            ShapePath {
                strokeColor: "#1d4e89"
                strokeWidth: 4
                fillColor: "transparent"
                capStyle: ShapePath.RoundCap

                PathAngleArc {
                    centerX: progressRing.width / 2
                    centerY: progressRing.height / 2
                    radiusX: progressRing.width / 2 - 4
                    radiusY: progressRing.height / 2 - 4
                    startAngle: -90
                    sweepAngle: 360 * image.progress
                }
            }
        }

        Text {
            anchors.centerIn: parent
            visible: image.status === Image.Error
            text: "Failed to load image"
            font.family: Theme.fontFamily
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
}

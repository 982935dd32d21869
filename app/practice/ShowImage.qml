import QtQuick
import Kobalin

// A Listening question's picture: a centred white box as wide as the window less 50, at most 400 x 400, holding
// the network picture with its loading ring and "Failed to load image". The URL "nil" (or no value) shows an
// empty box.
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
        height: picture.status === Image.Ready && picture.implicitWidth > 0
                ? Math.min(400, width * picture.implicitHeight / picture.implicitWidth)
                : Math.min(400, width * 0.75)
        color: "white"

        NetworkImage {
            id: picture

            anchors.fill: parent
            source: root.isNil ? "" : String(root.url)
            description: "Question picture"
        }
    }
}

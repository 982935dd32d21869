import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Shapes
import Kobalin

// The profile card: the round picture (a blue circle until it has loaded), the name, and "Show ID", which
// opens the identifier dialog.
Item {
    id: card

    property string userImage
    property string userName
    property string userId

    objectName: "profileImage"
    implicitHeight: 280 + 8

    Rectangle {
        // soft shadow
        x: 2
        y: 4
        width: parent.width - 4
        height: 280
        radius: 10
        color: "#1f000000"
    }
    Rectangle {
        width: parent.width
        height: 280
        radius: 10
        color: "white"

        ColumnLayout {
            anchors.centerIn: parent
            spacing: 10

            Item {
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: 150
                Layout.preferredHeight: 150

                Rectangle {
                    anchors.fill: parent
                    radius: width / 2
                    color: "#2196f3"
                    visible: picture.status !== Image.Ready
                }
                Image {
                    id: picture

                    objectName: "picture"
                    anchors.fill: parent
                    source: MediaLinks.checked(card.userImage)
                    fillMode: Image.PreserveAspectCrop
                    sourceSize.width: 300
                    sourceSize.height: 300
                    asynchronous: true
                    visible: status === Image.Ready
                    Accessible.ignored: true
                }
                Shape {
                    // Covers the picture's corners in the card's white, so it shows as a circle.
                    anchors.fill: parent
                    visible: picture.visible
                    antialiasing: true
                    layer.enabled: true
                    layer.samples: 4

                    ShapePath {
                        fillColor: "white"
                        strokeWidth: -1
                        fillRule: ShapePath.OddEvenFill
                        startX: 0
                        startY: 0

                        PathLine { x: 150; y: 0 }
                        PathLine { x: 150; y: 150 }
                        PathLine { x: 0; y: 150 }
                        PathLine { x: 0; y: 0 }
                        PathMove { x: 0; y: 75 }
                        PathArc { x: 150; y: 75; radiusX: 75; radiusY: 75 }
                        PathArc { x: 0; y: 75; radiusX: 75; radiusY: 75 }
                    }
                }
            }
            PlainText {
                Layout.alignment: Qt.AlignHCenter
                Layout.maximumWidth: card.width - 32
                text: card.userName
                elide: Text.ElideRight
                font: Theme.bodyLarge
                color: Theme.bodyLargeColor
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            PressableButton {
                id: showId

                objectName: "showIdButton"
                Layout.alignment: Qt.AlignHCenter
                text: "Show ID"
                onClicked: idDialog.open()

                background: Rectangle {
                    implicitWidth: 120
                    implicitHeight: 40
                    radius: 14
                    color: showId.down ? "#c5cae9" : "#e8eaf6"
                    border.width: showId.visualFocus ? 2 : 0
                    border.color: Theme.bannerColor
                }
                contentItem: PlainText {
                    text: showId.text
                    font.family: Theme.fontFamily
                    font.pixelSize: 14
                    font.weight: Font.Medium
                    color: Theme.bannerColor
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    Accessible.ignored: true
                }
            }
        }
    }

    ShowIdDialog {
        id: idDialog

        parent: Overlay.overlay
        userId: card.userId
        onCopied: {
            Snack.show(card, "Copied to Clipboard");
        }
    }
}

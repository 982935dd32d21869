import QtQuick
import Kobalin

// A text button of the episode screen: filled with the banner colour, or outlined in it (`filled: false`), with a
// ring while it has the keyboard.
PressableButton {
    id: button

    property bool filled: true

    implicitHeight: 50
    leftPadding: 24
    rightPadding: 24

    background: Rectangle {
        radius: 4
        color: button.filled ? (button.down ? Qt.darker(Theme.bannerColor, 1.3) : Theme.bannerColor)
                             : (button.down || button.visualFocus ? "#e8eef6" : "transparent")
        border.width: button.visualFocus ? 3 : button.filled ? 0 : 1
        border.color: button.filled ? "#90caf9" : Theme.bannerColor
    }
    contentItem: PlainText {
        text: button.text
        font.family: Theme.fontFamily
        font.pixelSize: 16
        font.weight: Font.Medium
        color: button.filled ? "white" : Theme.bannerColor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        Accessible.ignored: true
    }
}

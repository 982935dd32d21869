import QtQuick
import QtQuick.Controls
import Kobalin

// A button with rounded ends, a dark fill and its label centred.
PressableButton {
    id: button

    implicitWidth: 300
    implicitHeight: 50

    background: Rectangle {
        radius: Math.min(30, height / 2)
        color: !button.enabled ? "#9e9e9e" : button.down ? "#000000" : "#263238"
        border.width: button.visualFocus ? 3 : 0
        border.color: "#90caf9"
    }
    contentItem: PlainText {
        text: button.text
        font.family: Theme.fontFamily
        font.pixelSize: 16
        font.weight: Font.DemiBold
        color: "white"
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        Accessible.ignored: true
    }
}

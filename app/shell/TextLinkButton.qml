import QtQuick
import QtQuick.Controls
import Kobalin

// A piece of underlined text that acts as a button or a link: focusable with Tab, pressed with Space or Enter.
// Read as a link unless a use names another role.
PressableButton {
    id: link

    property font textFont: Qt.font({ family: Theme.fontFamily, pixelSize: Theme.defaultPixelSize, underline: true })
    property color textColor: "#1565c0"

    padding: 2
    Accessible.role: Accessible.Link

    background: Rectangle {
        color: "transparent"
        radius: 4
        border.width: link.visualFocus ? 2 : 0
        border.color: Theme.bannerColor
    }

    contentItem: PlainText {
        text: link.text
        font: link.textFont
        color: link.down ? Qt.darker(link.textColor, 1.4) : link.textColor
        Accessible.ignored: true
    }
}

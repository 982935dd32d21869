import QtQuick
import QtQuick.Controls
import Kobalin

// A round button drawn as one Material icon; `text` names it for screen readers. A ring shows while it has the
// keyboard.
PressableButton {
    id: button

    // A ligature of the Material Icons font.
    property string glyph
    property color glyphColor: "black"
    property int glyphSize: 30
    property color ringColor: Theme.bannerColor

    implicitWidth: glyphSize + 18
    implicitHeight: glyphSize + 18

    background: Rectangle {
        radius: width / 2
        color: button.down ? Qt.rgba(0.5, 0.5, 0.5, 0.3) : button.hovered ? Qt.rgba(0.5, 0.5, 0.5, 0.15) : "transparent"
        border.width: button.visualFocus ? 2 : 0
        border.color: button.ringColor
    }
    contentItem: PlainText {
        text: button.glyph
        font.family: Theme.iconFontFamily
        font.pixelSize: button.glyphSize
        color: button.enabled ? button.glyphColor : "#9e9e9e"
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        Accessible.ignored: true
    }
}

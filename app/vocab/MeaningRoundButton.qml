import QtQuick
import QtQuick.Controls
import Kobalin

// A round button of the meaning screen: 70 × 70, dark grey-green, one white icon; `text` names it for screen
// readers.
PressableButton {
    id: button

    property string glyph

    implicitWidth: 70
    implicitHeight: 70

    PlainToolTip {
        visible: button.hovered || button.visualFocus
        text: button.text
        delay: 600
    }

    background: Rectangle {
        radius: width / 2
        color: button.down ? Qt.darker(VocabPalette.roundButton, 1.3) : VocabPalette.roundButton
        border.width: button.visualFocus ? 3 : 0
        border.color: "#90caf9"
    }
    contentItem: PlainText {
        text: button.glyph
        font.family: Theme.iconFontFamily
        font.pixelSize: 32
        color: "white"
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        Accessible.ignored: true
    }
}

import QtQuick
import QtQuick.Controls
import Kobalin

// A round icon button of the pager's navigation group.
PressableButton {
    id: button

    // A ligature of the Material Icons font.
    property string glyph
    property color fill: "#263238"

    implicitWidth: 48
    implicitHeight: 48

    background: Rectangle {
        radius: width / 2
        color: button.down ? Qt.darker(button.fill, 1.4) : button.fill
        border.width: button.visualFocus ? 3 : 0
        border.color: "#90caf9"
    }
    contentItem: PlainText {
        text: button.glyph
        font.family: Theme.iconFontFamily
        font.pixelSize: 26
        color: "white"
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        Accessible.ignored: true
    }
}

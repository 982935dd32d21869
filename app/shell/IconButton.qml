import QtQuick
import QtQuick.Controls
import Kobalin

// A button drawn as one Material icon; `text` names it for screen readers.
ToolButton {
    id: button

    property string glyph
    property color glyphColor: "black"
    property int glyphSize: 30

    display: AbstractButton.IconOnly
    focusPolicy: Qt.StrongFocus
    Accessible.name: text
    Accessible.onPressAction: clicked()
    contentItem: Text {
        text: button.glyph
        font.family: Theme.iconFontFamily
        font.pixelSize: button.glyphSize
        color: button.enabled ? button.glyphColor : "#9e9e9e"
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        Accessible.ignored: true
    }
}

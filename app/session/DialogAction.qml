import QtQuick
import QtQuick.Controls
import Kobalin

// A text button of a dialog: pressed with a click, Space or Enter.
Button {
    flat: true
    font.family: Theme.fontFamily
    font.pixelSize: 16
    font.capitalization: Font.MixedCase
    Accessible.name: text
    Accessible.onPressAction: clicked()
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()
}

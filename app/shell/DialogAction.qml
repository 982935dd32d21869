import QtQuick
import QtQuick.Controls
import Kobalin

// A text button of a dialog or sheet: pressed with a click, Space, Enter or the accessible "Press" action, with a
// ring while it has the keyboard.
Button {
    id: action

    flat: true
    font.family: Theme.fontFamily
    font.pixelSize: 16
    font.capitalization: Font.MixedCase
    Accessible.name: text
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    // Called by the accessibility bridge for "Press", which Qt 6.4 lists for buttons without clicking them.
    function accessiblePressAction() {
        if (action.enabled)
            action.clicked();
    }

    background: Rectangle {
        implicitWidth: 64
        implicitHeight: 40
        radius: 4
        color: action.down ? "#1f000000" : action.hovered ? "#0f000000" : "transparent"
        border.width: action.visualFocus ? 2 : 0
        border.color: Theme.bannerColor
    }
}

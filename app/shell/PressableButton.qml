import QtQuick
import QtQuick.Controls

// A button that a keyboard and a screen reader can press: reached with Tab, pressed with Space, Enter or Return,
// and by the accessible "Press" action, which Qt 6.4 lists for buttons without clicking them. Screen readers read
// its text. Each use draws its own background and content, with a ring while it has the keyboard (visualFocus).
AbstractButton {
    id: button

    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: text
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    // Called by the accessibility bridge for "Press" (an action of the button's own role, so listed once).
    function accessiblePressAction() {
        if (button.enabled)
            button.clicked();
    }
}

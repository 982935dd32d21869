import QtQuick
import QtQuick.Controls
import Kobalin

// The filter above a word list: the list narrows as the learner types. Ctrl+F moves the keyboard here; Escape
// clears the filter, or, when it is already empty, goes on to the screen (which goes back).
TextField {
    id: field

    placeholderText: "ค้นหาคำศัพท์ (Ctrl+F)"
    font.family: Theme.fontFamily
    font.pixelSize: 16
    selectByMouse: true
    Accessible.role: Accessible.EditableText
    Accessible.name: placeholderText
    Accessible.searchEdit: true

    Keys.onEscapePressed: event => {
        if (field.text.length > 0)
            field.clear();
        else
            event.accepted = false;
    }

    Shortcut {
        sequence: "Ctrl+F"
        enabled: field.visible
        onActivated: field.forceActiveFocus(Qt.ShortcutFocusReason)
    }
}

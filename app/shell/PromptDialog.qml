import QtQuick
import QtQuick.Controls
import Kobalin

// The modal dialog of the sign-in prompts and the settings: a title, a message, and the buttons placed in
// `footer` by each use. Not closed by a click outside; Escape closes it like its own close button.
Dialog {
    id: dialog

    property string message
    // The button that has the keyboard focus when the dialog opens.
    property Item initialFocus: null
    property font titleFont: Qt.font({ family: Theme.fontFamily, pixelSize: 20, weight: Font.Bold })

    anchors.centerIn: parent
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape
    width: Math.min(560, parent ? parent.width - 48 : 560)
    onOpened: {
        if (initialFocus)
            initialFocus.forceActiveFocus(Qt.TabFocusReason);
    }

    header: PlainLabel {
        text: dialog.title
        font: dialog.titleFont
        color: "black"
        wrapMode: Text.Wrap
        padding: 24
        bottomPadding: 0
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }

    PlainLabel {
        width: parent.width
        text: dialog.message
        color: "#616161"
        wrapMode: Text.Wrap
        font.family: Theme.fontFamily
        font.pixelSize: 16
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}

import QtQuick
import QtQuick.Controls
import Kobalin

// "My ID": the user identifier, scrollable; "ปิด" closes, "คัดลอก" copies the identifier to the clipboard,
// reports copied() and closes. A click outside or Escape closes it too.
Dialog {
    id: dialog

    property string userId

    signal copied

    objectName: "showIdDialog"
    title: "My ID"
    anchors.centerIn: parent
    modal: true
    focus: true
    closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
    width: Math.min(520, parent ? parent.width - 48 : 520)
    onOpened: copyButton.forceActiveFocus(Qt.TabFocusReason)

    header: PlainLabel {
        text: dialog.title
        font: Theme.displayMedium
        color: Theme.displayMediumColor
        padding: 24
        bottomPadding: 0
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }

    ScrollView {
        width: dialog.availableWidth
        implicitHeight: Math.min(idText.implicitHeight, 160)
        clip: true

        PlainLabel {
            id: idText

            objectName: "idText"
            width: dialog.availableWidth
            text: dialog.userId
            wrapMode: Text.WrapAnywhere
            font: Theme.displayMedium
            color: Theme.displayMediumColor
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }

    footer: DialogButtonBox {
        alignment: Qt.AlignRight

        DialogAction {
            text: "ปิด"
            onClicked: dialog.close()
        }
        DialogAction {
            id: copyButton

            objectName: "copyButton"
            text: "คัดลอก"
            onClicked: {
                ProfileService.copyToClipboard(dialog.userId);
                dialog.copied();
                dialog.close();
            }
        }
    }
}

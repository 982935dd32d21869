import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kobalin

// "ส่งคำตอบ": asks before an attempt is submitted, saying how many questions are still blank and how many are
// flagged. The counts are taken when the dialog opens. "ส่งคำตอบ" holds the keyboard, so Enter or Space submits; a tap
// outside does not close it; Escape does, like "ยกเลิก".
Dialog {
    id: dialog

    required property Attempt attempt
    // The pages of the attempt, as the pager has them.
    property var questions: []
    property int blank: 0
    property int flagged: 0
    property bool confirmed: false

    // "ส่งคำตอบ" was chosen and the dialog has closed: a closing dialog hands the keyboard back to the window, so
    // the score screen is opened only afterwards and keeps the keys.
    signal submitConfirmed

    objectName: "submitDialog"
    parent: Overlay.overlay
    anchors.centerIn: parent
    width: 440
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape
    title: "ส่งคำตอบ"

    onAboutToShow: {
        confirmed = false;
        blank = attempt.blankCount(questions);
        flagged = attempt.flaggedCount(questions);
    }

    ColumnLayout {
        width: parent.width
        spacing: 6

        Repeater {
            model: ["ยังไม่ได้ตอบ " + dialog.blank + " ข้อ", "ติดธงไว้ " + dialog.flagged + " ข้อ",
                    "ต้องการส่งคำตอบใช่หรือไม่"]

            PlainLabel {
                required property string modelData

                Layout.fillWidth: true
                text: modelData
                wrapMode: Text.Wrap
                font.family: Theme.fontFamily
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
    }

    onOpened: confirmButton.forceActiveFocus()
    onClosed: {
        if (confirmed)
            submitConfirmed();
    }

    footer: DialogButtonBox {
        DialogAction {
            id: confirmButton

            objectName: "confirmSubmit"
            text: "ส่งคำตอบ"
            onClicked: {
                dialog.confirmed = true;
                dialog.accept();
            }
        }
        DialogAction {
            objectName: "cancelSubmit"
            text: "ยกเลิก"
            onClicked: dialog.reject()
        }
    }
}

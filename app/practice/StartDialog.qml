import QtQuick
import QtQuick.Controls
import Kobalin

// "เริ่มทำข้อสอบ": starts the clock or the audio only when the learner confirms. A tap outside does not close it;
// Escape does, like "ยกเลิก".
Dialog {
    id: dialog

    property string message

    objectName: "startDialog"
    parent: Overlay.overlay
    anchors.centerIn: parent
    width: 440
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape
    title: "เริ่มทำข้อสอบ"

    PlainLabel {
        width: parent.width
        text: dialog.message
        wrapMode: Text.Wrap
        font.family: Theme.fontFamily
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    footer: DialogButtonBox {
        DialogAction {
            objectName: "confirmStart"
            text: "เริ่มทำข้อสอบ"
            onClicked: dialog.accept()
        }
        DialogAction {
            objectName: "cancelStart"
            text: "ยกเลิก"
            onClicked: dialog.reject()
        }
    }
}

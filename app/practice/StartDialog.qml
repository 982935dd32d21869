import QtQuick
import QtQuick.Controls
import Kobalin

// "เริ่มทำข้อสอบ": starts the clock or the audio only when the learner confirms.
Dialog {
    id: dialog

    property string message

    objectName: "startDialog"
    parent: Overlay.overlay
    anchors.centerIn: parent
    width: 440
    modal: true
    closePolicy: Popup.NoAutoClose
    title: "เริ่มทำข้อสอบ"

    Label {
        width: parent.width
        text: dialog.message
        wrapMode: Text.Wrap
        font.family: Theme.fontFamily
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    footer: DialogButtonBox {
        Button {
            objectName: "confirmStart"
            text: "เริ่มทำข้อสอบ"
            flat: true
            Accessible.name: text
            onClicked: dialog.accept()
        }
        Button {
            objectName: "cancelStart"
            text: "ยกเลิก"
            flat: true
            Accessible.name: text
            onClicked: dialog.reject()
        }
    }
}

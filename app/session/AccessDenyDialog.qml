import QtQuick
import QtQuick.Controls
import Kobalin

// The access-denied dialog: the server refused the session; "แชทกับแอดมิน" opens the administrator chat.
// Shown by SignInGate.
PromptDialog {
    id: dialog

    property string reason

    objectName: "accessDenyDialog"
    title: "คุณเข้าถึงเนื้อหาไม่ได้"
    message: "เหตุผลคือ " + reason + " โปรดติดต่อแอดมิน"
    initialFocus: chat

    footer: DialogButtonBox {
        alignment: Qt.AlignRight

        DialogAction {
            id: chat

            text: "แชทกับแอดมิน"
            onClicked: {
                dialog.close();
                LinkOpener.open(SessionLinks.adminChatUrl);
            }
        }
        DialogAction {
            text: "ปิด"
            onClicked: dialog.close()
        }
    }
}

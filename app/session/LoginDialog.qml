import QtQuick
import QtQuick.Controls
import Kobalin

// The sign-in dialog: why the work cannot start, with "ลอคอิน" (opens the sign-in prompt as a screen) and
// "ปิด". Shown by SignInGate.
PromptDialog {
    id: dialog

    property string reason

    objectName: "loginDialog"
    title: "ต้องการการลอคอินสู่ระบบ"
    message: "เหตุผลคือ " + reason + " โปรดลอคอิน / ติดต่อแอดมิน"
    initialFocus: signIn

    footer: DialogButtonBox {
        alignment: Qt.AlignRight

        DialogAction {
            id: signIn

            text: "ลอคอิน"
            onClicked: {
                dialog.close();
                Navigation.push(Qt.resolvedUrl("LoginRequest.qml"));
            }
        }
        DialogAction {
            text: "ปิด"
            onClicked: dialog.close()
        }
    }
}

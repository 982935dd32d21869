import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kobalin

// "Options": support chat, how-to, terms, privacy, account deletion and sign-out. Holds no state.
Page {
    id: page

    objectName: "settingPage"
    background: Rectangle { color: Theme.pageColor }

    // Removes the four user keys in order, then replaces the whole history with a new root on Home.
    function logout() {
        ProfileService.logout().then(() => Navigation.resetToHome());
    }

    function activate(index) {
        switch (index) {
        case 1:
            LinkOpener.open(SessionLinks.supportChatUrl);
            break;
        case 2:
            LinkOpener.open(SessionLinks.howToUseUrl);
            break;
        case 3:
            LinkOpener.open(SessionLinks.termOfUseUrl);
            break;
        case 4:
            LinkOpener.open(SessionLinks.privacyPolicyUrl);
            break;
        case 5:
            deleteDialog.open();
            break;
        case 6:
            page.logout();
            break;
        default:
            break; // "Setting" does nothing
        }
    }

    header: Rectangle {
        implicitHeight: 64
        color: Theme.bannerColor

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 8
            spacing: 8

            IconButton {
                objectName: "closeButton"
                text: "Close"
                glyph: "close"
                glyphSize: 28
                glyphColor: "white"
                ringColor: "white"
                onClicked: Navigation.back()
            }
            Text {
                Layout.fillWidth: true
                text: "Options"
                font: Theme.titleMedium
                color: Theme.titleMediumColor
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
        }
    }

    SettingCollectionView {
        anchors.fill: parent
        onActivated: index => page.activate(index)
    }

    PromptDialog {
        id: deleteDialog

        objectName: "deleteAccountDialog"
        parent: Overlay.overlay
        title: "ต้องการลบ Account"
        message: "กดปุ่มลบเพื่อลบบัญชี ระบบจะทำการบันทึกคำศัพท์ไว้ 30 วัน หลังจาก 30 วันระบบจะทำการลบถาวร"
        initialFocus: cancelDeletion

        footer: DialogButtonBox {
            alignment: Qt.AlignRight

            DialogAction {
                text: "ลบบัญชี"
                onClicked: {
                    deleteDialog.close();
                    page.logout(); // nothing is sent: the machine is signed out
                }
            }
            DialogAction {
                id: cancelDeletion

                text: "ยกเลิก"
                onClicked: deleteDialog.close()
            }
        }
    }
}

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Kobalin

// The save button, or the delete button when the word was opened from the saved words, with the dialogs of the
// action: without a signed-in learner "กรุณาลอคอินเข้าสู่ระบบก่อนบันทึก" and nothing is sent; otherwise a
// progress dialog while the request runs (Escape or "ยกเลิก" there cancels it), then "สำเร็จ" or the failure
// dialog with its reason and a chat link.
// After a delete, "สำเร็จ" opens first and the saved words are fetched again behind it.
Item {
    id: control

    // The word of the meaning screen, and whether that screen was opened from the saved words (delete).
    required property string word
    property bool deleting: false
    // A plain object, still readable from a task's callback after this item has been destroyed.
    readonly property var lifetime: ({ alive: true })
    // This button's save or delete is under way.
    property bool running: false

    function run() {
        if (control.running)
            return;
        control.running = true;
        const lifetime = control.lifetime;
        const wait = progress.startWait();
        VocabMeaningProvider.saveOrDeleteWord(control.word, control.deleting, wait.owner).then(result => {
            // Left with Escape or "ยกเลิก": the request was cancelled and nothing follows from it.
            if (!lifetime.alive || !progress.endWait(wait))
                return;
            control.running = false;
            progress.close();
            if (result.outcome === "notSignedIn") {
                notSignedIn.open();
            } else if (result.outcome === "success") {
                success.open();
                // Behind "สำเร็จ": the saved words' screen fetches its list again, once.
                if (control.deleting)
                    VocabMeaningProvider.notifyListeners();
            } else {
                failure.status = result.status;
                failure.open();
            }
        });
    }

    implicitWidth: 70
    implicitHeight: 70
    Component.onDestruction: lifetime.alive = false

    Connections {
        target: VocabMeaningProvider
        enabled: control.running

        function onSaveOrDeleteSending() {
            progress.open();
        }
    }

    // A closed dialog hands the keyboard back to the button, so that Escape goes on to close the screen.
    function takeKeyboardBack() {
        if (control.deleting)
            deleteButton.forceActiveFocus();
        else
            saveButton.forceActiveFocus();
    }

    MeaningSaveBtn {
        id: saveButton

        anchors.fill: parent
        visible: !control.deleting
        onClicked: control.run()
    }
    MeaningDeleteBtn {
        id: deleteButton

        anchors.fill: parent
        visible: control.deleting
        onClicked: control.run()
    }

    PromptDialog {
        id: notSignedIn

        objectName: "notSignedInDialog"
        parent: Overlay.overlay
        title: "ไม่สำเร็จ"
        message: "กรุณาลอคอินเข้าสู่ระบบก่อนบันทึก"
        initialFocus: notSignedInClose
        onClosed: control.takeKeyboardBack()

        footer: DialogButtonBox {
            alignment: Qt.AlignRight

            DialogAction {
                id: notSignedInClose

                text: "ปิด"
                onClicked: notSignedIn.close()
            }
        }
    }

    LoadingDialog {
        id: progress

        objectName: "saveProgressDialog"
        parent: Overlay.overlay
        title: control.deleting ? "ลบคำศัพท์" : "บันทึกคำศัพท์"
        onCancelled: {
            control.running = false;
            control.takeKeyboardBack();
        }
    }

    PromptDialog {
        id: success

        objectName: "saveSuccessDialog"
        parent: Overlay.overlay
        title: "สำเร็จ"
        initialFocus: successClose
        onClosed: control.takeKeyboardBack()
        // Escape ends it the way "ปิด" does.
        closePolicy: Popup.NoAutoClose

        footer: DialogButtonBox {
            alignment: Qt.AlignRight

            DialogAction {
                id: successClose

                text: "ปิด"
                Keys.onEscapePressed: clicked()
                // A deleted word's meaning screen closes too, back to the saved words.
                onClicked: {
                    success.close();
                    if (control.deleting)
                        Navigation.back();
                }
            }
        }
    }

    PromptDialog {
        id: failure

        property string status

        objectName: "saveFailureDialog"
        parent: Overlay.overlay
        title: "ไม่สำเร็จ"
        message: "ไม่สำเร็จ กรุณาติดต่อแอดมิน : " + status
        initialFocus: failureClose
        onClosed: control.takeKeyboardBack()

        footer: DialogButtonBox {
            alignment: Qt.AlignRight

            DialogAction {
                objectName: "contactAdmin"
                text: "ติดต่อแอดมิน"
                Material.foreground: Material.Red
                onClicked: {
                    failure.close();
                    LinkOpener.open(VocabMeaningProvider.vocabChatUrl());
                }
            }
            DialogAction {
                id: failureClose

                text: "ปิด"
                onClicked: failure.close()
            }
        }
    }
}

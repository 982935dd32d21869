import QtQuick
import QtQuick.Controls
import Kobalin

// A spinner under a title while a request runs (by default "Loading", while protected work is being checked).
// The learner can always leave it, with Escape or "ยกเลิก" (cancel()): the wait's owner is destroyed, which aborts
// a request given it as owner, its answer is dropped, and cancelled() is emitted. A click outside does not close
// it; the caller closes it when the work ends. Declared by the screen that waits (SignInGate for the identity check).
Dialog {
    id: dialog

    // The wait in progress, from startWait(): { owner, left }, where `left` turns true once the wait is over, the
    // learner left it, or the dialog went away.
    property var wait: null

    signal cancelled()

    // Starts a wait without opening the dialog (a caller that opens it later): answers { owner, left }. The
    // request of the wait belongs to `owner`; a new wait ends the last one.
    function startWait() {
        if (dialog.wait)
            dialog.wait.left = true;
        dialog.wait = { left: false, owner: ownerComponent.createObject(dialog) };
        return dialog.wait;
    }

    // Ends `wait` when its task has completed: false when it was left or replaced (drop the answer), else true.
    function endWait(wait) {
        if (wait.left)
            return false;
        wait.left = true;
        if (dialog.wait === wait)
            dialog.wait = null;
        return true;
    }

    // Opens the dialog and runs `start(owner)`, a function returning a task (or promise) whose request belongs to
    // `owner`. When the task completes, the dialog closes and `done(result)` runs once it has closed, so that a
    // screen it opens takes the keyboard. Leaving the dialog first drops the result: `done` never runs.
    function waitFor(start, done) {
        const wait = dialog.startWait();
        dialog.open();
        start(wait.owner).then(result => {
            // Left, replaced, or gone with the screen that declared it: the answer is dropped.
            if (wait.left || !dialog.endWait(wait))
                return;
            const finish = () => {
                dialog.closed.disconnect(finish);
                done(result);
            };
            dialog.closed.connect(finish);
            dialog.close();
        });
    }

    // The learner leaves the wait: its owner goes, which aborts its request, and nothing follows from its answer.
    function cancel() {
        const wait = dialog.wait;
        dialog.wait = null;
        if (wait) {
            wait.left = true;
            wait.owner.destroy();
        }
        dialog.close();
        dialog.cancelled();
    }

    objectName: "loadingDialog"
    title: "Loading"
    anchors.centerIn: parent
    modal: true
    // It takes the keyboard, so that Escape reaches "ยกเลิก".
    focus: true
    closePolicy: Popup.NoAutoClose
    onOpened: cancelAction.forceActiveFocus(Qt.TabFocusReason)
    Component.onDestruction: {
        if (dialog.wait)
            dialog.wait.left = true;
    }

    Component {
        id: ownerComponent

        QtObject {}
    }

    header: PlainLabel {
        text: dialog.title
        font.family: Theme.fontFamily
        font.pixelSize: 20
        font.bold: true
        horizontalAlignment: Text.AlignHCenter
        topPadding: 24
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }

    BusyIndicator {
        anchors.horizontalCenter: parent.horizontalCenter
        running: dialog.visible
        Accessible.name: "Loading"
    }

    footer: DialogButtonBox {
        alignment: Qt.AlignRight

        DialogAction {
            id: cancelAction

            objectName: "cancelWaitAction"
            text: "ยกเลิก"
            Keys.onEscapePressed: dialog.cancel()
            onClicked: dialog.cancel()
        }
    }
}

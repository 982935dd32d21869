import QtQuick
import QtQuick.Controls
import QtTest
import Kobalin

// What SignInGate decides around protected work, with a check the test answers when it chooses.
Item {
    id: window

    // Screens destroyed so far.
    property int screensGone: 0

    width: 1024
    height: 800

    // A screen guarding its work with the gate. `answer(check)` completes the pending check; `owner` is the owner
    // the gate gave the check's request.
    Component {
        id: screenComponent

        Item {
            id: screen

            property alias gate: gate
            property var answer: null
            property var owner: null

            anchors.fill: parent
            Component.onDestruction: ++window.screensGone

            SignInGate {
                id: gate

                // A task as the gate sees one: then(done). The answer runs the gate's callback at once, inside the
                // test, so that anything it does wrong fails the test.
                identityCheck: owner => ({
                    then: done => {
                        screen.owner = owner;
                        screen.answer = done;
                    }
                })
            }
        }
    }

    TestCase {
        name: "SignInGate"
        when: windowShown

        readonly property var allowed: ({ allowed: true, signInNeeded: false, reason: "success" })
        readonly property var notSignedIn: ({ allowed: false, signInNeeded: true, reason: "Fail : User Not Login" })
        readonly property var timedOut: ({
            allowed: false,
            signInNeeded: true,
            reason: "Fail : Login Time Out Please Login Again / "
        })
        readonly property var rejected: ({ allowed: false, signInNeeded: false, reason: "Fail" })
        readonly property var dialogNames: ["loadingDialog", "loginDialog", "accessDenyDialog"]

        function createScreen() {
            const screen = createTemporaryObject(screenComponent, window);
            verify(screen);
            return screen;
        }

        // The gate's dialogs that are open now, by name, with their reasons.
        function openDialogs(root) {
            return dialogNames.map(name => findChild(root, name)).filter(dialog => dialog !== null && dialog.visible)
                .map(dialog => dialog.objectName + (dialog.reason === undefined ? "" : ": " + dialog.reason));
        }

        // A tap waits in the "Loading" dialog, then goes on, or asks to sign in with the reason whatever stopped
        // the work.
        function test_openGoesOnOrAsksToSignIn_data() {
            return [
                { tag: "allowed", check: allowed, went: 1, dialogs: [] },
                { tag: "not signed in", check: notSignedIn, went: 0, dialogs: ["loginDialog: Fail : User Not Login"] },
                { tag: "session rejected", check: rejected, went: 0, dialogs: ["loginDialog: Fail"] }
            ];
        }
        function test_openGoesOnOrAsksToSignIn(data) {
            const screen = createScreen();
            let went = 0;
            let dialogsWhenWent = null;
            screen.gate.open(() => {
                ++went;
                dialogsWhenWent = openDialogs(screen);
            });
            tryCompare(findChild(screen, "loadingDialog"), "opened", true);
            compare(openDialogs(screen), ["loadingDialog"]);
            compare(went, 0);
            screen.answer(data.check);
            tryVerify(() => findChild(screen, "loadingDialog") === null);
            tryVerify(() => openDialogs(screen).length === data.dialogs.length);
            compare(openDialogs(screen), data.dialogs);
            compare(went, data.went);
            if (data.went)
                compare(dialogsWhenWent, []); // the work goes on once the wait has closed
        }

        // A screen that checks when it is built keeps the decision, shows nothing meanwhile, and answers each tap:
        // the work, the sign-in dialog when signing in is needed, or the access-denied dialog.
        function test_keptDecisionAnswersEachTap_data() {
            return [
                { tag: "allowed", check: allowed, went: 1, dialog: "" },
                { tag: "not signed in", check: notSignedIn, went: 0, dialog: "loginDialog: Fail : User Not Login" },
                { tag: "timed out", check: timedOut, went: 0,
                  dialog: "loginDialog: Fail : Login Time Out Please Login Again / " },
                { tag: "session rejected", check: rejected, went: 0, dialog: "accessDenyDialog: Fail" }
            ];
        }
        function test_keptDecisionAnswersEachTap(data) {
            const screen = createScreen();
            let went = 0;
            screen.gate.check();
            tryVerify(() => screen.answer !== null);
            compare(screen.owner, screen.gate); // the request goes when the gate goes
            screen.gate.whenAllowed(() => ++went); // a tap while the check runs does nothing
            wait(50);
            compare(went, 0);
            compare(openDialogs(screen), []);
            compare(screen.gate.decision, null);

            screen.answer(data.check);
            tryVerify(() => screen.gate.decision !== null);
            screen.gate.whenAllowed(() => ++went);
            if (data.dialog) {
                tryVerify(() => openDialogs(screen).length === 1);
                compare(openDialogs(screen), [data.dialog]);
                const name = data.dialog.split(":")[0];
                tryCompare(findChild(screen, name), "opened", true);
                keyClick(Qt.Key_Escape);
                tryVerify(() => findChild(screen, name) === null); // deleted once closed
            } else {
                compare(openDialogs(screen), []);
            }
            compare(went, data.went);
            // The decision is kept: the next tap decides the same way without asking again.
            const asked = screen.answer;
            screen.gate.whenAllowed(() => ++went);
            compare(went, 2 * data.went);
            verify(screen.answer === asked);
        }

        // Leaving the wait cancels the check: its request's owner goes, and its answer, whatever it says, is dropped.
        function test_leavingTheWaitDropsTheAnswer_data() {
            return [
                { tag: "Escape, then allowed", key: true, check: allowed },
                { tag: "Escape, then not signed in", key: true, check: notSignedIn },
                { tag: "ยกเลิก, then allowed", key: false, check: allowed }
            ];
        }
        function test_leavingTheWaitDropsTheAnswer(data) {
            const screen = createScreen();
            let went = 0;
            screen.gate.open(() => ++went);
            const loading = findChild(screen, "loadingDialog");
            tryCompare(loading, "opened", true);
            const owner = screen.owner;
            owner.objectName = "checkOwner";
            if (data.key)
                keyClick(Qt.Key_Escape);
            else
                mouseClick(findChild(loading.footer, "cancelWaitAction"));
            tryVerify(() => findChild(screen, "loadingDialog") === null);
            tryVerify(() => {
                try {
                    return owner.objectName !== "checkOwner";
                } catch (error) {
                    return true; // destroyed
                }
            });
            screen.answer(data.check);
            wait(100);
            compare(went, 0);
            compare(openDialogs(screen), []);
        }

        // The screen goes while its check runs (the learner went back): nothing follows its answer, and nothing
        // touches what has gone.
        function test_screenGoneWhileWaiting_data() {
            return [
                { tag: "loading dialog, then allowed", open: true, check: allowed },
                { tag: "loading dialog, then not signed in", open: true, check: notSignedIn },
                { tag: "kept decision, then rejected", open: false, check: rejected }
            ];
        }
        function test_screenGoneWhileWaiting(data) {
            failOnWarning(/.+/);
            const screen = createScreen();
            let went = 0;
            if (data.open) {
                screen.gate.open(() => ++went);
                tryCompare(findChild(screen, "loadingDialog"), "opened", true);
            } else {
                screen.gate.check();
            }
            tryVerify(() => screen.answer !== null);
            const answer = screen.answer;
            const gone = window.screensGone;
            screen.destroy();
            tryVerify(() => window.screensGone === gone + 1);
            answer(data.check);
            wait(100);
            compare(went, 0);
            compare(openDialogs(window), []);
        }
    }
}

import QtQuick
import QtQuick.Controls
import Kobalin

// The identity check before protected work, declared inside the screen whose work it guards: the check itself
// (CheckUserService.getUserId), the "Loading" dialog while it runs, the sign-in or access-denied dialog when it
// stops the work, and the guard that drops an answer arriving after the learner left the wait or the screen went.
// Its dialogs are its own children, shown over the window while open and deleted once closed; they go with it.
Item {
    id: gate

    // The decision of the last check(), an IdentityCheck; null until it has answered.
    property var decision: null
    // The check: a function of the request's owner returning a task of an IdentityCheck (allowed, signInNeeded,
    // reason). The session check by default; tests answer it themselves.
    property var identityCheck: owner => CheckUserService.getUserId(owner)

    readonly property var lifetime: ({ alive: true })

    // Protected work on request: the "Loading" dialog while the check runs, then `go()` when the check lets the work
    // go on, else the sign-in dialog with the check's reason. Leaving the dialog (Escape or "ยกเลิก") cancels the
    // check: nothing follows.
    function open(go) {
        const loading = gate.show(loadingDialog, {});
        const lifetime = gate.lifetime;
        loading.waitFor(gate.identityCheck, check => {
            if (!lifetime.alive)
                return;
            if (check.allowed)
                go();
            else
                gate.askToSignIn(check.reason);
        });
    }

    // Checks once without a dialog and keeps the answer in `decision`, for a screen that shows its actions at once
    // and answers a tap with whenAllowed().
    function check() {
        const identityCheck = gate.identityCheck;
        gate.follow(identityCheck(gate), result => gate.decision = result);
    }

    // After check(): `go()` when the decision lets the work go on; else the sign-in dialog when signing in is what
    // is needed, or the access-denied dialog, each with the reason. Nothing while the check runs.
    function whenAllowed(go) {
        if (gate.decision === null)
            return;
        if (gate.decision.allowed)
            go();
        else if (gate.decision.signInNeeded)
            gate.askToSignIn(gate.decision.reason);
        else
            gate.show(accessDenyDialog, { reason: gate.decision.reason });
    }

    // The sign-in dialog for `reason`; `closed()`, when given, runs once it has closed (not when it goes with the
    // screen).
    function askToSignIn(reason, closed) {
        gate.show(loginDialog, { reason: reason }, closed);
    }

    // `done(result)` once `task` (a QCoro task or a promise) completes, unless the screen has gone by then.
    function follow(task, done) {
        const lifetime = gate.lifetime;
        task.then(result => {
            if (lifetime.alive)
                done(result);
        });
    }

    function show(component, properties, closed) {
        properties.parent = Overlay.overlay;
        const dialog = component.createObject(gate, properties);
        const lifetime = gate.lifetime;
        dialog.closed.connect(() => {
            // A dialog going with its screen is closed on its way out, and is being deleted already: nothing follows.
            if (!lifetime.alive)
                return;
            dialog.destroy();
            if (closed)
                closed();
        });
        dialog.open();
        return dialog;
    }

    Component.onDestruction: lifetime.alive = false

    Component {
        id: loadingDialog

        LoadingDialog {}
    }
    Component {
        id: loginDialog

        LoginDialog {}
    }
    Component {
        id: accessDenyDialog

        AccessDenyDialog {}
    }
}

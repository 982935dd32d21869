import QtQuick
import QtQuick.Controls

// Waits for one task and shows a centred spinner meanwhile. `start` is a function returning a task (a QmlTask
// from a store or service); it is given the view, which a request takes as its owner, so that leaving the screen
// cancels the request. Once the task completes, `result` holds its value, `ready` turns true and the view's
// children appear. A view that has gone away when the task completes is left alone. run() asks again: the answer
// of a run that a later run has replaced is dropped, whichever of the two arrives last.
Item {
    id: view

    property var start: null
    property int spinnerSize: 60
    property var result
    property bool ready: false
    default property alias readyContent: readyArea.data

    // A plain object, still readable from the task's callback after this item has been destroyed; `run` counts the
    // runs, so that a callback knows whether its run is still the latest.
    readonly property var lifetime: ({ alive: true, run: 0 })

    function run() {
        ready = false;
        const lifetime = view.lifetime;
        const thisRun = ++lifetime.run;
        view.start(view).then(value => {
            if (!lifetime.alive || thisRun !== lifetime.run)
                return;
            view.result = value;
            view.ready = true;
        });
    }

    Component.onCompleted: {
        if (start)
            run();
    }
    Component.onDestruction: lifetime.alive = false

    BusyIndicator {
        anchors.centerIn: parent
        width: view.spinnerSize
        height: view.spinnerSize
        running: !view.ready
        visible: running
        Accessible.name: "Loading"
    }

    Item {
        id: readyArea

        anchors.fill: parent
        visible: view.ready
    }
}

import QtQuick
import Kobalin

// A button that appears while the signed-in learner has attempts the service refused outright, and opens them
// ("ผลสอบที่บันทึกไม่ได้"). It asks again whenever the kept saves change. It stands on the home page from the
// moment the application is up, and that is when attempts whose save failed in an earlier run are sent again.
PillButton {
    id: notice

    objectName: "setAsideNotice"
    property int count: 0
    readonly property var lifetime: ({ alive: true })

    function refresh() {
        const lifetime = notice.lifetime;
        PendingSaves.setAside().then(saves => {
            if (lifetime.alive)
                notice.count = saves.length;
        });
    }

    visible: count > 0
    text: "ผลสอบที่บันทึกไม่ได้ " + count + " รายการ"
    onClicked: Navigation.push(screen)
    Component.onCompleted: {
        PendingSaves.retryOnStart();
        refresh();
    }
    Component.onDestruction: lifetime.alive = false

    Component {
        id: screen

        SetAsideSaves {}
    }
    Connections {
        target: PendingSaves
        function onChanged() {
            notice.refresh();
        }
    }
}

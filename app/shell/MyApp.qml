import QtQuick
import QtQuick.Controls
import Kobalin

// The root view: the navigation stack with the tab shell as its home screen. Escape goes back one screen
// unless the screen in front handles it itself.
Item {
    id: root

    StackView {
        id: stack

        anchors.fill: parent
        focus: true
        initialItem: TabBarPage {}
        Component.onCompleted: Navigation.stack = stack
        Keys.onEscapePressed: Navigation.back()
        // A new screen takes the keyboard, so its own keys (arrows on the pages, Space on the Listening bar) work.
        onCurrentItemChanged: if (currentItem) currentItem.forceActiveFocus()
    }

    // A dialog or sheet that closes hands the keyboard to the window itself, out of reach of the screens' keys:
    // the keyboard goes back to the screen in front, so Escape and Tab keep working there.
    function keepKeyboardOnScreen() {
        const window = root.Window.window;
        if (!window || !stack.currentItem || stack.activeFocus)
            return;
        for (let item = window.activeFocusItem; item; item = item.parent) {
            if (item === root.Overlay.overlay)
                return; // an open dialog or sheet has it
        }
        stack.currentItem.forceActiveFocus();
    }

    // Nothing listens where the service on this machine should be: said once in the run, with how to start it.
    function showMissingService() {
        if (!MissingServiceNotice.pending || !root.Window.window)
            return;
        MissingServiceNotice.take();
        CustomDialog.showCustomDialog([{
                text: "ตกลง",
                onTriggered: dialog => dialog.close()
            }], "Kobalin ติดต่อบริการที่ " + MissingServiceNotice.address + " ไม่ได้: ไม่มีโปรแกรมใดรอรับการเชื่อมต่ออยู่ "
            + "บริการอ้างอิงของ Kobalin (kobalin-reference-service) ยังไม่ได้เปิด\n\n"
            + "เปิดบริการด้วยคำสั่ง\n    systemctl --user start kobalin-reference-service.socket\n"
            + "หรือเปิดเองด้วยคำสั่ง\n    kobalin-reference-service --auto-pair --user-database\n\n"
            + "แล้วลองอีกครั้ง", root, "บริการของ Kobalin ยังไม่ได้เปิด");
    }

    Connections {
        target: MissingServiceNotice
        function onPendingChanged() {
            root.showMissingService();
        }
    }
    Component.onCompleted: showMissingService()

    Connections {
        target: root.Window.window
        function onActiveFocusItemChanged() {
            refocus.restart();
        }
    }
    // Once the focus change has settled.
    Timer {
        id: refocus

        interval: 0
        onTriggered: root.keepKeyboardOnScreen()
    }
}

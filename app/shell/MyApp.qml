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
}

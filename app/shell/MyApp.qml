import QtQuick
import Kobalin
import QtQuick.Controls

// The root view: the navigation stack with the tab shell as its home screen.
Item {
    id: root


    StackView {
        id: stack

        anchors.fill: parent
        initialItem: TabBarPage {}
        Component.onCompleted: Navigation.stack = stack
    }
}

import QtQuick
import Kobalin
import QtQuick.Controls
import QtQuick.Controls.Material

// The root view: the navigation stack with the tab shell as its home screen.
Item {
    id: root

    Material.accent: Theme.bannerColor
    Material.primary: Theme.bannerColor

    StackView {
        id: stack

        anchors.fill: parent
        initialItem: TabBarPage {}
        Component.onCompleted: Navigation.stack = stack
    }
}

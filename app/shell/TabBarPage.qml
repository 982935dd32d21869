import QtQuick
import Kobalin
import QtQuick.Controls
import QtQuick.Layouts

// The tab shell: the selected tab's page, built afresh on every switch, over a bottom bar of four tabs.
Page {
    id: shell

    property int selectedIndex: 0

    // label, icon ligature of the Material Icons font, page (null while the page does not exist yet) and the
    // page's initial properties. Pages are files, loaded when their tab is first selected, so that start-up
    // loads only what the Home tab shows.
    readonly property var tabs: [
        { label: "Home", icon: "home", page: Qt.resolvedUrl("HomePage.qml") },
        { label: "Learn", icon: "school", page: Qt.resolvedUrl("../learn/LearnPage.qml") },
        { label: "Analytics", icon: "bar_chart", page: Qt.resolvedUrl("../analytics/AnalyticPage.qml") },
        { label: "Profile", icon: "face", page: Qt.resolvedUrl("../session/ProfilePage.qml") }
    ]

    function showSelectedTab() {
        const tab = tabs[selectedIndex];
        body.setSource(tab.page, tab.properties || {});
    }

    background: Rectangle { color: Theme.pageColor }
    onSelectedIndexChanged: showSelectedTab()
    Component.onCompleted: showSelectedTab()

    Loader {
        id: body

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: bar.top
    }

    // Laid out at the bottom after the tab's page (not as the page's footer), so that Tab reaches the tab's page
    // before the tabs, as they are read.
    TabBar {
        id: bar

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        position: TabBar.Footer
        currentIndex: shell.selectedIndex
        Accessible.name: "Tabs"
        onCurrentIndexChanged: shell.selectedIndex = currentIndex

        Repeater {
            model: shell.tabs

            TabButton {
                id: tab

                required property var modelData

                text: modelData.label
                enabled: modelData.page !== null
                Accessible.name: text
                // A tab has no press action of its own in Qt 6.4: this one is its only "Press", and selects it.
                Accessible.onPressAction: {
                    if (tab.enabled)
                        tab.checked = true;
                }
                Keys.onReturnPressed: tab.checked = true
                Keys.onEnterPressed: tab.checked = true
                font.family: Theme.fontFamily

                background: Rectangle {
                    color: "transparent"
                    radius: 6
                    border.width: tab.visualFocus ? 2 : 0
                    border.color: Theme.bannerColor
                }
                contentItem: ColumnLayout {
                    spacing: 0

                    PlainText {
                        Layout.alignment: Qt.AlignHCenter
                        text: tab.modelData.icon
                        font.family: Theme.iconFontFamily
                        font.pixelSize: 24
                        color: tab.checked ? Theme.bannerColor : "#6b7280"
                        opacity: tab.enabled ? 1 : 0.4
                        Accessible.ignored: true
                    }
                    PlainText {
                        Layout.alignment: Qt.AlignHCenter
                        text: tab.text
                        font.family: Theme.fontFamily
                        font.pixelSize: 12
                        color: tab.checked ? Theme.bannerColor : "#6b7280"
                        opacity: tab.enabled ? 1 : 0.4
                        Accessible.ignored: true
                    }
                }
            }
        }
    }
}

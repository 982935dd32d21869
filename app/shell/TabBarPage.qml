import QtQuick
import Kobalin
import QtQuick.Controls
import QtQuick.Layouts

// The tab shell: the selected tab's page, built afresh on every switch, over a bottom bar of four tabs.
Page {
    id: shell

    property int selectedIndex: 0

    // label, icon ligature of the Material Icons font, page (null while the page does not exist yet)
    readonly property var tabs: [
        { label: "Home", icon: "home", page: homePage },
        { label: "Learn", icon: "school", page: null },
        { label: "Analytics", icon: "bar_chart", page: analyticsPage },
        { label: "Profile", icon: "face", page: profilePage }
    ]

    background: Rectangle { color: Theme.pageColor }

    Component {
        id: homePage

        HomePage {}
    }

    Component {
        id: analyticsPage

        AnalyticPage {}
    }

    Component {
        id: profilePage

        ProfilePage {}
    }

    Loader {
        id: body

        anchors.fill: parent
        sourceComponent: shell.tabs[shell.selectedIndex].page
    }

    footer: TabBar {
        id: bar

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
                font.family: Theme.fontFamily

                contentItem: ColumnLayout {
                    spacing: 0

                    Text {
                        Layout.alignment: Qt.AlignHCenter
                        text: tab.modelData.icon
                        font.family: Theme.iconFontFamily
                        font.pixelSize: 24
                        color: tab.checked ? Theme.bannerColor : "#6b7280"
                        opacity: tab.enabled ? 1 : 0.4
                        Accessible.ignored: true
                    }
                    Text {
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

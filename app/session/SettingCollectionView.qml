pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kobalin

// The seven entries of the settings screen as white cards; activated(index) when one is pressed.
ListView {
    id: list

    signal activated(int index)

    clip: true
    topMargin: 8
    bottomMargin: 8
    keyNavigationEnabled: true
    Accessible.role: Accessible.List
    Accessible.name: "Options"
    model: [
        { label: "Setting", icon: "settings" },
        { label: "แชทกับเรา", icon: "chat_bubble" },
        { label: "สอนใช้งาน", icon: "live_help" },
        { label: "Term of Use", icon: "verified" },
        { label: "Privacy Policy", icon: "shield" },
        { label: "ลบ Account", icon: "person" },
        { label: "Logout", icon: "logout" }
    ]

    delegate: PressableButton {
        id: entry

        required property var modelData
        required property int index

        width: ListView.view.width
        height: 80 + 16
        text: modelData.label
        onClicked: list.activated(index)

        background: Item {
            Rectangle {
                // soft shadow
                x: 10
                y: 11
                width: parent.width - 16
                height: 80
                radius: 10
                color: "#1a000000"
            }
            Rectangle {
                x: 8
                y: 8
                width: parent.width - 16
                height: 80
                radius: 10
                color: entry.down ? "#eeeeee" : "white"
                border.width: entry.visualFocus ? 3 : 0
                border.color: Theme.bannerColor
            }
        }

        contentItem: RowLayout {
            spacing: 16

            Item {
                Layout.leftMargin: 8
                Layout.topMargin: 16
                Layout.preferredWidth: 80
                Layout.preferredHeight: 80

                PlainText {
                    anchors.centerIn: parent
                    text: entry.modelData.icon
                    font.family: Theme.iconFontFamily
                    font.pixelSize: 40
                    color: Theme.bannerColor
                    Accessible.ignored: true
                }
            }
            PlainText {
                Layout.fillWidth: true
                Layout.topMargin: 16
                text: entry.text
                font: Theme.labelSmall
                color: Theme.labelSmallColor
                elide: Text.ElideRight
                Accessible.ignored: true
            }
        }
    }
}

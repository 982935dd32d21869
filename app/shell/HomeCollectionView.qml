pragma ComponentBehavior: Bound
import QtQuick
import Kobalin
import QtQuick.Controls
import QtQuick.Layouts

// A vertical list of large menu cards; the card at position i opens screens[i] on top of the current screen
// (unless `opensScreens` is cleared: the list's user then opens it on `cardActivated`).
ListView {
    id: menu

    property var labels: []
    property var screens: []
    property string icon
    property color cardColor
    property bool opensScreens: true
    // A piece shown at the right end of a card, by address ("" for none): what an area above tells on its card
    // (the review's due count).
    property var extras: []

    signal cardActivated(int index)

    clip: true
    spacing: 0
    topMargin: 8
    bottomMargin: 8
    keyNavigationEnabled: true
    model: labels
    Accessible.role: Accessible.List
    Accessible.name: "Menu"

    // Tab past the window's edge scrolls the card that takes the keyboard into view.
    KeepFocusInView {
        flickable: menu
    }

    delegate: PressableButton {
        id: card

        required property string modelData
        required property int index

        width: ListView.view.width
        height: 130 + 16
        text: modelData
        onClicked: {
            if (menu.opensScreens)
                Navigation.push(menu.screens[index]);
            menu.cardActivated(index);
        }

        background: Item {
            Rectangle {
                // soft shadow under the card
                x: 10
                y: 12
                width: parent.width - 16
                height: 130
                radius: 18
                color: "#22000000"
            }
            Rectangle {
                x: 8
                y: 8
                width: parent.width - 16
                height: 130
                radius: 18
                color: menu.cardColor
                border.width: card.visualFocus ? 3 : 0
                border.color: Theme.bannerColor
            }
        }

        contentItem: RowLayout {
            spacing: 24

            Rectangle {
                Layout.leftMargin: 8 + 25
                Layout.topMargin: 16
                Layout.preferredWidth: 80
                Layout.preferredHeight: 80
                radius: 16
                color: "white"

                PlainText {
                    anchors.centerIn: parent
                    text: menu.icon
                    font.family: Theme.iconFontFamily
                    font.pixelSize: 40
                    color: Theme.bannerColor
                    Accessible.ignored: true
                }
            }
            PlainText {
                Layout.fillWidth: true
                Layout.topMargin: 16
                text: card.text
                font: Theme.bodyLarge
                color: Theme.bodyLargeColor
                elide: Text.ElideRight
                Accessible.ignored: true
            }
            Loader {
                Layout.topMargin: 16
                Layout.rightMargin: 8 + 25
                active: (menu.extras[card.index] ?? "") !== ""
                source: active ? menu.extras[card.index] : ""
            }
        }
    }
}

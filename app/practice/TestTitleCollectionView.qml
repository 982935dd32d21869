pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import Kobalin

// One card per test, in catalogue order. Tapping a card makes it the chosen test and opens its detail page.
ListView {
    id: list

    property var tests: []

    model: tests
    clip: true
    topMargin: 8
    bottomMargin: 8
    leftMargin: 8
    rightMargin: 8
    keyNavigationEnabled: true
    Accessible.role: Accessible.List
    Accessible.name: "Tests"

    Component {
        id: detailPage

        TestTitleDetail {}
    }

    delegate: PressableButton {
        id: card

        required property var modelData

        width: ListView.view.width - 16
        height: 130 + 16
        text: modelData.displayTitle
        onClicked: {
            const test = card.modelData;
            TestTitle.choose(test).then(() => Navigation.push(detailPage, { test: test }));
        }

        background: Item {
            Rectangle {
                x: 9
                y: 11
                width: parent.width - 16
                height: 130
                radius: 10
                color: "#1f000000"
            }
            Rectangle {
                x: 8
                y: 8
                width: parent.width - 16
                height: 130
                radius: 10
                color: card.down ? "#f1f3f8" : "white"
                border.width: card.visualFocus ? 3 : 0
                border.color: Theme.bannerColor
            }
        }

        contentItem: RowLayout {
            spacing: 30

            NetworkImage {
                Layout.leftMargin: 8 + 20
                Layout.topMargin: 16
                Layout.preferredWidth: 120
                Layout.preferredHeight: 80
                source: card.modelData.imageLink
                fillMode: Image.PreserveAspectCrop
                // Twice the card's frame: any cover between 3:4 and 3:1 still covers the frame without being
                // enlarged, and the full-size file is not kept decoded for a thumbnail.
                decodedLimit: Qt.size(Math.ceil(2 * 120 * Screen.devicePixelRatio), Math.ceil(2 * 80 * Screen.devicePixelRatio))
                failureText: ""
                description: card.text
                clip: true
            }
            PlainText {
                Layout.fillWidth: true
                Layout.topMargin: 16
                text: card.text
                font: Theme.bodyLarge
                color: Theme.bodyLargeColor
                wrapMode: Text.Wrap
                Accessible.ignored: true
            }
        }
    }
}

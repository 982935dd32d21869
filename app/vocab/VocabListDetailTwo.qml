pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kobalin

// One card per word list, in catalogue order: the list's picture and its title. A card opens the list.
ListView {
    id: catalogue

    property var lists: []

    model: lists
    clip: true
    spacing: 12
    topMargin: 12
    bottomMargin: 12
    keyNavigationEnabled: true
    Accessible.role: Accessible.List
    Accessible.name: "Word lists"

    KeepFocusInView {
        flickable: catalogue
    }

    Component {
        id: listScreen

        WebVocabListScreen {}
    }

    delegate: PressableButton {
        id: card

        required property var modelData

        x: 12
        width: ListView.view.width - 24
        height: 130
        text: modelData.title
        onClicked: Navigation.push(listScreen, { vocabTitle: card.modelData })

        background: Rectangle {
            radius: 14
            color: card.down ? "#eef3ee" : "white"
            border.width: card.visualFocus ? 4 : 2
            border.color: VocabPalette.darkGreen
        }
        contentItem: RowLayout {
            spacing: 20

            NetworkImage {
                Layout.leftMargin: 16
                Layout.preferredWidth: 150
                Layout.preferredHeight: 100
                source: card.modelData.image
                fillMode: Image.PreserveAspectFit
                failureText: ""
                description: card.text
            }
            PlainText {
                Layout.fillWidth: true
                Layout.rightMargin: 16
                text: card.text
                font.family: Theme.fontFamily
                font.pixelSize: 13
                font.bold: true
                color: "black"
                wrapMode: Text.Wrap
                Accessible.ignored: true
            }
        }
    }
}

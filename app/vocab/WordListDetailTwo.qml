pragma ComponentBehavior: Bound
import QtQuick
import Kobalin

// The word cards of a list, under the filter field. A card opens the word's meaning; words of "Your Vocab"
// open as saved words (with the delete button).
FocusScope {
    id: detail

    // {"image", "name", "title"} of the list the words belong to
    property var vocabTitle: ({ image: "", name: "", title: "" })
    // The words: a list of texts, or a store's LoadedList of them.
    property var words: []
    // Room kept free at the bottom for a bar laid over the list.
    property real bottomSpace: 0

    function openWord(word) {
        Navigation.push(Qt.resolvedUrl("VocabMeaningScreen.qml"),
                        { word: word, fromSavedWords: vocabTitle.title === "Your Vocab" });
    }

    WordFilterField {
        id: filter

        objectName: "wordFilter"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 12
    }

    ListView {
        id: list

        objectName: "wordCards"
        anchors.top: filter.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.topMargin: 4
        // Unfiltered, the list shows `words` itself, so that a store's list keeps its rows as it reloads.
        model: filter.text.trim() === "" ? detail.words
                                         : VocabWords.filterWords(detail.words.rows !== undefined ? detail.words.rows
                                                                                                  : detail.words,
                                                                  filter.text)
        clip: true
        spacing: 10
        topMargin: 8
        bottomMargin: detail.bottomSpace + 12
        keyNavigationEnabled: true
        focus: true
        Accessible.role: Accessible.List
        Accessible.name: detail.vocabTitle.title

        // A card that takes the keyboard is scrolled into view, above the bar laid over the list.
        KeepFocusInView {
            flickable: list
            bottomInset: detail.bottomSpace
        }

        delegate: PressableButton {
            id: card

            required property string modelData

            x: 12
            width: ListView.view.width - 24
            height: 56
            text: modelData
            onClicked: detail.openWord(modelData)

            background: Rectangle {
                radius: 12
                color: card.down ? "#fff1ec" : "white"
                border.width: card.visualFocus ? 4 : 2
                border.color: VocabPalette.salmon
            }
            contentItem: PlainText {
                text: card.text
                font.family: Theme.fontFamily
                font.pixelSize: 13
                font.bold: true
                color: "black"
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                Accessible.ignored: true
            }
        }
    }
}

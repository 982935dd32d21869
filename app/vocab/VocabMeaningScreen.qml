import QtQuick
import QtQuick.Controls
import Kobalin

// The meaning of `word`: its dictionary entries and, at the bottom right, the web translator, save-or-delete and
// speak buttons. Opened with its word, and whether it came from the saved words:
// Navigation.push(Qt.resolvedUrl("VocabMeaningScreen.qml"), { word: word, fromSavedWords: true }).
Page {
    id: page

    required property string word
    // Opened from the learner's saved words: the button deletes the word instead of saving it.
    property bool fromSavedWords: false

    objectName: "vocabMeaningScreen"
    background: Rectangle { color: VocabPalette.pageBackground }
    header: ScreenTitleBar { title: page.word }

    AwaitView {
        id: entries

        anchors.fill: parent
        start: () => VocabMeaningProvider.meaning(page.word)

        MeaningDetailTwo {
            anchors.fill: parent
            entries: entries.ready ? entries.result : []
            bottomSpace: buttons.height + 20
            focus: true
        }
    }

    Row {
        id: buttons

        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 10
        spacing: 5

        OpenWebMeaningBtn {
            word: page.word
        }
        ShowSaveOrDelete {
            word: page.word
            deleting: page.fromSavedWords
        }
        MeaningSpeakBtn {
            word: page.word
        }
    }
}

import QtQuick
import QtQuick.Controls
import Kobalin

// The meaning of the meaning store's word: its dictionary entries and, at the bottom right, the web translator,
// save-or-delete and speak buttons. The word is taken once, when the screen opens.
Page {
    id: page

    property string word: VocabMeaningProvider.word

    objectName: "vocabMeaningScreen"
    background: Rectangle { color: VocabPalette.pageBackground }
    header: ScreenTitleBar { title: page.word }
    // Keep the word of this screen when an opener further on changes the store.
    Component.onCompleted: word = VocabMeaningProvider.word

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
        ShowSaveOrDelete {}
        MeaningSpeakBtn {
            word: page.word
        }
    }
}

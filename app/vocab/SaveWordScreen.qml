import QtQuick
import QtQuick.Controls
import Kobalin

// The learner's saved words as "Your Vocab", with " PDF" (the printable page of the saved words) and " Quiz".
// The list is fetched again whenever the meaning store announces a change (after a delete).
Page {
    id: page

    objectName: "saveWordScreen"
    background: Rectangle { color: VocabPalette.pageBackground }
    header: ScreenTitleBar { title: "คำศัพท์ที่บันทึกไว้" }

    Connections {
        target: VocabMeaningProvider

        function onChanged() {
            savedWords.run();
        }
    }

    AwaitView {
        id: savedWords

        anchors.fill: parent
        start: () => VocabMeaningProvider.fetchSavedWords()

        WordListDetailTwo {
            anchors.fill: parent
            bottomSpace: actions.height
            vocabTitle: ({ image: "", name: "", title: "Your Vocab" })
            words: savedWords.ready ? savedWords.result : []
            focus: true
        }
        WordListActionBar {
            id: actions

            anchors.bottom: parent.bottom
            onPdfRequested: VocabMeaningProvider.fetchSavedWordsPageLink().then(link => LinkOpener.open(link))
            onQuizRequested: {
                VocabQuizProvider.appendToPool(savedWords.result);
                Navigation.push(Qt.resolvedUrl("VocabQuizScreen.qml"), { fromSavedWords: true });
            }
        }
    }
}

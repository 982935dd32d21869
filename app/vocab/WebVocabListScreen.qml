import QtQuick
import QtQuick.Controls
import Kobalin

// One word list: its word cards and, over them, the " PDF" / " Quiz" bar. The words are fetched each time the
// screen is built.
Page {
    id: page

    // {"image", "name", "title"} of the list
    required property var vocabTitle

    function readJson() {
        return WebVocab.vocabList(vocabTitle.name);
    }

    objectName: "webVocabListScreen"
    background: Rectangle { color: VocabPalette.pageBackground }
    header: ScreenTitleBar { title: page.vocabTitle.title }

    AwaitView {
        id: words

        anchors.fill: parent
        start: page.readJson

        WordListDetailTwo {
            anchors.fill: parent
            bottomSpace: actions.height
            vocabTitle: page.vocabTitle
            words: words.ready ? words.result : []
            focus: true
        }
        WordListActionBar {
            id: actions

            anchors.bottom: parent.bottom
            showsPdf: WebVocab.showsPdf(page.vocabTitle.title)
            onPdfRequested: LinkOpener.open(WebVocab.vocabularyPageUrl)
            onQuizRequested: {
                VocabQuizProvider.appendToPool(words.result);
                Navigation.push(Qt.resolvedUrl("VocabQuizScreen.qml"));
            }
        }
    }
}

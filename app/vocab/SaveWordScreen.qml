import QtQuick
import QtQuick.Controls
import Kobalin

// The learner's saved words as "Your Vocab", with " PDF" (the printable page of the saved words) and " Quiz".
// The meaning store keeps the list: it fetches it when the screen opens and again after a delete; a failed fetch
// shows "โหลดคำศัพท์ที่บันทึกไว้ไม่สำเร็จ" with "ลองอีกครั้ง".
Page {
    id: page

    objectName: "saveWordScreen"
    background: Rectangle { color: VocabPalette.pageBackground }
    header: ScreenTitleBar { title: "คำศัพท์ที่บันทึกไว้" }
    Component.onCompleted: VocabMeaningProvider.openSavedWords(page)

    ListState {
        id: listState

        anchors.fill: parent
        list: VocabMeaningProvider.savedWordList
        failureText: "โหลดคำศัพท์ที่บันทึกไว้ไม่สำเร็จ"
    }

    WordListDetailTwo {
        anchors.fill: parent
        visible: listState.showsRows
        bottomSpace: actions.height
        vocabTitle: ({ image: "", name: "", title: "Your Vocab" })
        words: VocabMeaningProvider.savedWordList
        focus: true
    }
    WordListActionBar {
        id: actions

        anchors.bottom: parent.bottom
        visible: listState.showsRows && VocabMeaningProvider.savedWordList.loaded
        onPdfRequested: VocabMeaningProvider.fetchSavedWordsPageLink().then(link => LinkOpener.open(link))
        onQuizRequested: {
            VocabQuizProvider.appendToPool(VocabMeaningProvider.savedWords);
            Navigation.push(Qt.resolvedUrl("VocabQuizScreen.qml"), { fromSavedWords: true });
        }
    }
}

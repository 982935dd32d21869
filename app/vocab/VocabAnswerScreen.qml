import QtQuick
import Kobalin

// The words of a question's texts, opened from the answer review with the text it builds:
// Navigation.push("qrc:/Kobalin/vocab/VocabAnswerScreen.qml", { text: passage }).
// The word list is made once, when the screen is created.
Item {
    id: screen

    required property string text
    readonly property var words: VocabWords.createListOfWord(text)

    objectName: "vocabAnswerScreen"

    ShowWordList {
        anchors.fill: parent
        words: screen.words
        focus: true
    }
}

import QtQuick
import QtQuick.Controls
import Kobalin

// The underlined "vocabulary" link of a review: opens the words taken from the question's texts on the
// words-from-a-passage screen. That screen joins here, in `wordsScreen`; until it does the link is disabled.
AbstractButton {
    id: link

    // The question's texts for the words screen (ReviewText.vocabularyText).
    required property string words
    // The words-from-a-passage screen, opened with `words`; null while the application has none.
    property Component wordsScreen: null

    objectName: "vocabularyLink"
    text: "vocabulary"
    enabled: wordsScreen !== null
    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Link
    Accessible.name: text
    Accessible.onPressAction: clicked()
    onClicked: Navigation.push(wordsScreen, { words: link.words })

    contentItem: Text {
        text: link.text
        font.family: Theme.fontFamily
        font.pixelSize: 16
        font.underline: true
        color: link.enabled ? "white" : "#90a4ae"
        verticalAlignment: Text.AlignVCenter
        Accessible.ignored: true
    }
}

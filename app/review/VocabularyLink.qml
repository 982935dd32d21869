import QtQuick
import QtQuick.Controls
import Kobalin

// The underlined "vocabulary" link of a review: opens the words taken from the question's texts on the
// words-from-a-passage screen.
PressableButton {
    id: link

    // The question's texts for the words screen (ReviewText.vocabularyText).
    required property string words

    // Emitted just before the words screen goes on top, so the review can pause its audio and step aside.
    signal opening

    objectName: "vocabularyLink"
    text: "vocabulary"
    Accessible.role: Accessible.Link
    onClicked: {
        link.opening();
        Navigation.push("qrc:/Kobalin/vocab/VocabAnswerScreen.qml", { text: link.words });
    }

    background: Rectangle {
        color: "transparent"
        radius: 4
        border.width: link.visualFocus ? 2 : 0
        border.color: "white"
    }
    contentItem: PlainText {
        text: link.text
        font.family: Theme.fontFamily
        font.pixelSize: 16
        font.underline: true
        color: link.down ? "#cfd8dc" : "white"
        verticalAlignment: Text.AlignVCenter
        Accessible.ignored: true
    }
}

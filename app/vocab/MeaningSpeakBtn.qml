import QtQuick
import Kobalin

// Speaks the word. The button holds its own speaker.
MeaningRoundButton {
    id: button

    property string word

    objectName: "meaningSpeakBtn"
    text: "Speak"
    glyph: "volume_up"
    onClicked: speaker.speak(word)

    WordSpeaker {
        id: speaker
    }
}

import QtQuick
import Kobalin

// Saves the word to the learner's saved words.
MeaningRoundButton {
    objectName: "meaningSaveBtn"
    text: "Save word"
    glyph: "save"
}

import QtQuick
import Kobalin

// Deletes the word from the learner's saved words.
MeaningRoundButton {
    objectName: "meaningDeleteBtn"
    text: "Delete word"
    glyph: "delete"
}

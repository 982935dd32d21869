pragma Singleton
import QtQuick

// The colours of the vocabulary screens.
QtObject {
    readonly property color collectionCard: "#a9bf9a"   // sage green
    readonly property color darkGreen: "#2d5a3d"        // card borders
    readonly property color salmon: "#f2896b"           // word-card borders and the action bar
    readonly property color roundButton: "#3f5548"      // the meaning screen's round buttons
    readonly property color quizBar: "#99000000"        // translucent black
    readonly property color choiceSelected: "#1e66d0"   // blue
    readonly property color choiceIdle: "#6f8796"       // blue-grey
    readonly property color markCorrect: "#7bd88f"      // light green
    readonly property color markWrong: "#e53935"        // red
    readonly property color pageBackground: "#f5f6fa"
}

import QtQuick
import Kobalin

// The submit bar: reveals the marks; a choice need not be picked.
PressableButton {
    id: bar

    objectName: "vocabQuizSummitBtn"
    focusPolicy: Qt.TabFocus
    height: 50
    text: "Submit"
    onClicked: VocabQuizProvider.submit()

    background: Rectangle {
        color: bar.down ? "#cc000000" : VocabPalette.quizBar
        border.width: bar.visualFocus ? 3 : 0
        border.color: "#90caf9"
    }
    contentItem: PlainText {
        text: bar.text
        font.family: Theme.fontFamily
        font.pixelSize: 20
        font.bold: true
        color: "white"
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        Accessible.ignored: true
    }
}

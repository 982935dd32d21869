import QtQuick
import QtQuick.Layouts
import Kobalin

// The bar after submission: the answer word's meaning, the translate toggle and the next question.
Rectangle {
    id: bar

    // The quiz's words are the learner's saved words.
    property bool fromSavedWords: false

    // The next question was drawn; `failure` is empty when it could be.
    signal nextDrawn(string failure)

    objectName: "vocabQuizAnswerButtonGroup"
    height: 50
    color: VocabPalette.quizBar

    // Each button takes an equal share of the bar, its icon centred.
    component BarButton: IconButton {
        Layout.fillWidth: true
        Layout.fillHeight: true
        glyphColor: "white"
        ringColor: "white"
        focusPolicy: Qt.TabFocus
    }

    RowLayout {
        anchors.fill: parent

        BarButton {
            objectName: "quizMeaningLink"
            text: "Meaning"
            glyph: "link"
            onClicked: {
                Navigation.push(Qt.resolvedUrl("VocabMeaningScreen.qml"),
                                { word: VocabQuizProvider.answerWord, fromSavedWords: bar.fromSavedWords });
            }
        }
        BarButton {
            objectName: "quizTranslate"
            text: "Translate"
            glyph: "translate"
            onClicked: VocabQuizProvider.toggleTranslation()
        }
        BarButton {
            objectName: "quizNext"
            text: "Next"
            glyph: "arrow_forward"
            onClicked: bar.nextDrawn(VocabQuizProvider.next())
        }
    }
}

import QtQuick
import QtQuick.Controls
import Kobalin

// The vocabulary quiz on the word pool: a question drawn when the screen opens, the submit bar until it is
// submitted, then the bar with the meaning link, the translate toggle and the next arrow. Keys: 1-3 pick a
// choice, Enter submits, T toggles the translation and → draws the next question once submitted.
Page {
    id: page

    // The pool came from the learner's saved words: the answer word's meaning offers delete instead of save.
    property bool fromSavedWords: false
    // Why no question could be drawn; empty when one was.
    property string drawFailure
    // The question is built once one has been drawn, so that nothing is looked up for the words of an earlier one.
    property bool drawn: false

    objectName: "vocabQuizScreen"
    background: Rectangle { color: VocabPalette.pageBackground }
    header: ScreenTitleBar {}
    focus: true
    Component.onCompleted: {
        drawFailure = VocabQuizProvider.start();
        drawn = true;
    }

    // A bar that hides under the keyboard focus (submit, next) hands the keys back to the screen.
    Connections {
        target: VocabQuizProvider

        function onChanged() {
            if (!page.activeFocus)
                page.forceActiveFocus();
        }
    }

    Keys.onPressed: event => {
        if (drawFailure.length > 0)
            return;
        const submitted = VocabQuizProvider.isSubmitted;
        if (!submitted && event.key >= Qt.Key_1 && event.key <= Qt.Key_3) {
            VocabQuizProvider.select(event.key - Qt.Key_1);
        } else if (!submitted && (event.key === Qt.Key_Return || event.key === Qt.Key_Enter)) {
            VocabQuizProvider.submit();
        } else if (submitted && event.key === Qt.Key_T) {
            VocabQuizProvider.toggleTranslation();
        } else if (submitted && event.key === Qt.Key_Right) {
            page.drawFailure = VocabQuizProvider.next();
        } else {
            return;
        }
        event.accepted = true;
    }

    PlainText {
        objectName: "quizDrawFailure"
        anchors.centerIn: parent
        visible: page.drawFailure.length > 0
        text: page.drawFailure
        font.family: Theme.fontFamily
        font.pixelSize: 20
        color: "black"
        Accessible.role: Accessible.AlertMessage
        Accessible.name: text
    }

    Loader {
        anchors.fill: parent
        anchors.bottomMargin: 50
        active: page.drawn && page.drawFailure.length === 0
        sourceComponent: QuizDetailTwo {}
    }

    VocabQuizSummitBtn {
        anchors.bottom: parent.bottom
        width: parent.width
        visible: page.drawFailure.length === 0 && !VocabQuizProvider.isSubmitted
    }
    VocabQuizAnswerButtonGroup {
        fromSavedWords: page.fromSavedWords
        anchors.bottom: parent.bottom
        width: parent.width
        visible: page.drawFailure.length === 0 && VocabQuizProvider.isSubmitted
        onNextDrawn: failure => page.drawFailure = failure
    }
}

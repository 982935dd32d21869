import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kobalin

// One part quiz, taken or read: its content is fetched once for the life of the screen and run under the test
// bar of its section, on the screen's own attempt (started from the one the quiz list prepared). A quiz whose
// content does not come shows a message and a close button instead.
Page {
    id: page

    // The quiz as the quiz list gives it: {quizNumber, testSection, quizContestID, quizLink}.
    required property var quiz
    readonly property Attempt attempt: TestAndQuizProvider.startAttempt(page)
    // The quiz once its content has come.
    readonly property QuizRunner quizRunner: runner.item as QuizRunner

    background: Rectangle { color: "white" }

    // The quiz's keys hold wherever the keyboard is on this screen (back from the score it is on the screen
    // itself): Escape closes the quiz the way its close button does, so the lists behind it are refreshed.
    Keys.onEscapePressed: {
        if (page.quizRunner)
            page.quizRunner.close();
        else
            Navigation.back();
    }
    Keys.onSpacePressed: {
        if (page.quizRunner)
            page.quizRunner.playOrPause();
    }
    header: ScreenTitleBar {
        visible: !content.ready || content.empty
        title: "Quiz " + page.quiz.quizNumber
    }

    AwaitView {
        id: content

        readonly property bool empty: ready && result.sections.length === 0

        anchors.fill: parent
        start: owner => QuizActions.fetchPartQuiz(page.quiz.quizLink, owner)
        // The content is read here, not through `empty`, whose binding may not have followed `ready` yet.
        onReadyChanged: {
            if (ready && result.sections.length > 0)
                runner.setSource("QuizRunner.qml", { input: result, attempt: page.attempt });
        }

        Loader {
            id: runner

            objectName: "quizRunner"
            anchors.fill: parent
            focus: true
        }

        ColumnLayout {
            anchors.centerIn: parent
            visible: content.empty
            spacing: 16

            ErrorIcon { Layout.alignment: Qt.AlignHCenter }
            Text {
                objectName: "emptyQuizText"
                Layout.alignment: Qt.AlignHCenter
                text: "ไม่พบข้อสอบของควิซนี้"
                font: Theme.bodyLarge
                color: Theme.bodyLargeColor
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
    }
}

import QtQuick
import QtQuick.Controls
import Kobalin

// One quiz cut from a test, taken or read under the test bar of the test's section, on the screen's own attempt
// (started from the one the quiz grid prepared).
Page {
    id: page

    // What QuizActions gives a runner: {sections (the one section), secondsAllowed, links}.
    required property var input
    readonly property Attempt attempt: TestAndQuizProvider.startAttempt(page)

    background: Rectangle { color: "white" }

    // The quiz's keys hold wherever the keyboard is on this screen (back from the score it is on the screen itself).
    Keys.onEscapePressed: runner.close()
    Keys.onSpacePressed: runner.playOrPause()

    QuizRunner {
        id: runner

        anchors.fill: parent
        focus: true
        input: page.input
        attempt: page.attempt
    }
}

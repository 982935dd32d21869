import QtQuick
import Kobalin

// A quiz taken or read under the test bar of its section: the question pages, and over them the Reading bar with
// the quiz's clock or the Listening bar with its clips, all acting on the quiz's `attempt` (started by the screen
// that holds the runner). `input` is what QuizActions gives a runner:
// {sections, secondsAllowed, links}. The keys of the test screen work here too: Escape closes the quiz the way
// the bar's close button does, Space plays or pauses the Listening programme.
FocusScope {
    id: runner

    required property var input
    required property Attempt attempt

    readonly property bool reading: attempt.testPart === TestPart.TestPart.reading
    // The section's bar, created once for the life of the runner.
    property var bar: null

    function close() {
        if (bar)
            bar.closeRequested();
    }
    function playOrPause() {
        if (!reading && bar)
            bar.programme.playOrPause();
    }

    Keys.onEscapePressed: runner.close()
    Keys.onSpacePressed: runner.playOrPause()

    TestPageView {
        anchors.fill: parent
        // Below the bar: 150 for the Reading bar, 170 for the Listening bar with its seek bar.
        anchors.topMargin: runner.reading ? 150 : 170
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        attempt: runner.attempt
        sections: runner.input.sections
    }

    Component.onCompleted: {
        bar = reading ? readingBar.createObject(runner, { attempt: attempt, secondsAllowed: input.secondsAllowed,
                                                          questions: input.sections })
                      : listeningBar.createObject(runner, { attempt: attempt, links: input.links,
                                                            questions: input.sections });
    }

    Component {
        id: readingBar

        ReadingTopBar {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
        }
    }
    Component {
        id: listeningBar

        ListeningTopBar {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
        }
    }

    // When the attempt announces a change (the quiz was submitted) the Reading bar is given its starting value
    // again; it keeps its started and running state.
    Connections {
        target: runner.attempt
        function onChanged() {
            if (runner.reading && runner.bar)
                runner.bar.secondsAllowed = runner.input.secondsAllowed;
        }
    }
}

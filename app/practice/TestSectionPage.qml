import QtQuick
import QtQuick.Controls
import Kobalin

// The screen on which a full test is taken or its answer key read: the pages of the chosen test under the
// section's bar. The pages are fetched once and kept for the life of the screen. The screen runs its own attempt,
// started from the one its opener prepared, and hands it to its pages, its bar and the score screen.
Page {
    id: page

    readonly property Attempt attempt: TestAndQuizProvider.startAttempt(page)
    readonly property var test: TestAndQuizProvider.chosenTest
    readonly property bool reading: attempt.testPart === TestPart.TestPart.reading
    // The Reading clock's starting value in seconds: the full time, or what the resume record kept.
    readonly property int readingStartSeconds: TestActions.readingStartSeconds(attempt)

    background: Rectangle { color: "white" }

    // The bar comes first in the keyboard's reading order, as on screen; it is drawn over the pages.
    Item {
        id: barArea

        anchors.fill: parent
        z: 1
    }

    Item {
        id: content

        // The loaded test's view; its `shown` tells the bar that questions are on screen.
        property var view: null

        anchors.fill: parent
        // Below the bar: 150 for the Reading bar, 170 for the Listening bar with its seek bar.
        anchors.topMargin: page.reading ? 150 : 170
        anchors.leftMargin: 10
        anchors.rightMargin: 10

        // The section is fixed for the life of the screen: only its own content is created.
        Component.onCompleted: view = (page.reading ? readingContent : listeningContent).createObject(content, {
            test: page.test,
            attempt: page.attempt
        })
    }

    Component {
        id: readingContent

        ReadingGetTestDataFuture { anchors.fill: parent }
    }
    Component {
        id: listeningContent

        ListeningGetTestDataFuture { anchors.fill: parent }
    }

    // The section's bar, created once for the life of the screen.
    property var bar: null

    Component.onCompleted: {
        TestActions.prepareTestScreen(page.attempt);
        const shown = Qt.binding(() => content.view !== null && content.view.shown);
        bar = page.reading ? readingBar.createObject(barArea, { attempt: page.attempt, secondsAllowed: readingStartSeconds,
                                                                questionsShown: shown })
                           : listeningBar.createObject(barArea, { attempt: page.attempt, links: test ? [test.soundLink] : [],
                                                                  questionsShown: shown });
        // Bound once made: an initial value of a var property would keep the binding function itself.
        bar.questions = Qt.binding(() => content.view !== null ? content.view.sections : []);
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

    // When the attempt announces a change (it was submitted) the Reading bar is given its starting value again; it
    // keeps its started and running state.
    Connections {
        target: page.attempt
        function onChanged() {
            if (page.reading && page.bar)
                page.bar.secondsAllowed = page.readingStartSeconds;
        }
    }

    // Escape leaves the test the way the bar's close button does.
    Keys.onEscapePressed: {
        if (page.bar)
            page.bar.closeRequested();
    }
    Keys.onSpacePressed: {
        if (!page.reading && page.bar && page.bar.questionsShown)
            page.bar.programme.playOrPause();
    }
}

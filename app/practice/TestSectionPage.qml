import QtQuick
import QtQuick.Controls
import Kobalin

// The screen on which a full test is taken or its answer key read: the pages of the chosen test under the
// section's bar. The pages are fetched once and kept for the life of the screen.
Page {
    id: page

    readonly property var test: TestAndQuizProvider.chosenTest
    readonly property bool reading: TestAndQuizProvider.testPart === TestPart.TestPart.reading
    // The Reading clock's starting value in seconds: the full time, or what the resume record kept.
    readonly property int readingStartSeconds: {
        const record = TestAndQuizProvider.cachedTest;
        if (TestAndQuizProvider.isResuming && reading && record.title !== "" && record.timeRemain !== "") {
            const seconds = parseInt(record.timeRemain, 10);
            if (!isNaN(seconds))
                return seconds;
        }
        return fullReadingSeconds;
    }
    readonly property int fullReadingSeconds: 4500

    background: Rectangle { color: "white" }

    Component.onCompleted: TestAndQuizProvider.expectedTime = TestAndQuizProvider.timeDurationToString(fullReadingSeconds * 1000)

    Item {
        id: content

        anchors.fill: parent
        anchors.topMargin: 150
        anchors.leftMargin: 10
        anchors.rightMargin: 10

        // The section is fixed for the life of the screen: only its own content is created.
        Component.onCompleted: (page.reading ? readingContent : listeningContent).createObject(content, {
            test: page.test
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

    TestBarArea {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: 150
        title: page.test ? page.test.displayTitle : ""
    }

    Keys.onEscapePressed: Navigation.back()
}

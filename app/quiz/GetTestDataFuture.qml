import QtQuick
import QtQuick.Layouts
import Kobalin

// The grid of one quiz-from-test screen: the test is loaded and cut into quizzes when the screen opens, with a
// spinner meanwhile and the cause when the test cannot be cut; after a quiz of it is saved, the grid is cut again
// from the test already held.
AwaitView {
    id: view

    required property var test
    required property bool done
    // The first run starts a visit: the test is taken as quizzes and whatever an earlier visit held is dropped.
    property bool startsVisit: false

    readonly property bool failed: ready && result.failure !== undefined

    start: owner => {
        if (view.startsVisit) {
            view.startsVisit = false; // once: a retry goes on with the same visit
            QuizActions.takeTestAsQuizzes();
        }
        return QuizActions.fetchQuizFromTest(view.test.detailsLink, view.done, owner);
    }

    Connections {
        target: QuizFromTest
        function onTakenChanged() {
            if (view.ready && !view.failed)
                view.result = QuizActions.heldQuizFromTestCards(view.done);
        }
    }

    QuizFromTestCollectionView {
        anchors.fill: parent
        anchors.topMargin: 18
        anchors.leftMargin: 7
        anchors.rightMargin: 7
        focus: true
        visible: !view.failed
        done: view.done
        quizzes: view.ready && !view.failed ? view.result.cards : []
    }

    ColumnLayout {
        anchors.centerIn: parent
        visible: view.failed
        spacing: 16

        ErrorIcon { Layout.alignment: Qt.AlignHCenter }
        PlainText {
            objectName: "failureText"
            Layout.alignment: Qt.AlignHCenter
            text: view.failed ? "Error: " + view.result.failure : ""
            font: Theme.bodyLarge
            color: Theme.bodyLargeColor
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
}

import QtQuick
import QtQuick.Controls
import Kobalin

// The review of a question on the pages of a finished attempt, in a sheet from the bottom of the window (90 % of
// its height): a spinner while the service says whether the question is saved, then the Listening or Reading
// review. However the sheet closes (its close button, Escape, a tap outside), the review's audio is released and a
// started programme plays on; the sheet then destroys itself. While the words screen opened from the review is on
// top of the pages, the sheet steps aside and comes back as it was once that screen is gone.
Drawer {
    id: sheet

    required property var question
    // The screen under the sheet while the words screen covers it; null otherwise.
    property Item coveredPage: null

    objectName: "answerReviewSheet"
    edge: Qt.BottomEdge
    parent: Overlay.overlay
    width: parent ? parent.width : 0
    height: parent ? parent.height * 0.9 : 0
    interactive: opened
    modal: true
    focus: true

    onOpened: {
        if (waiting.review)
            waiting.review.forceActiveFocus();
    }
    onClosed: {
        if (coveredPage)
            return;
        if (waiting.review)
            waiting.review.finish();
        destroy();
    }

    AwaitView {
        id: waiting

        // The review once it is shown.
        readonly property AnswerReview review: loader.item as AnswerReview

        anchors.fill: parent
        start: () => GetTestFavAnswer.check(TestAndQuizProvider.sectionName, ReviewText.label(sheet.question),
                                            ReviewText.savedAnswerTestId(sheet.question))
        onReadyChanged: {
            if (!ready)
                return;
            const listening = TestAndQuizProvider.testPart !== TestPart.TestPart.reading;
            loader.setSource(listening ? "ListeningAnswer.qml" : "ReadingAnswer.qml", {
                question: sheet.question,
                isSaved: waiting.result === "success",
                fromSavedAnswers: false
            });
        }

        Loader {
            id: loader

            anchors.fill: parent
            focus: true
            onLoaded: (item as Item).forceActiveFocus()
        }
        Connections {
            target: waiting.review
            function onCloseRequested() {
                sheet.close();
            }
            function onWordsOpening() {
                sheet.coveredPage = Navigation.stack ? Navigation.stack.currentItem : null;
                sheet.close();
            }
        }
        Connections {
            target: sheet.coveredPage ? Navigation.stack : null
            function onCurrentItemChanged() {
                if (Navigation.stack.currentItem !== sheet.coveredPage)
                    return;
                sheet.coveredPage = null;
                sheet.open();
            }
        }
    }
}

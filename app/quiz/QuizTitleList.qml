import QtQuick
import QtQuick.Controls
import Kobalin

// One part's quizzes still to take. The list is fetched when the screen opens and again whenever the attempt
// store announces a change, so a quiz just finished leaves it and a deleted record brings its quiz back. The flag
// opens the part's finished quizzes.
Page {
    id: page

    required property string partTitle

    background: Rectangle { color: Theme.pageColor }
    header: QuizTitleBar {
        title: page.partTitle
        onFlagClicked: Navigation.push(finishQuizScreen)
    }

    Component {
        id: finishQuizScreen

        FinishQuizScreen {}
    }

    Connections {
        target: TestAndQuizProvider
        function onChanged() {
            catalogue.run();
        }
    }

    AwaitView {
        id: catalogue

        anchors.fill: parent
        // The part is made the one in use before every fetch: the fetch asks for the store's part.
        start: owner => {
            QuizActions.openPartList(page.partTitle);
            return QuizCatalogue.fetch(owner);
        }

        QuizTitleCollectionView {
            anchors.fill: parent
            anchors.margins: 15
            focus: true
            quizzes: catalogue.ready ? catalogue.result : []
        }
    }
}

import QtQuick
import QtQuick.Controls
import Kobalin

// One part's quizzes still to take. The list is fetched when the screen opens; after that the catalogue reloads
// it itself, so a quiz just saved leaves it and a deleted record brings its quiz back. The flag opens the part's
// finished quizzes.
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
            quizzes: catalogue.ready ? QuizCatalogue.quizzes : []
        }
    }
}

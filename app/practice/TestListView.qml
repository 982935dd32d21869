pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kobalin

// The questions of one page, in order: Reading or Listening views by the section in use.
ListView {
    id: list

    property var questions: []

    model: questions
    clip: true
    spacing: 0
    bottomMargin: 80 // room above the page buttons
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar {}
    Accessible.role: Accessible.List
    Accessible.name: "Questions"

    delegate: Loader {
        id: row

        required property var modelData
        required property int index

        width: ListView.view.width
        sourceComponent: TestAndQuizProvider.testPart === TestPart.TestPart.reading ? readingView : listeningView

        Component {
            id: readingView

            ReadingQuestion {
                question: row.modelData
                isLast: row.index === list.count - 1
            }
        }
        Component {
            id: listeningView

            ListeningQuestion {
                question: row.modelData
                isLast: row.index === list.count - 1
            }
        }
    }
}

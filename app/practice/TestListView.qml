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
        // The question views need their question when created; the section in use picks the view.
        Component.onCompleted: setSource(TestAndQuizProvider.testPart === TestPart.TestPart.reading
                                         ? "ReadingQuestion.qml" : "ListeningQuestion.qml", {
            question: modelData,
            isLast: index === list.count - 1
        })
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kobalin

// The questions of one page, in order: Reading or Listening views by the attempt's section.
ListView {
    id: list

    required property Attempt attempt
    property var questions: []
    // The label of the question to give the keyboard to, once it is on this page ("" for none).
    property string focusLabel: ""

    // Scrolls to the question `focusLabel` names and gives it the keyboard, if it has been made.
    function focusQuestion() {
        const index = questions.findIndex(question => String(question.title) === focusLabel);
        if (focusLabel === "" || index < 0)
            return;
        list.positionViewAtIndex(index, ListView.Beginning);
        const row = list.itemAtIndex(index) as Loader;
        if (row && row.item)
            (row.item as Item).forceActiveFocus(Qt.OtherFocusReason);
    }
    onFocusLabelChanged: focusQuestion()

    model: questions
    clip: true
    spacing: 0
    bottomMargin: 80 // room above the page buttons
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar {}
    Accessible.role: Accessible.List
    Accessible.name: "Questions"

    // Whatever takes the keyboard on this page (a question, a choice) is scrolled into view, so that Tab goes on
    // down the page and the learner sees where it is.
    function reveal(item) {
        const top = item.mapToItem(list.contentItem, 0, 0).y;
        const bottom = top + item.height;
        if (top < list.contentY)
            list.contentY = top;
        else if (bottom > list.contentY + list.height)
            list.contentY = Math.min(top, bottom - list.height);
    }

    Connections {
        target: list.Window.window
        function onActiveFocusItemChanged() {
            const focused = list.Window.window.activeFocusItem;
            for (let item = focused; item; item = item.parent) {
                if (item === list.contentItem) {
                    list.reveal(focused);
                    return;
                }
            }
        }
    }

    delegate: Loader {
        id: row

        required property var modelData
        required property int index

        width: ListView.view.width
        // The question views need their question when created; the section in use picks the view.
        Component.onCompleted: setSource(list.attempt.testPart === TestPart.TestPart.reading
                                         ? "ReadingQuestion.qml" : "ListeningQuestion.qml", {
            attempt: list.attempt,
            question: modelData,
            isLast: index === list.count - 1
        })
        onLoaded: {
            if (list.focusLabel !== "" && String(row.modelData.title) === list.focusLabel)
                Qt.callLater(list.focusQuestion);
        }

        // A ring around the question while it holds the keyboard (its keys 1-4 and A-D then choose).
        Rectangle {
            anchors.fill: parent
            z: 1
            color: "transparent"
            radius: 4
            border.width: 2
            border.color: Theme.bannerColor
            visible: row.item !== null && (row.item as Item).activeFocus
        }
    }
}

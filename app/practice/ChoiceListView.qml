pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kobalin

// The choices of one question. A tap during a new attempt selects the choice and records it on the answer sheet;
// on the question pages of a full test it also rewrites the resume record. While answers are shown each choice
// carries a check (the correct one) or a cross, and taps change nothing.
Rectangle {
    id: view

    // The attempt a tap is recorded in (the answer review shows the current attempt's answers).
    property Attempt attempt: TestAndQuizProvider.attempt
    property var choices: []
    property var correctIndex
    property string label
    // Taps on the question pages of a full test keep the resume record; the answer review's choices do not.
    property bool keepsResumeRecord: true
    // The selected position counted from 0, or 100 when none is selected.
    property int selected: 100
    // The answer review always shows the answers; it shows the learner's pick only when it reviews the attempt on
    // the answer sheet (not a saved answer), and leaves out a choice that has no text.
    property bool answersShown: attempt.testStatus !== TestStatus.TestStatus.newTest
    property bool showsPick: true
    property bool hidesMissingChoices: false
    // Where Shift+Tab goes from the first choice: the question around the choices. Qt's own order passes over a
    // focus scope that holds the keyboard, so without it Shift+Tab would not come back the way Tab went.
    property Item backtabTarget: null

    // Whether a choice is on screen: the answer review of a saved answer leaves out a choice without text.
    function shows(choice) {
        return !hidesMissingChoices || (choice !== undefined && choice !== null && choice !== "nil");
    }

    // What a screen reader reads after a choice's text and state: its place among the choices shown ("2 of 4"),
    // and once the answers are shown, what the mark beside it says.
    function choiceNote(position, correct, picked) {
        const shown = choices.filter(choice => shows(choice));
        const place = choices.slice(0, position + 1).filter(choice => shows(choice)).length;
        let note = place + " of " + shown.length;
        if (answersShown && correct)
            note += ", correct answer";
        if (answersShown && picked)
            note += ", your answer";
        return note;
    }

    // Chooses by key from the question: the choice also takes the keyboard, so that a screen reader reads it
    // with its new state.
    function pick(position) {
        choose(position);
        const row = choiceRows.itemAt(position) as Item;
        if (row)
            row.forceActiveFocus(Qt.ShortcutFocusReason);
    }

    function choose(position) {
        if (position < 0 || position >= choices.length)
            return;
        if (!answersShown) {
            selected = position;
            view.attempt.updateAnswerAndScore(position, correctIndex, label);
            if (keepsResumeRecord && view.attempt.actionType === ActionType.ActionType.test)
                ResumeRecord.rewrite(view.attempt);
        }
    }

    Component.onCompleted: {
        if (!showsPick)
            return;
        const answers = view.attempt.userAnswers;
        for (let i = 0; i < answers.length; ++i)
            if (answers[i].title === label)
                selected = answers[i].choiceIndex - 1;
    }

    color: "white"
    implicitHeight: rows.implicitHeight

    ColumnLayout {
        id: rows

        width: parent.width
        spacing: 0

        Repeater {
            id: choiceRows

            model: view.choices

            // A radio button carries its role and checked state over the accessibility bus natively (Qt 6.4 ignores
            // a role set on a plain button), so a screen reader reads "selected" and the position in the group.
            RadioButton {
                id: row

                required property var modelData
                required property int index

                readonly property bool isSelected: view.selected === index
                readonly property bool isCorrect: index + 1 === Number(view.correctIndex)
                readonly property string letter: "ABCD"[index]

                visible: view.shows(modelData)
                Layout.fillWidth: true
                Layout.topMargin: 8
                Layout.bottomMargin: 8
                padding: 8
                text: letter + ". " + (modelData === undefined || modelData === null ? "" : String(modelData))
                focusPolicy: Qt.StrongFocus
                autoExclusive: false
                checked: isSelected
                indicator: null
                Accessible.checkable: true
                Accessible.checked: isSelected
                Accessible.description: view.choiceNote(index, isCorrect, isSelected && view.showsPick)
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()
                // A choice the keyboard has left is not remembered as its question's focus: Tab into the question
                // stops on the question itself, as Shift+Tab does.
                onActiveFocusChanged: {
                    if (!activeFocus)
                        focus = false;
                }
                Keys.onBacktabPressed: event => {
                    if (view.backtabTarget && index === view.choices.findIndex(choice => view.shows(choice))) {
                        // Given up first, so that the question itself holds the keyboard, not this choice again.
                        row.focus = false;
                        view.backtabTarget.forceActiveFocus(Qt.BacktabFocusReason);
                    } else
                        event.accepted = false;
                }
                onClicked: {
                    view.choose(index);
                    // A click toggles the button itself; the answer sheet decides what is checked.
                    checked = Qt.binding(() => row.isSelected);
                }

                background: Rectangle {
                    radius: 6
                    color: row.isSelected ? "#3f51b5" : "#cfd8dc"
                    border.width: row.visualFocus ? 3 : 0
                    border.color: "#ffb300"
                }
                contentItem: RowLayout {
                    spacing: 10

                    PlainText {
                        visible: view.answersShown
                        text: row.index + 1 === Number(view.correctIndex) ? "check_circle" : "highlight_off"
                        color: row.index + 1 === Number(view.correctIndex) ? "#2e7d32" : "black"
                        font.family: Theme.iconFontFamily
                        font.pixelSize: 30
                        Accessible.role: Accessible.StaticText
                        Accessible.name: row.index + 1 === Number(view.correctIndex) ? "ถูก" : "ผิด"
                    }
                    PlainText {
                        Layout.fillWidth: true
                        text: row.text
                        font: Theme.labelSmall
                        color: row.isSelected ? "white" : Theme.labelSmallColor
                        wrapMode: Text.Wrap
                        Accessible.ignored: true
                    }
                }
            }
        }
    }
}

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

    property var choices: []
    property var correctIndex
    property string label
    // Taps on the question pages of a full test keep the resume record; the answer review's choices do not.
    property bool keepsResumeRecord: true
    // The selected position counted from 0, or 100 when none is selected.
    property int selected: 100
    // The answer review always shows the answers; it shows the learner's pick only when it reviews the attempt on
    // the answer sheet (not a saved answer), and leaves out a choice that has no text.
    property bool answersShown: TestAndQuizProvider.testStatus !== TestStatus.TestStatus.newTest
    property bool showsPick: true
    property bool hidesMissingChoices: false

    function choose(position) {
        if (position < 0 || position >= choices.length)
            return;
        if (!answersShown) {
            selected = position;
            TestAndQuizProvider.updateAnswerAndScore(position, correctIndex, label);
            if (keepsResumeRecord && TestAndQuizProvider.actionType === ActionType.ActionType.test)
                ResumeRecord.rewrite();
        }
    }

    Component.onCompleted: {
        if (!showsPick)
            return;
        const answers = TestAndQuizProvider.userAnswers;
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
            model: view.choices

            PressableButton {
                id: row

                required property var modelData
                required property int index

                readonly property bool isSelected: view.selected === index
                readonly property string letter: "ABCD"[index]

                visible: !view.hidesMissingChoices || (modelData !== undefined && modelData !== null && modelData !== "nil")
                Layout.fillWidth: true
                Layout.topMargin: 8
                Layout.bottomMargin: 8
                padding: 8
                text: letter + ". " + (modelData === undefined || modelData === null ? "" : String(modelData))
                checkable: false
                Accessible.role: Accessible.RadioButton
                Accessible.checkable: true
                Accessible.checked: isSelected
                onClicked: view.choose(index)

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

import QtQuick
import QtQuick.Layouts
import Kobalin

// One Listening question: label with its flag, picture, question line, choices, and once answers are shown the
// correct answer and the review button.
FocusScope {
    id: view

    required property var question
    required property bool isLast
    // The attempt the choices are recorded in: the question pages give theirs.
    property Attempt attempt: TestAndQuizProvider.attempt

    // The question line, the number of choices and the picture, by the section in use.
    readonly property listeningQuestionForm form: PracticeFormat.listeningQuestionForm(attempt.sectionName,
                                                                                       question.quizQuestion)
    readonly property bool answersShown: attempt.testStatus !== TestStatus.TestStatus.newTest

    implicitHeight: column.implicitHeight
    activeFocusOnTab: true
    Accessible.role: Accessible.Grouping
    Accessible.name: String(question.title)

    QuestionKeys { id: keys }
    Keys.onPressed: event => {
        const position = keys.choiceOf(event);
        if (position >= 0 && position < choiceList.choices.length) {
            choiceList.pick(position);
            event.accepted = true;
        }
    }
    TapHandler { onTapped: view.forceActiveFocus() }

    ColumnLayout {
        id: column

        width: view.width
        spacing: 0

        Item { Layout.preferredHeight: 15 }
        ShowText {
            id: titleText

            Layout.fillWidth: true
            // Room at the right for the flag.
            Layout.rightMargin: flag.visible ? flag.width + 8 : 0
            content: view.question.title
            bold: true
        }
        Item { Layout.preferredHeight: 15 }
        ShowImage {
            Layout.fillWidth: true
            visible: view.form.showsPicture
            url: view.question.imgURL
        }
        Item { Layout.preferredHeight: 10 }
        ShowText {
            Layout.fillWidth: true
            visible: view.form.questionLine !== ""
            content: view.form.questionLine
        }
        Item { Layout.preferredHeight: 10 }
        ChoiceListView {
            id: choiceList

            attempt: view.attempt
            Layout.fillWidth: true
            Layout.leftMargin: 8
            Layout.rightMargin: 8
            choices: [view.question.choice.A, view.question.choice.B, view.question.choice.C,
                      view.question.choice.D].slice(0, view.form.choiceCount)
            correctIndex: view.question.correctChoiceIndex
            backtabTarget: view
            label: String(view.question.title)
        }
        ShowAnswerText {
            Layout.fillWidth: true
            visible: view.answersShown
            answer: view.question.correctChoice
        }
        ReviewButton {
            Layout.fillWidth: true
            visible: view.answersShown
            question: view.question
        }
        ShowNextQuestionText {
            Layout.fillWidth: true
            visible: view.isLast && view.attempt.actionType === ActionType.ActionType.test
            label: String(view.question.title)
        }
    }

    // Level with the label; after the choices in the keyboard's order, so Tab goes question, choices, flag.
    FlagToggle {
        id: flag

        x: view.width - width
        y: column.y + titleText.y + (titleText.height - height) / 2
        visible: !view.answersShown || flagged
        attempt: view.attempt
        label: String(view.question.title)
    }
}

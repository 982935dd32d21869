pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kobalin

// One Reading question: directions or passage, the passage pictures, label with its flag, question, choices, and
// once answers are shown the correct answer and the review button.
FocusScope {
    id: view

    required property var question
    required property bool isLast
    // The attempt the choices are recorded in: the question pages give theirs.
    property Attempt attempt: TestAndQuizProvider.attempt

    readonly property bool answersShown: attempt.testStatus !== TestStatus.TestStatus.newTest
    readonly property var passagePictures: PracticeFormat.shownLinks(question, ["imgURL1", "imgURL2", "imgURL3"])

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
            Layout.fillWidth: true
            content: view.question.questionDescription
            bold: true
        }
        Item { Layout.preferredHeight: 15 }
        Repeater {
            model: view.passagePictures

            Rectangle {
                id: box

                required property string modelData
                required property int index

                readonly property real boxWidth: Math.min(view.width - 50, 1000)

                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: index > 0 ? 5 : 0
                Layout.preferredWidth: boxWidth
                Layout.preferredHeight: picture.status === Image.Ready && picture.implicitWidth > 0
                                        ? Math.min(1200, boxWidth * picture.implicitHeight / picture.implicitWidth)
                                        : Math.min(1200, boxWidth * 0.6)
                color: "white"

                NetworkImage {
                    id: picture

                    anchors.fill: parent
                    source: box.modelData
                    description: "Passage picture " + (box.index + 1)
                }
            }
        }
        Item { Layout.preferredHeight: 15 }
        ShowText {
            id: titleText

            Layout.fillWidth: true
            // Room at the right for the flag.
            Layout.rightMargin: flag.visible ? flag.width + 8 : 0
            content: view.question.title
            bold: true
        }
        Item { Layout.preferredHeight: 10 }
        ShowText {
            Layout.fillWidth: true
            content: view.question.quizQuestion
        }
        Item { Layout.preferredHeight: 10 }
        ChoiceListView {
            id: choiceList

            attempt: view.attempt
            Layout.fillWidth: true
            choices: [view.question.choice.A, view.question.choice.B, view.question.choice.C, view.question.choice.D]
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
            visible: view.isLast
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

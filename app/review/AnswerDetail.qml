import QtQuick
import QtQuick.Layouts
import Kobalin

// The body of a review (ListeningAnswerDetail, ReadingAnswerDetail), top to bottom: the label, the question text,
// the choices with the correct one checked (and the learner's pick when it belongs to the attempt on screen),
// the correct answer, "อธิบาย" and the explanation. Texts show through the question views' display rule ("nil"
// shows nothing, \n breaks the line); what the question lacks takes no room.
ColumnLayout {
    id: detail

    required property var question
    property bool listening: false
    property bool showsPick: true

    spacing: 12

    ShowText {
        Layout.fillWidth: true
        content: ReviewText.label(detail.question)
        bold: true
    }
    ShowText {
        Layout.fillWidth: true
        visible: !isNil
        content: detail.question.quizQuestion
    }
    ChoiceListView {
        Layout.fillWidth: true
        choices: ReviewText.choices(detail.question, detail.listening)
        correctIndex: detail.question.correctChoiceIndex
        label: ReviewText.label(detail.question)
        keepsResumeRecord: false
        answersShown: true
        showsPick: detail.showsPick
        hidesMissingChoices: true
    }
    ShowAnswerText {
        Layout.fillWidth: true
        answer: detail.question.correctChoice
    }
    Text {
        Layout.topMargin: 8
        text: "อธิบาย"
        font: Theme.bodyLarge
        color: Theme.bodyLargeColor
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
    ShowText {
        Layout.fillWidth: true
        visible: !isNil
        content: detail.question.answerScript
    }
}

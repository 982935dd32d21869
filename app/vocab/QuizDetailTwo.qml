import QtQuick
import Kobalin

// The question: the headword of the answer word, and below it the three choices in display order.
Item {
    id: detail

    readonly property string answerWord: VocabQuizProvider.answerWord

    onAnswerWordChanged: question.run()

    Column {
        anchors.centerIn: parent
        spacing: 50

        AwaitView {
            id: question

            width: 600
            height: 60
            spinnerSize: 40
            start: () => VocabQuizProvider.lookUp(detail.answerWord)
            // A lookup of an earlier question that ends last is not shown; the current word is looked up again.
            onResultChanged: {
                if (question.result.word !== detail.answerWord)
                    question.run();
            }

            PlainText {
                objectName: "quizQuestion"
                anchors.fill: parent
                text: question.ready && question.result.word === detail.answerWord ? question.result.entry : ""
                font.family: Theme.fontFamily
                font.pixelSize: 30
                font.bold: true
                color: "black"
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
        }

        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            height: 300
            spacing: 20

            Repeater {
                model: 3

                QuizChoice {}
            }
        }
    }
}

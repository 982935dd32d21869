import QtQuick
import QtQuick.Controls
import Kobalin

// The quiz area: the seven parts of the TOEIC test, each opening its quizzes. Whatever is started from here is a
// part quiz.
Page {
    id: page

    background: Rectangle { color: Theme.pageColor }
    header: ScreenTitleBar { title: "ควิซโทอิค" }

    Component.onCompleted: QuizActions.showQuizParts()
    StackView.onActivated: QuizActions.showQuizParts()

    QuizCollectionView {
        objectName: "partMenu"
        width: Math.min(parent.width - 32, 1000)
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.topMargin: 16
        focus: true
    }
}

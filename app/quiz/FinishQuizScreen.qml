import QtQuick
import QtQuick.Controls
import Kobalin

// The quizzes of the part that the learner has finished, as the quiz list last fetched them.
Page {
    background: Rectangle { color: Theme.pageColor }
    header: ScreenTitleBar { title: "ควิซที่ทำแล้ว" }

    FinishQuizTitleCollectionView {
        anchors.fill: parent
        anchors.margins: 15
        focus: true
    }
}

import QtQuick
import QtQuick.Controls
import Kobalin

// The saved answers of the part quizzes: one card per part.
Page {
    background: Rectangle { color: Theme.pageColor }
    header: ScreenTitleBar { title: "คำตอบที่บันทึกไว้" }
    Component.onCompleted: TestAndQuizProvider.browseSavedAnswers(true)

    FavPartCollectionView {
        anchors.fill: parent
        focus: true
        parts: ["Part 1", "Part 2", "Part 3", "Part 4", "Part 5", "Part 6", "Part 7"]
    }
}

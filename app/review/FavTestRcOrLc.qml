import QtQuick
import QtQuick.Controls
import Kobalin

// The saved answers of the full tests: one card per section.
Page {
    background: Rectangle { color: Theme.pageColor }
    header: ScreenTitleBar { title: "คำตอบที่บันทึกไว้" }
    Component.onCompleted: TestAndQuizProvider.browseSavedAnswers(false)

    FavPartCollectionView {
        anchors.fill: parent
        focus: true
        parts: ["Listening", "Reading"]
    }
}

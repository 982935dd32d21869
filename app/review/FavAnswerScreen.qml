import QtQuick
import QtQuick.Controls
import Kobalin

// The saved answers ("คำตอบที่บันทึกไว้"): browse them by quiz part or by test section.
Page {
    background: Rectangle { color: Theme.pageColor }
    header: ScreenTitleBar { title: "คำตอบที่บันทึกไว้" }

    Component {
        id: quizParts

        FavQuizSelectScreen {}
    }
    Component {
        id: testSections

        FavTestRcOrLc {}
    }

    HomeCollectionView {
        objectName: "savedAnswerMenu"
        width: Math.min(parent.width - 32, 1000)
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.topMargin: 16
        focus: true
        icon: "star"
        cardColor: Theme.menuCardColor
        labels: ["Quiz", "Test"]
        screens: [quizParts, testSections]
    }
}

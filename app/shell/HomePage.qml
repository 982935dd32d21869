import QtQuick
import Kobalin

// The Home tab: the banner and, overlapping it, the menu of the four study areas.
Item {
    id: home

    Component {
        id: testSelection

        TestSelection {}
    }
    Component {
        id: quizParts

        QuizSelectPartScreen {}
    }
    Component {
        id: vocabulary

        WebVocabScreen {}
    }

    TopHomeBG {
        title: "Kobalin โทอิค"
    }

    HomeCollectionView {
        objectName: "homeMenu"
        // Cards keep a readable width on wide screens.
        width: Math.min(parent.width - 32, 1000)
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.topMargin: 150
        icon: "local_florist"
        cardColor: Theme.menuCardColor
        labels: ["ข้อสอบ", "Quiz", "คำศัพท์", "คำตอบที่บันทึกไว้"]
        // The screens of the other three areas join this list as they are built.
        screens: [testSelection, quizParts, vocabulary, null]
    }
}

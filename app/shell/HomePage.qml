import QtQuick
import Kobalin

// The Home tab: the banner and, overlapping it, the menu of the study areas and today's review.
Item {
    id: home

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
        labels: ["ข้อสอบ", "Quiz", "คำศัพท์", "คำตอบที่บันทึกไว้", "ทบทวนวันนี้"]
        // Screens are files, loaded when their card is first tapped.
        screens: [Qt.resolvedUrl("../practice/TestSelection.qml"), Qt.resolvedUrl("../quiz/QuizSelectPartScreen.qml"),
            Qt.resolvedUrl("../vocab/WebVocabScreen.qml"), Qt.resolvedUrl("../review/FavAnswerScreen.qml"),
            Qt.resolvedUrl("../study/DailyReviewScreen.qml")]
        // The review's card shows how many cards are due today.
        extras: ["", "", "", "", Qt.resolvedUrl("../study/DueBadge.qml")]
    }

    // Shown only while attempts the service refused wait to be read and discarded: on the banner, beside the title.
    // The notice belongs to the records, above the shell: it is loaded from its address, like the menu's screens.
    Loader {
        objectName: "setAsideNoticeLoader"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.rightMargin: 24
        anchors.topMargin: 22
        source: Qt.resolvedUrl("../records/SetAsideNotice.qml")
    }
}

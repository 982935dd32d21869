import QtQuick
import QtQuick.Controls
import Kobalin

// The choice between the Listening and the Reading practice tests.
Page {
    id: page

    background: Rectangle { color: Theme.pageColor }
    header: ScreenTitleBar { title: "ข้อสอบโทอิค" }

    Component {
        id: listeningList

        TestTitleList { sectionName: "Listening" }
    }
    Component {
        id: readingList

        TestTitleList { sectionName: "Reading" }
    }

    HomeCollectionView {
        objectName: "sectionMenu"
        width: Math.min(parent.width - 32, 1000)
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.topMargin: 16
        icon: "edit"
        cardColor: Theme.menuCardColor
        labels: ["Listening", "Reading"]
        screens: [listeningList, readingList]
    }
}

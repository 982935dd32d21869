import QtQuick
import Kobalin

// The Learn tab: the banner and, overlapping it, the menu of the two video courses and the e-book links.
// Nothing is fetched to build it.
Item {
    id: learn

    Component {
        id: grammarCourse

        CourseScreen { screenTitle: "เรียนแกรมม่า" }
    }
    Component {
        id: partFiveCourse

        CourseScreen { screenTitle: "เรียนตะลุยโจทย์พาร์ท 5" }
    }
    Component {
        id: ebooks

        EbookScreen {}
    }

    TopHomeBG {
        title: "Kobalin ห้องเรียน"
    }

    HomeCollectionView {
        objectName: "learnMenu"
        width: Math.min(parent.width - 32, 1000)
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.topMargin: 150
        icon: "library_books"
        cardColor: "#a8e6cf" // mint green
        labels: ["คลาสเรียนแกรมม่า", "คลาสเรียนตะลุยโจทย์โทอิคพาร์ทห้า", "E-book"]
        screens: [grammarCourse, partFiveCourse, ebooks]
    }
}

import QtQuick
import QtQuick.Controls
import Kobalin

// A test taken as a series of quizzes: the quizzes not done yet, or (`done`) the quizzes done with their scores.
// The flag of the not-done screen opens the done one.
Page {
    id: page

    // The chosen test (a test record of the catalogue).
    required property var test
    required property bool done
    // Opened from a test's detail page: a new visit, which takes the test as quizzes and loads it afresh.
    property bool startsVisit: false

    background: Rectangle { color: Theme.pageColor }
    header: QuizTitleBar {
        title: page.done ? "ควิซที่ทำแล้ว" : page.test.displayTitle
        showsFlag: !page.done
        onFlagClicked: Navigation.push(Qt.resolvedUrl("QuizFromTestScreen.qml"), { test: page.test, done: true })
    }

    GetTestDataFuture {
        anchors.fill: parent
        test: page.test
        done: page.done
        startsVisit: page.startsVisit
    }
}

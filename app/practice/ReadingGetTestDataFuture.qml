import QtQuick
import Kobalin

// The pages of a Reading test: a spinner while the test loads, then the question pager.
AwaitView {
    id: view

    required property var test

    start: () => GetReadingTest.fetch(view.test ? view.test.detailsLink : "")

    TestPageView {
        anchors.fill: parent
        visible: view.ready
        sections: view.ready ? view.result : []
    }
}

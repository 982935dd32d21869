import QtQuick
import Kobalin

// The pages of a Listening test: a spinner while the test loads, then the question pager.
AwaitView {
    id: view

    required property var test

    start: () => GetListeningTest.fetch(view.test ? view.test.detailsLink : "")

    TestPageView {
        anchors.fill: parent
        visible: view.ready
        sections: view.ready ? view.result : []
    }
}

import QtQuick
import Kobalin

// The pages of a Reading test: a spinner while the test loads, then the question pager or what went wrong.
TestContentView {
    id: view

    required property var test

    start: owner => GetReadingTest.fetch(view.test ? view.test.detailsLink : "", owner)
}

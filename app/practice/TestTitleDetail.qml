import QtQuick
import QtQuick.Controls
import Kobalin

// The detail page of a chosen test.
Page {
    id: page

    required property var test

    background: Rectangle { color: Theme.pageColor }
    header: ScreenTitleBar {}
    StackView.onActivated: section.returned()

    TestDetailSection {
        id: section

        anchors.fill: parent
        test: page.test
    }
}

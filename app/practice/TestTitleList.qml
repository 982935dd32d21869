import QtQuick
import QtQuick.Controls
import Kobalin

// The tests of one section. Opening it makes the section the one in use.
Page {
    id: page

    required property string sectionName

    background: Rectangle { color: Theme.pageColor }
    header: ScreenTitleBar { title: page.sectionName + " Test" }

    Component.onCompleted: TestAndQuizProvider.chooseSection(sectionName)

    GetTestTitle {
        anchors.fill: parent
        sectionName: page.sectionName
    }
}

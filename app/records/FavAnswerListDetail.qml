pragma ComponentBehavior: Bound
import QtQuick
import Kobalin

// The groups of saved answers of a part (one per test or quiz they were saved from), each under its first
// display title. A spinner while they load; a group opens its saved questions.
AwaitView {
    id: view

    required property string part

    start: () => FavAnswerProvider.fetchGroups(view.part)

    Component {
        id: answers

        AnswerListDetail {}
    }

    Text {
        anchors.centerIn: parent
        visible: view.ready && groupList.count === 0
        text: "ยังไม่มีคำตอบที่บันทึกไว้"
        font: Theme.bodyLarge
        color: "#757575"
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    ListView {
        id: groupList

        anchors.fill: parent
        focus: true
        model: view.ready ? view.result : []
        clip: true
        spacing: 12
        topMargin: 16
        bottomMargin: 16
        keyNavigationEnabled: true
        Accessible.role: Accessible.List
        Accessible.name: "คำตอบที่บันทึกไว้"

        delegate: SavedAnswerCard {
            required property var modelData
            required property int index

            text: modelData.displayTitle
            enabled: modelData.docid !== undefined
            onClicked: {
                if (FavAnswerProvider.openGroup(index))
                    Navigation.push(answers, { part: view.part });
            }
        }
    }
}

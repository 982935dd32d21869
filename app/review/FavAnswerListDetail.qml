pragma ComponentBehavior: Bound
import QtQuick
import Kobalin

// The groups of saved answers of a part (one per test or quiz they were saved from), each under its first
// display title: the saved-answer store's list, fetched when this view is built. A spinner while they load,
// "โหลดคำตอบที่บันทึกไว้ไม่สำเร็จ" with "ลองอีกครั้ง" when they could not be fetched; a group opens its saved
// questions.
FocusScope {
    id: view

    required property string part

    Component.onCompleted: FavAnswerProvider.openGroups(view.part)

    Component {
        id: answers

        AnswerListDetail {}
    }

    ListState {
        id: listState

        anchors.fill: parent
        list: FavAnswerProvider.groupList
        emptyText: "ยังไม่มีคำตอบที่บันทึกไว้"
        failureText: "โหลดคำตอบที่บันทึกไว้ไม่สำเร็จ"
    }

    ListView {
        id: groupList

        anchors.fill: parent
        focus: true
        visible: listState.showsRows
        model: FavAnswerProvider.groupList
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

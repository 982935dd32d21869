pragma ComponentBehavior: Bound
import QtQuick
import Kobalin

// The entries of a word, one item each: the first begins with the headword block, every item shows its card.
ListView {
    id: list

    property var entries: []
    property real bottomSpace: 0

    objectName: "meaningEntries"
    model: entries
    clip: true
    spacing: 12
    topMargin: 16
    bottomMargin: bottomSpace
    keyNavigationEnabled: true
    Accessible.role: Accessible.List
    Accessible.name: "Meanings"

    delegate: Column {
        id: item

        required property var modelData
        required property int index

        x: 16
        width: ListView.view.width - 32
        spacing: 12

        EntryCell {
            width: parent.width
            visible: item.index === 0
            entry: item.modelData
        }
        TranslationCell {
            width: parent.width
            entry: item.modelData
        }
    }
}

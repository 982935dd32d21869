pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kobalin

// The grid of quiz cards: three columns from 600 logical pixels of width, else two; 10 between cells, each cell
// 1.5 times as wide as high. A card shows `firstLine` over `secondLine` of its entry on a beige rounded panel.
// Arrow keys move between cards; Enter, Space, a click or a screen reader's Press opens one (`activated`).
FocusScope {
    id: grid

    // Entries with "firstLine" and "secondLine".
    property var cards: []
    // Points of the first line: 20 for part quizzes, 15 for quizzes cut from a test.
    property int firstLineSize: 20
    // Space around each card inside its cell: 0 for part quizzes, 8 for quizzes cut from a test.
    property int cardInset: 0
    property alias currentIndex: view.currentIndex

    signal activated(int index)

    readonly property int columns: width >= 600 ? 3 : 2
    readonly property int gap: 10

    Accessible.role: Accessible.List
    Accessible.name: "Quizzes"

    GridView {
        id: view

        // Each cell carries the gap at its right and bottom; the view reaches one gap past the right edge so that
        // the last column's gap falls outside.
        width: parent.width + grid.gap
        height: parent.height
        model: grid.cards
        clip: true
        focus: true
        keyNavigationEnabled: true
        currentIndex: 0
        cellWidth: Math.floor(width / grid.columns)
        cellHeight: (cellWidth - grid.gap) / 1.5 + grid.gap
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}
        Keys.onReturnPressed: if (currentIndex >= 0) grid.activated(currentIndex)
        Keys.onEnterPressed: if (currentIndex >= 0) grid.activated(currentIndex)

        delegate: PressableButton {
            id: card

            required property var modelData
            required property int index

            width: view.cellWidth - grid.gap
            height: view.cellHeight - grid.gap
            text: modelData.firstLine + " " + modelData.secondLine
            onClicked: {
                view.currentIndex = index;
                grid.activated(index);
            }

            background: Item {
                Rectangle {
                    anchors.fill: parent
                    anchors.margins: grid.cardInset
                    radius: 8
                    color: card.down ? "#e6d9bf" : "#f5ebd7"
                    border.width: card.index === view.currentIndex && view.activeFocus ? 3 : 0
                    border.color: Theme.bannerColor
                }
            }
            contentItem: ColumnLayout {
                spacing: 6

                Item { Layout.fillHeight: true }
                PlainText {
                    Layout.fillWidth: true
                    text: card.modelData.firstLine
                    font.family: Theme.fontFamily
                    font.pixelSize: grid.firstLineSize
                    font.weight: Font.Bold
                    color: "black"
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    Accessible.ignored: true
                }
                PlainText {
                    Layout.fillWidth: true
                    Layout.leftMargin: 8 + grid.cardInset
                    Layout.rightMargin: 8 + grid.cardInset
                    text: card.modelData.secondLine
                    font: Theme.bodyMedium
                    color: Theme.bodyMediumColor
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    maximumLineCount: 3
                    elide: Text.ElideRight
                    Accessible.ignored: true
                }
                Item { Layout.fillHeight: true }
            }
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kobalin

// What the question map shows while it is open: its heading and close button, what the cells mean, and one light
// cell per question (a rectangle and two texts, no control) with the name a screen reader reads and its "Press".
// Made when the map opens and dropped when it closes.
ColumnLayout {
    id: content

    // The map the cells are shown in: its cells, the page in view, and what a choice does.
    required property QuestionMap map

    // The first cell takes the keyboard once the map is open (not before: an opening popup takes it first).
    Connections {
        target: content.map
        function onOpened() {
            cellGrid.forceActiveFocus();
        }
    }

    spacing: 10

    RowLayout {
        Layout.fillWidth: true

        PlainText {
            Layout.fillWidth: true
            text: "ผังข้อสอบ"
            font: Theme.bodyLarge
            color: Theme.bodyLargeColor
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        IconButton {
            objectName: "closeMapButton"
            glyph: "close"
            glyphSize: 24
            text: "ปิดผังข้อสอบ"
            onClicked: content.map.close()
        }
    }

    // What the cells show.
    Flow {
        Layout.fillWidth: true
        spacing: 12

        Repeater {
            model: [
                { text: "ตอบแล้ว", fill: "#3f51b5", edge: "#3f51b5", ring: false, mark: false },
                { text: "ยังไม่ได้ตอบ", fill: "white", edge: "#90a4ae", ring: false, mark: false },
                { text: "ติดธง", fill: "white", edge: "#90a4ae", ring: false, mark: true },
                { text: "หน้าที่เปิดอยู่", fill: "white", edge: Theme.bannerColor, ring: true, mark: false }
            ]

            RowLayout {
                id: key

                required property var modelData

                spacing: 4

                Rectangle {
                    implicitWidth: 16
                    implicitHeight: 16
                    radius: 3
                    color: key.modelData.fill
                    border.width: key.modelData.ring ? 3 : 1
                    border.color: key.modelData.edge

                    PlainText {
                        anchors.centerIn: parent
                        visible: key.modelData.mark
                        text: "flag"
                        font.family: Theme.iconFontFamily
                        font.pixelSize: 14
                        color: "#ef6c00"
                        Accessible.ignored: true
                    }
                }
                PlainText {
                    text: key.modelData.text
                    font: Theme.bodyMedium
                    color: Theme.bodyMediumColor
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }
        }
    }

    GridView {
        id: cellGrid

        objectName: "questionMapCells"
        Layout.fillWidth: true
        Layout.fillHeight: true
        clip: true
        focus: true
        cellWidth: 64
        cellHeight: 56
        model: content.map.cells
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}
        Accessible.role: Accessible.List
        Accessible.name: "ผังข้อสอบ"
        // Starts on the first question of the page in view.
        Component.onCompleted: {
            const first = content.map.cells.findIndex(cell => cell.page === content.map.currentPage);
            currentIndex = Math.max(0, first);
            positionViewAtIndex(currentIndex, GridView.Contain);
        }
        Keys.onPressed: event => {
            if (event.key === Qt.Key_M) {
                content.map.close();
                event.accepted = true;
            }
        }

        // A light cell: a rectangle and two texts, no control.
        delegate: Rectangle {
            id: cell

            required property var modelData
            required property int index

            readonly property bool onPageInView: modelData.page === content.map.currentPage

            objectName: "questionMapCell"
            width: 56
            height: 48
            radius: 6
            color: modelData.answered ? "#3f51b5" : "white"
            border.width: onPageInView ? 3 : 1
            border.color: onPageInView ? Theme.bannerColor : "#90a4ae"
            // A list item (its role has no "Press" of its own, so the handler below is its one "Press").
            Accessible.role: Accessible.ListItem
            Accessible.name: modelData.name
            Accessible.description: onPageInView ? "หน้าที่เปิดอยู่" : ""
            Accessible.focusable: true
            Accessible.onPressAction: content.map.choose(cell.index)
            Keys.onReturnPressed: content.map.choose(cell.index)
            Keys.onEnterPressed: content.map.choose(cell.index)
            Keys.onSpacePressed: content.map.choose(cell.index)

            TapHandler { onTapped: content.map.choose(cell.index) }

            PlainText {
                anchors.centerIn: parent
                text: cell.modelData.number
                font.family: Theme.fontFamily
                font.pixelSize: 16
                font.weight: Font.DemiBold
                color: cell.modelData.answered ? "white" : "black"
                Accessible.ignored: true
            }
            PlainText {
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: 1
                visible: cell.modelData.flagged
                text: "flag"
                font.family: Theme.iconFontFamily
                font.pixelSize: 16
                color: "#ef6c00"
                Accessible.ignored: true
            }
            // The keyboard's ring.
            Rectangle {
                anchors.fill: parent
                anchors.margins: -4
                radius: 9
                color: "transparent"
                border.width: 2
                border.color: "#ffb300"
                visible: cell.activeFocus
            }
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kobalin

// "ผลสอบที่บันทึกไม่ได้": the signed-in learner's attempts the service refused outright, newest first, each with
// the test, when it was finished and the service's reason, and "ลบทิ้ง" to discard it once "ยืนยัน" confirms. They
// are never sent again; the list follows every change of the kept saves.
Page {
    id: page

    objectName: "setAsideSaves"
    background: Rectangle { color: Theme.pageColor }
    header: ScreenTitleBar { title: "ผลสอบที่บันทึกไม่ได้" }

    // The save "ลบทิ้ง" was pressed on, while the confirmation is open.
    property var chosen: null

    Connections {
        target: PendingSaves
        function onChanged() {
            body.run();
        }
    }

    AwaitView {
        id: body

        anchors.fill: parent
        start: () => PendingSaves.setAside()

        PlainText {
            id: intro

            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: 16
            visible: list.count > 0
            text: "ระบบไม่รับบันทึกผลสอบเหล่านี้ จึงจะไม่ส่งซ้ำอีก อ่านเหตุผลแล้วลบทิ้งได้"
            wrapMode: Text.Wrap
            font: Theme.bodyMedium
            color: Theme.bodyMediumColor
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        ListView {
            id: list

            anchors.top: intro.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            clip: true
            focus: true
            spacing: 12
            topMargin: 4
            bottomMargin: 16
            keyNavigationEnabled: true
            model: body.ready ? body.result : []
            Accessible.role: Accessible.List
            Accessible.name: "ผลสอบที่บันทึกไม่ได้"

            delegate: Rectangle {
                id: card

                required property var modelData

                readonly property string titleText: modelData.testId + (modelData.title ? " · " + modelData.title : "")
                readonly property string momentText: "ทำเมื่อ " + RecordFormat.formatUnixTimestamp(modelData.keptAt)
                readonly property string reasonText: "เหตุผล: " + modelData.reason

                x: 16
                width: list.width - 32
                height: column.implicitHeight + 32
                radius: 12
                color: "white"
                border.width: 2
                border.color: "#c62828"
                Accessible.role: Accessible.Grouping
                Accessible.name: titleText

                ColumnLayout {
                    id: column

                    anchors.fill: parent
                    anchors.margins: 16
                    spacing: 4

                    PlainText {
                        Layout.fillWidth: true
                        text: card.titleText
                        elide: Text.ElideRight
                        font: Theme.titleLarge
                        color: Theme.titleLargeColor
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                    PlainText {
                        text: card.momentText
                        font: Theme.bodyMedium
                        color: "#616161"
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                    PlainText {
                        Layout.fillWidth: true
                        text: card.reasonText
                        wrapMode: Text.Wrap
                        font: Theme.bodyMedium
                        color: "#c62828"
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                    PillButton {
                        Layout.alignment: Qt.AlignRight
                        implicitWidth: 140
                        implicitHeight: 40
                        text: "ลบทิ้ง"
                        onClicked: {
                            page.chosen = card.modelData;
                            discardDialog.open();
                        }
                    }
                }
            }
        }
        PlainText {
            anchors.centerIn: parent
            visible: list.count === 0
            text: "ไม่มีผลสอบที่บันทึกไม่ได้"
            font: Theme.bodyLarge
            color: "#757575"
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }

    PromptDialog {
        id: discardDialog

        objectName: "discardSetAsideDialog"
        parent: Overlay.overlay
        title: "ยืนยันการลบผลสอบ"
        message: "ผลสอบนี้จะถูกลบออกจากเครื่องและไม่มีทางกู้คืน"
        initialFocus: keepIt
        onClosed: page.chosen = null

        footer: DialogButtonBox {
            alignment: Qt.AlignRight

            DialogAction {
                text: "ยืนยัน"
                onClicked: {
                    if (page.chosen)
                        PendingSaves.discard(page.chosen.key);
                    discardDialog.close();
                }
            }
            DialogAction {
                id: keepIt

                text: "ยกเลิก"
                onClicked: discardDialog.close()
            }
        }
    }
}

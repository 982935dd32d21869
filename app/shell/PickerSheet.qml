pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Kobalin

// A one-column list shown from the bottom of the window, with one entry chosen.
Popup {
    id: sheet

    property string title
    property var entries: []
    property int selectedIndex: 0

    signal confirmed(int index)
    signal cancelled

    objectName: "pickerSheet"
    parent: Overlay.overlay
    width: parent ? Math.min(parent.width, 640) : 0
    height: column.implicitHeight + 32
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? parent.height - height : 0
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    enter: Transition {
        NumberAnimation { property: "y"; from: sheet.parent ? sheet.parent.height : 0; duration: 200; easing.type: Easing.OutCubic }
    }
    // Dismissing the sheet counts as cancelling it; choosing "ตกลง" closes it without that.
    property bool confirming: false
    onAboutToShow: {
        confirming = false;
        list.currentIndex = selectedIndex;
    }
    onClosed: {
        if (!confirming)
            cancelled();
    }

    ColumnLayout {
        id: column

        anchors.fill: parent
        anchors.margins: 16
        spacing: 8

        PlainText {
            Layout.fillWidth: true
            text: sheet.title
            font: Theme.bodyLarge
            color: Theme.bodyLargeColor
            horizontalAlignment: Text.AlignHCenter
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        ListView {
            id: list

            Layout.fillWidth: true
            Layout.preferredHeight: contentHeight
            interactive: false
            model: sheet.entries
            keyNavigationEnabled: true
            focus: true
            delegate: ItemDelegate {
                id: entry

                required property var modelData
                required property int index

                width: ListView.view.width
                text: String(modelData)
                highlighted: ListView.isCurrentItem
                font.family: Theme.fontFamily
                font.pixelSize: 18
                Accessible.name: text
                Accessible.selected: highlighted
                // A list entry has no press action of its own in Qt 6.4: this one is its only "Press".
                Accessible.onPressAction: entry.clicked()
                onClicked: list.currentIndex = index

                contentItem: PlainText {
                    text: entry.text
                    font: entry.font
                    color: entry.enabled ? entry.Material.foreground : entry.Material.hintTextColor
                    verticalAlignment: Text.AlignVCenter
                }
            }
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight

            DialogAction {
                text: "ยกเลิก"
                onClicked: sheet.close()
            }
            DialogAction {
                objectName: "confirmPicker"
                text: "ตกลง"
                highlighted: true
                onClicked: {
                    sheet.confirming = true;
                    sheet.close();
                    sheet.confirmed(list.currentIndex);
                }
            }
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Kobalin

// A chip floating over the pages that narrows them to some of their questions ("ข้อที่ผิด", "ข้อที่ติดธง") and
// back, with how many questions it keeps.
Rectangle {
    id: chip

    property alias text: toggle.text
    property alias countText: count.text
    property alias toggleName: toggle.objectName
    property alias countName: count.objectName
    property bool checked: false
    property color accent: "#c62828"
    property color tint: "#ffebee"

    signal toggled

    width: row.implicitWidth + 12
    height: row.implicitHeight + 8
    radius: height / 2
    color: "white"
    border.width: 1
    border.color: accent

    RowLayout {
        id: row

        anchors.centerIn: parent
        spacing: 10

        PressableButton {
            id: toggle

            implicitWidth: Math.max(120, implicitContentWidth + 24)
            implicitHeight: 40
            Accessible.role: Accessible.CheckBox
            Accessible.checkable: true
            Accessible.checked: chip.checked
            Accessible.onToggleAction: clicked()
            onClicked: chip.toggled()

            background: Rectangle {
                radius: height / 2
                color: chip.checked ? chip.accent : chip.tint
                border.width: toggle.visualFocus ? 3 : 0
                border.color: "#90caf9"
            }
            contentItem: PlainText {
                text: toggle.text
                font.family: Theme.fontFamily
                font.pixelSize: 16
                font.weight: Font.DemiBold
                color: chip.checked ? "white" : chip.accent
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                Accessible.ignored: true
            }
        }
        PlainText {
            id: count

            Layout.rightMargin: 8
            font: Theme.bodyLarge
            color: chip.accent
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
}

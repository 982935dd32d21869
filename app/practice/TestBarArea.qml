import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kobalin

// The area above the pages that holds the section's bar: the test's name and the way out.
Rectangle {
    id: area

    property string title

    color: Theme.bannerColor

    RowLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 12

        ToolButton {
            objectName: "closeTestButton"
            Layout.alignment: Qt.AlignTop
            text: "ปิด"
            display: AbstractButton.IconOnly
            focusPolicy: Qt.StrongFocus
            Accessible.name: text
            onClicked: Navigation.back()
            contentItem: Text {
                text: "cancel"
                font.family: Theme.iconFontFamily
                font.pixelSize: 30
                color: "white"
                Accessible.ignored: true
            }
        }
        Text {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            Layout.topMargin: 6
            text: area.title
            font: Theme.titleMedium
            color: Theme.titleMediumColor
            elide: Text.ElideRight
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
    }
}

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kobalin

// The title bar of a screen opened on top of another: a close button that goes back one screen, then the title.
ToolBar {
    id: bar

    property string title
    signal closeRequested

    height: 56
    onCloseRequested: Navigation.back()

    background: Rectangle { color: Theme.bannerColor }

    RowLayout {
        anchors.fill: parent
        spacing: 8

        IconButton {
            objectName: "closeButton"
            Layout.leftMargin: 4
            text: "ปิด"
            glyph: "cancel"
            glyphSize: 28
            glyphColor: "white"
            ringColor: "white"
            onClicked: bar.closeRequested()
        }
        PlainText {
            Layout.fillWidth: true
            text: bar.title
            visible: text.length > 0
            font: Theme.titleMedium
            color: Theme.titleMediumColor
            elide: Text.ElideRight
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
    }
}

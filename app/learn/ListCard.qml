import QtQuick
import QtQuick.Layouts
import Kobalin

// One episode: a white card with a rounded coloured border, 130 high, holding the tinted "ep i" square and the
// episode's title.
PressableButton {
    id: card

    property string label
    property string title

    implicitHeight: 130
    text: label + " " + title
    leftPadding: 24
    rightPadding: 24

    background: Rectangle {
        x: 16
        width: parent.width - 32
        height: parent.height
        radius: 16
        color: card.down ? "#f1f8f5" : "white"
        border.width: card.visualFocus ? 4 : 2
        border.color: card.visualFocus ? Theme.bannerColor : "#4fb893"
    }

    contentItem: RowLayout {
        spacing: 24

        Rectangle {
            Layout.leftMargin: 16
            Layout.preferredWidth: 100
            Layout.preferredHeight: 100
            radius: 12
            color: "#c8efe0"

            PlainText {
                anchors.centerIn: parent
                text: card.label
                font.family: Theme.fontFamily
                font.pixelSize: 20
                font.bold: true
                color: Theme.bannerColor
                Accessible.ignored: true
            }
        }
        PlainText {
            Layout.preferredWidth: 160
            Layout.maximumHeight: 110
            text: card.title
            font.family: Theme.fontFamily
            font.pixelSize: 13
            font.bold: true
            color: "black"
            wrapMode: Text.Wrap
            elide: Text.ElideRight
            Accessible.ignored: true
        }
        Item { Layout.fillWidth: true }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kobalin

// The salmon bar under a word list: " PDF" and " Quiz" spaced evenly, or " Quiz" alone, centred.
Rectangle {
    id: bar

    property bool showsPdf: true
    signal pdfRequested
    signal quizRequested

    objectName: "wordListActionBar"
    width: parent ? parent.width : 0
    height: 80
    color: VocabPalette.salmon

    component BarAction: PressableButton {
        id: action

        property string glyph

        anchors.centerIn: parent
        implicitHeight: 56
        leftPadding: 16
        rightPadding: 16

        background: Rectangle {
            radius: 10
            color: action.down ? "#33000000" : "transparent"
            border.width: action.visualFocus ? 3 : 0
            border.color: "white"
        }
        contentItem: Row {
            spacing: 2

            PlainText {
                text: action.glyph
                font.family: Theme.iconFontFamily
                font.pixelSize: 26
                color: "white"
                anchors.verticalCenter: parent.verticalCenter
                Accessible.ignored: true
            }
            PlainText {
                text: action.text
                font.family: Theme.fontFamily
                font.pixelSize: 20
                font.bold: true
                color: "white"
                anchors.verticalCenter: parent.verticalCenter
                Accessible.ignored: true
            }
        }
    }

    // Each action sits centred in an equal share of the bar.
    RowLayout {
        anchors.fill: parent
        spacing: 0

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: bar.showsPdf

            BarAction {
                objectName: "pdfAction"
                text: " PDF"
                glyph: "download"
                onClicked: bar.pdfRequested()
            }
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            BarAction {
                objectName: "quizAction"
                text: " Quiz"
                glyph: "play_arrow"
                onClicked: bar.quizRequested()
            }
        }
    }
}

import QtQuick
import Kobalin

// One entry's card: the Thai translation, then the part of speech, the synonyms and an example.
Rectangle {
    id: cell

    property var entry: ({})

    implicitHeight: lines.implicitHeight + 32
    radius: 20
    color: "white"
    border.width: 2
    border.color: VocabPalette.darkGreen

    component DetailLine: PlainText {
        width: parent.width
        font.family: Theme.fontFamily
        font.pixelSize: 15
        color: "black"
        wrapMode: Text.Wrap
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    Column {
        id: lines

        x: 16
        y: 16
        width: parent.width - 32
        spacing: 6

        PlainText {
            objectName: "translation"
            width: parent.width
            text: cell.entry.translation
            font.family: Theme.fontFamily
            font.pixelSize: 20
            font.bold: true
            color: "black"
            wrapMode: Text.Wrap
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        DetailLine {
            text: "part of speech : " + cell.entry.pos
        }
        DetailLine {
            text: "synonym : " + cell.entry.synonym
        }
        DetailLine {
            text: "example : " + cell.entry.example
        }
    }
}

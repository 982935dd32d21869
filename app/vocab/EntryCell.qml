import QtQuick
import Kobalin

// The headword block of the first entry: the headword, then "pronunciation | transcription | ", then a divider.
Column {
    id: cell

    property var entry: ({})

    spacing: 4

    PlainText {
        objectName: "headword"
        width: parent.width
        text: cell.entry.entry
        font.family: Theme.fontFamily
        font.pixelSize: 40
        font.bold: true
        color: "black"
        wrapMode: Text.Wrap
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
    PlainText {
        objectName: "pronunciationLine"
        width: parent.width
        text: cell.entry.pronunciation + " | " + cell.entry.ipa + " | "
        font.family: Theme.fontFamily
        font.pixelSize: 15
        font.bold: true
        color: "black"
        wrapMode: Text.Wrap
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    Rectangle {
        width: parent.width
        height: 1
        color: "#bdbdbd"
    }
}

import QtQuick
import Kobalin

// The full-window panel of a passage's words: a close button at the top right, the filter, then the rows.
Rectangle {
    id: panel

    property var words: []

    color: "white"

    IconButton {
        id: close

        objectName: "closeButton"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 8
        text: "ปิด"
        glyph: "cancel"
        glyphSize: 30
        onClicked: Navigation.back()
    }

    WordFilterField {
        id: filter

        objectName: "wordFilter"
        anchors.top: close.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        visible: panel.words.length > 0
    }

    WordListView {
        anchors.top: filter.bottom
        anchors.topMargin: 8
        anchors.left: parent.left
        anchors.right: parent.right
        height: panel.height * 0.85 - filter.height
        words: VocabWords.filterWords(panel.words, filter.text)
        focus: true
    }
}

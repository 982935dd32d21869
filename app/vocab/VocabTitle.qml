import QtQuick
import QtQuick.Controls
import Kobalin

// A collection's catalogue of word lists, fetched from `path` each time the screen is built.
Page {
    id: page

    required property string path

    function readJson() {
        return WebVocab.vocabTitles(path);
    }

    objectName: "vocabTitle"
    background: Rectangle { color: VocabPalette.pageBackground }
    header: ScreenTitleBar { title: page.title }

    AwaitView {
        id: catalogue

        anchors.fill: parent
        start: page.readJson

        VocabListDetailTwo {
            anchors.fill: parent
            lists: catalogue.ready ? catalogue.result : []
            focus: true
        }
    }
}

import QtQuick
import QtQuick.Controls
import Kobalin

// The vocabulary area: the three collections of words.
Page {
    objectName: "webVocabScreen"
    background: Rectangle { color: VocabPalette.pageBackground }
    header: ScreenTitleBar { title: "คำศัพท์จากข้อสอบ" }

    WebVocabBody {
        anchors.fill: parent
    }
}

import QtQuick
import QtQuick.Controls
import Kobalin

// The per-part breakdown of the score list in the store, for the section in use.
Page {
    id: page

    background: Rectangle { color: Theme.pageColor }
    header: ScreenTitleBar {}

    Loader {
        anchors.fill: parent
        sourceComponent: TestAndQuizProvider.testPart === TestPart.TestPart.reading ? reading : listening
    }
    Component {
        id: reading

        ShowReadingScoreEachPart {}
    }
    Component {
        id: listening

        ShowListeningScoreEachPart {}
    }
}

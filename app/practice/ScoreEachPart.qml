import QtQuick
import QtQuick.Controls
import Kobalin

// The per-part breakdown of an attempt's score list, for its section: the submitted attempt's, or the current
// attempt's (a past record's scores, from the records screen).
Page {
    id: page

    property Attempt attempt: TestAndQuizProvider.attempt

    background: Rectangle { color: Theme.pageColor }
    header: ScreenTitleBar {}

    // The section's breakdown, made once for the attempt given.
    Loader {
        anchors.fill: parent
        Component.onCompleted: setSource(page.attempt.testPart === TestPart.TestPart.reading
                                         ? "ShowReadingScoreEachPart.qml" : "ShowListeningScoreEachPart.qml",
                                         { attempt: page.attempt })
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kobalin

// The Listening breakdown: one cell for each of Parts 1–4, counted once when the breakdown is created.
ListView {
    id: list

    required property Attempt attempt
    readonly property var parts: attempt.partBreakdown()

    model: parts
    spacing: 12
    topMargin: 16
    bottomMargin: 16
    clip: true
    ScrollBar.vertical: ScrollBar {}
    Accessible.role: Accessible.List
    Accessible.name: "Parts"

    delegate: ResultDetailCell {
        required property var modelData

        width: ListView.view.width
        correct: modelData.correct
        total: modelData.total
        caption: modelData.caption
    }
}

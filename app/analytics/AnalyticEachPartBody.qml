pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kobalin

// The seven part cells of the analytics, Parts 1-7 in order, from the averages of the last run.
ListView {
    id: list

    model: AnalyticProvider.partResults()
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

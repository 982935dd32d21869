pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes
import Kobalin

// How many review cards fall due: today (overdue ones included), tomorrow and in the next seven days, as three
// bars to one scale, each with its caption and number.
Item {
    id: chart

    property int today: 0
    property int tomorrow: 0
    property int nextSevenDays: 0

    readonly property var bars: [
        { caption: "วันนี้", count: today, colour: "#c62828" },
        { caption: "พรุ่งนี้", count: tomorrow, colour: "#ef8c00" },
        { caption: "7 วันข้างหน้า", count: nextSevenDays, colour: Theme.bannerColor }
    ]
    readonly property int highest: Math.max(1, today, tomorrow, nextSevenDays)
    readonly property real captionHeight: 28
    readonly property real plotHeight: Math.max(0, height - captionHeight - 24)

    implicitHeight: 150
    implicitWidth: 420
    Accessible.role: Accessible.Grouping
    Accessible.name: "การ์ดที่จะถึงกำหนด"

    // The base line under the bars.
    Shape {
        anchors.fill: parent

        ShapePath {
            strokeColor: "#90a4ae"
            strokeWidth: 1
            startX: 0
            startY: chart.plotHeight + 24
            PathLine { x: chart.width; y: chart.plotHeight + 24 }
        }
    }

    Row {
        anchors.fill: parent

        Repeater {
            model: chart.bars

            Item {
                id: column

                required property var modelData

                readonly property real barHeight: chart.plotHeight * modelData.count / chart.highest
                readonly property real barWidth: Math.min(64, width * 0.5)

                width: chart.width / 3
                height: chart.height

                Shape {
                    anchors.fill: parent

                    ShapePath {
                        strokeWidth: 0
                        strokeColor: "transparent"
                        fillColor: column.modelData.colour
                        startX: (column.width - column.barWidth) / 2
                        startY: chart.plotHeight + 24
                        PathLine { x: (column.width - column.barWidth) / 2; y: chart.plotHeight + 24 - column.barHeight }
                        PathLine { x: (column.width + column.barWidth) / 2; y: chart.plotHeight + 24 - column.barHeight }
                        PathLine { x: (column.width + column.barWidth) / 2; y: chart.plotHeight + 24 }
                    }
                }
                PlainText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    height: chart.captionHeight
                    text: column.modelData.caption + ": " + column.modelData.count
                    font: Theme.bodyMedium
                    color: Theme.bodyMediumColor
                    verticalAlignment: Text.AlignVCenter
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Shapes
import Kobalin

// The converted section score of every dated attempt over time: Listening and Reading as two lines on a time axis,
// scores 0-495 upward. A point shows its date, test and score while hovered or focused (Tab reaches every point,
// oldest first). Without attempts it says so.
Item {
    id: chart

    // [{section, time (ms since the epoch), when, testId, correct, score}], oldest first
    property var points: []

    readonly property real leftMargin: 52
    readonly property real rightMargin: 24
    readonly property real topMargin: 40
    readonly property real bottomMargin: 36
    readonly property real inset: 24 // keeps the first and last points off the plot's edges
    readonly property real plotWidth: Math.max(0, width - leftMargin - rightMargin)
    readonly property real plotHeight: Math.max(0, height - topMargin - bottomMargin)
    readonly property real firstTime: points.length > 0 ? points[0].time : 0
    readonly property real lastTime: points.length > 0 ? points[points.length - 1].time : 0
    readonly property var scoreTicks: [0, 100, 200, 300, 400, 495]
    // Up to five evenly spaced labels under the plot, [{time, text}]: dates alone when the attempts span days, else
    // the time of day too; a label that would repeat the one before it is left out.
    readonly property var timeTicks: {
        if (points.length === 0)
            return [];
        const format = lastTime - firstTime >= 2 * 24 * 3600 * 1000 ? "d MMM yyyy" : "d MMM HH:mm";
        const count = lastTime === firstTime ? 1 : Math.max(2, Math.min(5, Math.floor(plotWidth / 170)));
        const ticks = [];
        for (let i = 0; i < count; ++i) {
            const time = count === 1 ? firstTime : firstTime + (lastTime - firstTime) * i / (count - 1);
            const text = Qt.formatDateTime(new Date(time), format);
            if (ticks.length === 0 || ticks[ticks.length - 1].text !== text)
                ticks.push({ time: time, text: text });
        }
        return ticks;
    }
    readonly property color listeningColor: "#e07a1f"
    readonly property color readingColor: Theme.bannerColor

    function xOf(time: real): real {
        if (lastTime === firstTime)
            return leftMargin + plotWidth / 2;
        return leftMargin + inset + (time - firstTime) / (lastTime - firstTime) * (plotWidth - 2 * inset);
    }
    function yOf(score: real): real {
        return topMargin + plotHeight * (1 - score / 495);
    }
    function colourOf(section: string): color {
        return section === "Listening" ? listeningColor : readingColor;
    }
    function lineOf(section: string): var {
        return points.filter(point => point.section === section).map(point => Qt.point(xOf(point.time),
                                                                                          yOf(point.score)));
    }

    Accessible.role: Accessible.Chart
    Accessible.name: "แนวโน้มคะแนน"

    Text {
        objectName: "noHistory"
        anchors.centerIn: parent
        visible: chart.points.length === 0
        text: "ยังไม่มีประวัติการทำข้อสอบ"
        font: Theme.labelSmall
        color: "#555555"
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    Item {
        id: plot

        anchors.fill: parent
        visible: chart.points.length > 0

        Row {
            anchors.right: parent.right
            anchors.rightMargin: chart.rightMargin
            spacing: 20

            Repeater {
                model: ["Listening", "Reading"]

                Row {
                    id: legendEntry

                    required property string modelData

                    spacing: 6
                    Accessible.role: Accessible.StaticText
                    Accessible.name: modelData

                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 14
                        height: 14
                        radius: 7
                        color: chart.colourOf(legendEntry.modelData)
                    }
                    PlainText {
                        text: legendEntry.modelData
                        font: Theme.bodyMedium
                        color: Theme.bodyMediumColor
                        Accessible.ignored: true
                    }
                }
            }
        }

        Repeater {
            model: chart.scoreTicks

            Item {
                id: scoreTick

                required property int modelData

                Rectangle {
                    x: chart.leftMargin
                    y: chart.yOf(scoreTick.modelData)
                    width: chart.plotWidth
                    height: 1
                    color: scoreTick.modelData === 0 ? "#9e9e9e" : "#e6e6e6"
                }
                PlainText {
                    x: 0
                    width: chart.leftMargin - 8
                    y: chart.yOf(scoreTick.modelData) - height / 2
                    horizontalAlignment: Text.AlignRight
                    text: scoreTick.modelData
                    font: Theme.bodyMedium
                    color: "#616161"
                    Accessible.ignored: true
                }
            }
        }

        Repeater {
            model: chart.timeTicks

            PlainText {
                required property var modelData

                x: Math.max(0, Math.min(chart.width - width, chart.xOf(modelData.time) - width / 2))
                y: chart.topMargin + chart.plotHeight + 8
                text: modelData.text
                font: Theme.bodyMedium
                color: "#616161"
                Accessible.ignored: true
            }
        }

        Shape {
            anchors.fill: parent
            layer.enabled: true
            layer.samples: 4

            ShapePath {
                strokeColor: chart.listeningColor
                strokeWidth: 3
                fillColor: "transparent"
                joinStyle: ShapePath.RoundJoin
                PathPolyline {
                    path: chart.lineOf("Listening")
                }
            }
            ShapePath {
                strokeColor: chart.readingColor
                strokeWidth: 3
                fillColor: "transparent"
                joinStyle: ShapePath.RoundJoin
                PathPolyline {
                    path: chart.lineOf("Reading")
                }
            }
        }

        Repeater {
            model: chart.points

            Item {
                id: marker

                required property var modelData

                readonly property bool showing: hover.hovered || activeFocus
                // What the point's tip shows, line by line; a screen reader reads the same lines.
                readonly property var details: [modelData.when, modelData.testId,
                                                modelData.section + " " + modelData.score + " / 495"]

                objectName: "trendPoint"
                x: chart.xOf(modelData.time) - width / 2
                y: chart.yOf(modelData.score) - height / 2
                width: 24
                height: 24
                activeFocusOnTab: true
                Accessible.role: Accessible.ListItem
                Accessible.name: details.join(", ")
                // A tap or a screen reader's press takes the keyboard, which shows the tip (where no pointer hovers).
                Accessible.onPressAction: marker.forceActiveFocus()

                PlainToolTip {
                    objectName: "pointTip"
                    visible: marker.showing
                    delay: 0
                    text: marker.details.join("\n")
                }
                HoverHandler {
                    id: hover
                }
                TapHandler {
                    onTapped: marker.forceActiveFocus()
                }
                Rectangle {
                    anchors.centerIn: parent
                    width: marker.showing ? 16 : 12
                    height: width
                    radius: width / 2
                    color: chart.colourOf(marker.modelData.section)
                    border.color: "white"
                    border.width: 2
                }
                Rectangle {
                    anchors.fill: parent
                    visible: marker.activeFocus
                    radius: width / 2
                    color: "transparent"
                    border.color: "#90caf9"
                    border.width: 3
                }
            }
        }
    }
}

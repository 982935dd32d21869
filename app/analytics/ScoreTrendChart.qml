pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Shapes
import Kobalin

// The converted section score of every dated attempt over time: Listening and Reading as two lines on a time axis,
// scores 0-495 upward, each with a dashed line of its moving average. However many the attempts, the chart draws
// four paths thinned to one corner per pixel column (ScoreTrend) and one marker: the attempt under the pointer, or
// the trend cursor's. The cursor takes the keyboard (Tab): the arrow keys step from attempt to attempt, Home and
// End go to the oldest and the newest, Page Up and Page Down a tenth of the way; it reads the attempt it is on.
// Without attempts it says so.
Item {
    id: chart

    // [{section, time (ms since the epoch), when, testId, correct, score}], oldest first
    property alias points: trend.points

    readonly property real leftMargin: 52
    readonly property real rightMargin: 24
    readonly property real topMargin: 40
    readonly property real bottomMargin: 36
    readonly property real inset: 24 // keeps the first and last points off the plot's edges
    readonly property real plotWidth: Math.max(0, width - leftMargin - rightMargin)
    readonly property real plotHeight: Math.max(0, height - topMargin - bottomMargin)
    readonly property real firstTime: trend.firstTime
    readonly property real lastTime: trend.lastTime
    readonly property var scoreTicks: [0, 100, 200, 300, 400, 495]
    // Up to five evenly spaced labels under the plot, [{time, text}]: dates alone when the attempts span days, else
    // the time of day too; a label that would repeat the one before it is left out.
    readonly property var timeTicks: {
        if (trend.count === 0)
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
    // The attempt the marker and its tip show: the one under the pointer, else the cursor's while it has the
    // keyboard; -1 for none.
    readonly property int shownIndex: hover.index >= 0 ? hover.index : cursor.activeFocus ? cursor.index : -1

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
    // What an attempt's tip shows, line by line; the cursor reads the same lines.
    function detailsOf(index: int): var {
        const point = trend.pointAt(index);
        return [point.when, point.testId, point.section + " " + point.score + " / 495"];
    }

    onShownIndexChanged: marker.place()

    ScoreTrend {
        id: trend

        // The marker and the cursor follow their attempts when the plot's size or the attempts change.
        onLayoutChanged: {
            marker.place();
            cursor.place();
        }

        objectName: "trendLayout"
        areaX: chart.leftMargin + chart.inset
        areaY: chart.topMargin
        areaWidth: Math.max(0, chart.plotWidth - 2 * chart.inset)
        areaHeight: chart.plotHeight
    }

    Accessible.role: Accessible.Chart
    Accessible.name: "แนวโน้มคะแนน"

    Text {
        objectName: "noHistory"
        anchors.centerIn: parent
        visible: trend.count === 0
        text: "ยังไม่มีประวัติการทำข้อสอบ"
        font: Theme.labelSmall
        color: "#555555"
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    Item {
        id: plot

        anchors.fill: parent
        visible: trend.count > 0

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
            PlainText {
                text: "เส้นประ: ค่าเฉลี่ย " + trend.averageWindow + " ครั้งล่าสุด"
                font: Theme.bodyMedium
                color: "#616161"
                Accessible.role: Accessible.StaticText
                Accessible.name: text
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

            component Line: ShapePath {
                property alias path: polyline.path

                strokeWidth: 3
                fillColor: "transparent"
                joinStyle: ShapePath.RoundJoin

                PathPolyline {
                    id: polyline
                }
            }
            component AverageLine: Line {
                strokeWidth: 2
                strokeStyle: ShapePath.DashLine
                dashPattern: [3, 2]
            }

            AverageLine {
                strokeColor: chart.listeningColor
                path: trend.listeningAverage
            }
            AverageLine {
                strokeColor: chart.readingColor
                path: trend.readingAverage
            }
            Line {
                strokeColor: chart.listeningColor
                path: trend.listeningLine
            }
            Line {
                strokeColor: chart.readingColor
                path: trend.readingLine
            }
        }

        // The attempt under the pointer; a tap moves the cursor there.
        HoverHandler {
            id: hover

            property int index: hovered ? trend.indexAt(point.position.x, point.position.y, 12) : -1
        }
        TapHandler {
            onTapped: eventPoint => {
                const index = trend.indexAt(eventPoint.position.x, eventPoint.position.y, 12);
                if (index >= 0)
                    cursor.index = index;
                cursor.forceActiveFocus();
            }
        }

        // The keyboard's way through the attempts: one item whatever their number, reading the attempt it is on.
        Item {
            id: cursor

            // Starts at the newest attempt.
            property int index: trend.count - 1
            // Set by place(), not bound: it follows both the index and the layout.
            property point position

            function place() {
                position = trend.positionOf(index);
            }
            function step(by: int) {
                index = Math.max(0, Math.min(trend.count - 1, index + by));
            }

            objectName: "trendCursor"
            onIndexChanged: place()
            x: position.x - width / 2
            y: position.y - height / 2
            width: 24
            height: 24
            visible: trend.count > 0
            activeFocusOnTab: true
            Accessible.role: Accessible.ListItem
            Accessible.name: trend.count > 0 ? chart.detailsOf(index).join(", ") : ""
            Accessible.description: "ลูกศรซ้ายหรือขวาเลื่อนไปครั้งก่อนหรือครั้งถัดไป"
            Accessible.onPressAction: cursor.forceActiveFocus()
            Keys.onLeftPressed: step(-1)
            Keys.onRightPressed: step(1)
            Keys.onDownPressed: step(-1)
            Keys.onUpPressed: step(1)
            Keys.onPressed: event => {
                const page = Math.max(1, Math.round(trend.count / 10));
                if (event.key === Qt.Key_Home)
                    index = 0;
                else if (event.key === Qt.Key_End)
                    index = trend.count - 1;
                else if (event.key === Qt.Key_PageUp)
                    step(-page);
                else if (event.key === Qt.Key_PageDown)
                    step(page);
                else
                    return;
                event.accepted = true;
            }
            // Keeps the index inside the attempts when they change.
            Connections {
                target: trend

                function onPointsChanged() {
                    cursor.index = -1; // the newest attempt may have the same index as before
                    cursor.index = trend.count - 1;
                }
            }

            Rectangle {
                anchors.fill: parent
                visible: cursor.activeFocus
                radius: width / 2
                color: "transparent"
                border.color: "#90caf9"
                border.width: 3
            }
        }

        Item {
            id: marker

            // Set by place(), not bound: it follows both the attempt shown and the layout.
            property point position

            function place() {
                position = trend.positionOf(chart.shownIndex);
            }

            objectName: "trendMarker"
            x: position.x - width / 2
            y: position.y - height / 2
            width: 24
            height: 24
            visible: chart.shownIndex >= 0

            PlainToolTip {
                objectName: "pointTip"
                visible: marker.visible
                delay: 0
                text: marker.visible ? chart.detailsOf(chart.shownIndex).join("\n") : ""
            }
            Rectangle {
                anchors.centerIn: parent
                width: 16
                height: width
                radius: width / 2
                color: chart.colourOf(trend.pointAt(chart.shownIndex).section ?? "")
                border.color: "white"
                border.width: 2
            }
        }
    }
}

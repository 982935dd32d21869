import QtQuick
import QtQuick.Layouts
import QtQuick.Shapes
import Kobalin

// One part's result: a ring of the share answered correctly, the count out of the total, the caption and the
// whole-number percentage.
Item {
    id: cell

    property int correct
    property int total
    property string caption

    readonly property real share: total > 0 ? correct / total * 100 : 0
    readonly property int percent: PracticeFormat.accuracyPercent(correct, total)

    implicitHeight: 150
    Accessible.role: Accessible.StaticText
    Accessible.name: caption + " " + correct + "/" + total

    Rectangle {
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        radius: 10
        color: "white"
        border.color: "#e0e0e0"

        RowLayout {
            anchors.fill: parent
            spacing: 0

            Item {
                Layout.preferredWidth: cell.width * 0.35
                Layout.fillHeight: true

                Shape {
                    id: ring

                    anchors.centerIn: parent
                    width: 110
                    height: 110
                    Accessible.role: Accessible.ProgressBar
                    Accessible.name: cell.percent + " %"

                    ShapePath {
                        strokeColor: "#e3e8ef"
                        strokeWidth: 10
                        fillColor: "transparent"
                        PathAngleArc {
                            centerX: 55
                            centerY: 55
                            radiusX: 50
                            radiusY: 50
                            startAngle: 0
                            sweepAngle: 360
                        }
                    }
                    ShapePath {
                        strokeColor: Theme.bannerColor
                        strokeWidth: 10
                        fillColor: "transparent"
                        capStyle: ShapePath.RoundCap
                        PathAngleArc {
                            centerX: 55
                            centerY: 55
                            radiusX: 50
                            radiusY: 50
                            startAngle: -90
                            sweepAngle: 3.6 * cell.share
                        }
                    }
                }
            }
            Column {
                Layout.preferredWidth: cell.width * 0.55
                Layout.alignment: Qt.AlignVCenter
                spacing: 4

                PlainText {
                    objectName: "countText"
                    text: cell.correct + "/" + cell.total
                    font.family: Theme.fontFamily
                    font.pixelSize: 30
                    font.weight: Font.Bold
                    color: "black"
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                PlainText {
                    text: cell.caption
                    font: Theme.labelSmall
                    color: Theme.labelSmallColor
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                PlainText {
                    objectName: "percentText"
                    text: cell.percent + "  % Accuracy Percentage"
                    font: Theme.bodyMedium
                    color: "#424242"
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }
        }
    }
}

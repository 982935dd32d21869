pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import QtQuick.Layouts
import Kobalin

// The score analytics, fetched afresh each time the view is built: a 60 × 60 ring while the records load, then
// the card of scores and averages, the way to the part results, the score trend and the export of the history;
// or "No Record Data" with "ลองอีกครั้ง" when the records cannot be summed up. While the view is shown, the store
// brings in each test the service confirms saved: the figures change in place.
Item {
    id: view

    objectName: "scoreAnalytics"
    // The figures of a completed run are shown; a run still on its way after a failure shows the ring again.
    readonly property bool busy: AnalyticProvider.loading && (!AnalyticProvider.loaded || AnalyticProvider.error !== "")
    readonly property bool ready: AnalyticProvider.loaded && !busy
    readonly property bool failed: ready && AnalyticProvider.error !== ""

    Component.onCompleted: AnalyticProvider.open(view)

    // One figure of the card: the value above its label.
    component Figure: ColumnLayout {
        id: figure

        property string value
        property string label

        // Three figures a row, in equal columns.
        Layout.fillWidth: true
        Layout.preferredWidth: parent ? parent.width / 3 : 0
        spacing: 0

        PlainText {
            Layout.alignment: Qt.AlignHCenter
            objectName: figure.objectName + "Value"
            text: figure.value
            font.family: Theme.fontFamily
            font.pixelSize: 26
            font.weight: Font.Bold
            color: Theme.bannerColor
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        PlainText {
            Layout.alignment: Qt.AlignHCenter
            text: figure.label
            font: Theme.bodyMedium
            color: "#555555"
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }

    BusyIndicator {
        anchors.centerIn: parent
        width: 60
        height: 60
        running: view.busy
        visible: running
        Accessible.name: "Loading"
    }

    ColumnLayout {
        anchors.centerIn: parent
        visible: view.failed
        spacing: 16

        Text {
            objectName: "noRecordData"
            Layout.alignment: Qt.AlignHCenter
            text: "No Record Data"
            font: Theme.bodyLarge
            color: Theme.bodyLargeColor
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        PillButton {
            objectName: "analyticsRetryButton"
            Layout.alignment: Qt.AlignHCenter
            text: "ลองอีกครั้ง"
            onClicked: AnalyticProvider.reload()
        }
    }

    Flickable {
        id: scroller

        anchors.fill: parent
        visible: view.ready && !view.failed
        contentHeight: column.implicitHeight + 32
        clip: true
        ScrollBar.vertical: ScrollBar {}

        // Tab reaches the export button and the trend's points: the view scrolls to show them.
        KeepFocusInView {
            flickable: scroller
        }

        ColumnLayout {
            id: column

            width: Math.min(scroller.width - 32, 1000)
            x: (scroller.width - width) / 2
            spacing: 12

            Rectangle {
                objectName: "scoreCard"
                Layout.fillWidth: true
                implicitHeight: figures.implicitHeight + 32
                radius: 16
                color: "white"
                border.color: "#e0e0e0"

                GridLayout {
                    id: figures

                    anchors.fill: parent
                    anchors.margins: 16
                    columns: 3
                    rowSpacing: 12

                    Figure {
                        objectName: "totalScore"
                        value: (AnalyticProvider.readingScore + AnalyticProvider.listeningScore) + " /990"
                        label: "Total Score"
                    }
                    Figure {
                        objectName: "listeningScore"
                        value: AnalyticProvider.listeningScore + " / 495"
                        label: "Listening Score"
                    }
                    Figure {
                        objectName: "readingScore"
                        value: AnalyticProvider.readingScore + " / 495"
                        label: "Reading Score"
                    }
                    Figure {
                        objectName: "listeningAccuracy"
                        value: AnalyticProvider.listeningAverageCorrect + " %"
                        label: "Listening Accuracy Percentage"
                    }
                    Figure {
                        objectName: "readingAccuracy"
                        value: AnalyticProvider.readingAverageCorrect + " %"
                        label: "Reading Accuracy Percentage"
                    }
                    Figure {
                        objectName: "testDone"
                        value: String(AnalyticProvider.readingCorrectCounts.length
                                      + AnalyticProvider.listeningCorrectCounts.length)
                        label: "Test Done"
                    }
                }
            }

            PillButton {
                objectName: "partScoresButton"
                Layout.alignment: Qt.AlignHCenter
                text: "ดูคะแนนแต่ละพาร์ท"
                onClicked: Navigation.push(Qt.resolvedUrl("AnalyticEachPartScreen.qml"))
            }

            Rectangle {
                objectName: "trendCard"
                Layout.fillWidth: true
                implicitHeight: trendColumn.implicitHeight + 32
                radius: 16
                color: "white"
                border.color: "#e0e0e0"

                ColumnLayout {
                    id: trendColumn

                    anchors.fill: parent
                    anchors.margins: 16
                    spacing: 4

                    RowLayout {
                        Layout.fillWidth: true

                        Text {
                            Layout.fillWidth: true
                            text: "แนวโน้มคะแนน"
                            font: Theme.labelMedium
                            color: Theme.labelMediumColor
                            Accessible.role: Accessible.Heading
                            Accessible.name: text
                        }
                        PillButton {
                            objectName: "exportButton"
                            implicitWidth: 180
                            implicitHeight: 44
                            text: "ส่งออก CSV"
                            enabled: AnalyticProvider.attemptCount > 0
                            onClicked: {
                                saveDialog.selectedFile = AnalyticProvider.suggestedExportFile();
                                saveDialog.open();
                            }
                        }
                    }

                    ScoreTrendChart {
                        objectName: "scoreTrend"
                        Layout.fillWidth: true
                        Layout.preferredHeight: 280
                        points: AnalyticProvider.trendPoints
                    }
                }
            }
        }
    }

    FileDialog {
        id: saveDialog

        objectName: "saveDialog"
        title: "ส่งออก CSV"
        fileMode: FileDialog.SaveFile
        acceptLabel: "บันทึก"
        rejectLabel: "ยกเลิก"
        defaultSuffix: "csv"
        nameFilters: ["CSV (*.csv)"]
        onAccepted: {
            const failure = AnalyticProvider.exportHistory(selectedFile);
            Snack.show(view, failure === "" ? "บันทึกไฟล์ CSV แล้ว" : "บันทึกไฟล์ CSV ไม่สำเร็จ: " + failure);
        }
    }
}

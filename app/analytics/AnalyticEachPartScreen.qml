import QtQuick
import QtQuick.Controls
import Kobalin

// The average result per TOEIC part over every saved test attempt.
Page {
    objectName: "analyticEachPartScreen"
    background: Rectangle { color: Theme.pageColor }
    header: ScreenTitleBar {
        title: "คะแนนแต่ละพาร์ท"
    }

    AnalyticEachPartBody {
        objectName: "analyticEachPartBody"
        anchors.fill: parent
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kobalin

// The four grades of a revealed card, worst to best, each with its key: "ลืม" (1), "ยาก" (2), "ได้" (3), "ง่าย" (4).
RowLayout {
    id: bar

    signal graded(int grade)

    spacing: 12

    Repeater {
        model: ["ลืม", "ยาก", "ได้", "ง่าย"]

        PillButton {
            required property string modelData
            required property int index

            objectName: "grade" + (index + 1)
            Layout.fillWidth: true
            implicitWidth: 120
            text: modelData
            onClicked: bar.graded(index + 1)
        }
    }
}

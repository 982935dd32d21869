pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Kobalin

// The four grades of a revealed card, worst to best, each with its key: "ลืม" (1), "ยาก" (2), "ได้" (3), "ง่าย" (4).
RowLayout {
    id: bar

    // The grades' names, grade 1 first.
    readonly property var names: ["ลืม", "ยาก", "ได้", "ง่าย"]

    signal graded(int grade)

    spacing: 12

    Repeater {
        model: bar.names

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

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kobalin

// A course: its title bar, a spinner while the course request runs, then the episode list; "ไม่พบคอร์สเรียน" with
// a way back when the request yields no course.
Page {
    id: page

    required property string screenTitle

    objectName: "courseScreen"
    background: Rectangle { color: Theme.pageColor }
    header: ScreenTitleBar { title: page.screenTitle }

    AwaitView {
        id: view

        anchors.fill: parent
        start: () => GetCourse.fetch(page.screenTitle)

        readonly property bool empty: ready && !(result && result.length > 0)

        CourseDetailTwo {
            anchors.fill: parent
            visible: !view.empty
            rows: visible && view.ready ? view.result : []
        }

        ColumnLayout {
            anchors.centerIn: parent
            visible: view.empty
            spacing: 16

            ErrorIcon { Layout.alignment: Qt.AlignHCenter }
            Text {
                objectName: "noCourseText"
                Layout.alignment: Qt.AlignHCenter
                text: "ไม่พบคอร์สเรียน"
                font: Theme.bodyLarge
                color: Theme.bodyLargeColor
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            PillButton {
                objectName: "backButton"
                Layout.alignment: Qt.AlignHCenter
                implicitWidth: 200
                text: "กลับ"
                onClicked: Navigation.back()
            }
        }
    }
}

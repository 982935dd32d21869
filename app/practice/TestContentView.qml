import QtQuick
import QtQuick.Layouts
import Kobalin

// A test's pages as their request ends: the question pager, or, when the request failed or gave no page,
// "โหลดข้อสอบไม่สำเร็จ" with the failure and "ลองอีกครั้ง", which asks again. `start` gives {sections, failure}.
AwaitView {
    id: view

    // The attempt the pages record the choices in.
    required property Attempt attempt
    // Questions are on screen: only then can the attempt be timed or submitted.
    readonly property bool shown: ready && !!result && result.failure === ""
    readonly property bool failed: ready && !shown
    // The pages once they are on screen.
    readonly property var sections: shown ? result.sections : []

    TestPageView {
        anchors.fill: parent
        attempt: view.attempt
        visible: view.shown
        sections: view.sections
    }

    ColumnLayout {
        objectName: "loadFailure"
        anchors.centerIn: parent
        width: Math.min(parent.width - 40, 640)
        visible: view.failed
        spacing: 16

        ErrorIcon { Layout.alignment: Qt.AlignHCenter }
        Text {
            Layout.fillWidth: true
            text: "โหลดข้อสอบไม่สำเร็จ"
            font: Theme.bodyLarge
            color: Theme.bodyLargeColor
            horizontalAlignment: Text.AlignHCenter
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        PlainText {
            objectName: "loadFailureReason"
            Layout.fillWidth: true
            text: view.failed && view.result ? String(view.result.failure) : ""
            font: Theme.bodyMedium
            color: "#616161"
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        PillButton {
            objectName: "retryButton"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 8
            text: "ลองอีกครั้ง"
            onClicked: view.run()
        }
    }
}

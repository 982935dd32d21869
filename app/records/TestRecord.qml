import QtQuick
import QtQuick.Controls
import Kobalin

// The records screen of one test ("บันทึกคำตอบ"): a spinner while the kept saves are sent again and the records
// are fetched, then the list ("ยังไม่มีบันทึกคำตอบ" when the test has none). It fetches again whenever the record store announces a change or a kept save
// goes or comes.
Page {
    id: page

    // The test, as the catalogue gave it (its rcOrLCID is the part its records are filed under).
    required property var test

    background: Rectangle { color: Theme.pageColor }
    header: ScreenTitleBar { title: "บันทึกคำตอบ" }

    Connections {
        target: RecordAnswerProvider
        function onChanged() {
            body.run();
        }
    }
    Connections {
        target: PendingSaves
        function onChanged() {
            body.run();
        }
    }

    AwaitView {
        id: body

        anchors.fill: parent
        start: () => RecordAnswerProvider.fetchRecords(page.test.rcOrLCID, PendingSaves)

        TestRecordCollectionView {
            id: recordList

            anchors.fill: parent
            focus: true
            test: page.test
            records: body.ready ? body.result : []
        }
        Text {
            anchors.centerIn: parent
            visible: recordList.count === 0
            text: "ยังไม่มีบันทึกคำตอบ"
            font: Theme.bodyLarge
            color: "#757575"
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
}

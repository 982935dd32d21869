import QtQuick
import QtQuick.Controls
import Kobalin

// The records screen of one test ("บันทึกคำตอบ"): a spinner while the kept saves are sent again and the records
// are fetched, then the list ("ยังไม่มีบันทึกคำตอบ" when the test has none), or "โหลดบันทึกคำตอบไม่สำเร็จ" with
// "ลองอีกครั้ง". The record store keeps the list: it fetches it when the screen opens and, while the screen is
// here, again once the service confirms a save of this test.
Page {
    id: page

    // The test, as the catalogue gave it (its rcOrLCID is the part its records are filed under).
    required property var test

    background: Rectangle { color: Theme.pageColor }
    header: ScreenTitleBar { title: "บันทึกคำตอบ" }
    Component.onCompleted: RecordAnswerProvider.openRecords(page.test.rcOrLCID, page)

    TestRecordCollectionView {
        id: recordList

        objectName: "recordList"
        anchors.fill: parent
        focus: true
        visible: listState.showsRows
        test: page.test
        model: RecordAnswerProvider.recordList
    }
    ListState {
        id: listState

        anchors.fill: parent
        list: RecordAnswerProvider.recordList
        emptyText: "ยังไม่มีบันทึกคำตอบ"
        failureText: "โหลดบันทึกคำตอบไม่สำเร็จ"
    }
}

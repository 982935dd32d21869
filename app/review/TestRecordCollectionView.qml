pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kobalin

// The records of a test (`model`: the record store's list, or any list of records), one card each: the section
// score, the number correct, in Reading the line against the clock, and the moment of saving (or "ยังไม่ได้บันทึก"
// for an attempt still waiting to be saved). A card, or ↑/↓ and Enter, opens the record's options: its answers on
// the question pages, its per-part scores, and deleting it (only a saved record with a usable moment can be
// deleted). The delete confirmation stays while its request runs; Escape or "ยกเลิก" leaves it and cancels the
// request.
ListView {
    id: list

    required property var test
    // The record whose options are open.
    property var chosen: null

    readonly property bool reading: TestAndQuizProvider.testPart === TestPart.TestPart.reading

    function openOptions(record) {
        chosen = record;
        optionsDialog.open();
    }
    function reviewAnswers() {
        TestAndQuizProvider.reviewRecordAnswers(chosen.lisofanswer);
        Navigation.push(testScreen);
    }
    function reviewPartScores() {
        TestAndQuizProvider.reviewRecordScores(chosen.lisofscore);
        Navigation.push(partScores);
    }
    // Deletes the chosen record, fetches the list again and leaves the screen, whatever the deletion answered.
    function deleteChosen() {
        const wait = { left: false, owner: waitOwner.createObject(list) };
        const lifetime = list.lifetime;
        list.deleteWait = wait;
        cancelDeleteButton.forceActiveFocus(Qt.TabFocusReason);
        RecordAnswerProvider.deleteRecord(list.test.rcOrLCID, String(chosen.timestamp), wait.owner).then(() => {
            if (!lifetime.alive || wait.left)
                return;
            list.endDelete(wait);
            confirmDialog.close();
            Navigation.back();
        });
    }
    // Leaves the delete under way: its request belongs to the wait's owner, which goes, so the request is aborted
    // and nothing follows from its answer.
    function cancelDelete() {
        const wait = list.deleteWait;
        if (wait)
            list.endDelete(wait);
        confirmDialog.close();
    }
    function endDelete(wait) {
        wait.left = true;
        wait.owner.destroy();
        if (list.deleteWait === wait)
            list.deleteWait = null;
    }
    // The delete under way: { owner, left }, `left` true once it is over or the learner left it.
    property var deleteWait: null
    readonly property bool deleting: deleteWait !== null
    readonly property var lifetime: ({ alive: true })
    Component.onDestruction: lifetime.alive = false

    clip: true
    spacing: 12
    topMargin: 16
    bottomMargin: 16
    leftMargin: 16
    rightMargin: 16
    keyNavigationEnabled: true
    Accessible.role: Accessible.List
    Accessible.name: "บันทึกคำตอบ"

    Component {
        id: testScreen

        TestSectionPage {}
    }
    Component {
        id: partScores

        ScoreEachPart {}
    }
    Component {
        id: waitOwner

        QtObject {}
    }

    delegate: PressableButton {
        id: card

        required property var modelData
        required property int index

        readonly property bool pending: modelData.pending === true
        readonly property onTimeLine onTime: RecordFormat.onTimeLine(modelData.timeUse.userOnTime,
                                                                     modelData.timeUse.timeUse,
                                                                     TestAndQuizProvider.expectedTime)
        readonly property string scoreText: TestAndQuizProvider.calculateScore(modelData.lisofscore) + " คะแนน "
        readonly property string correctText: "จำนวนข้อถูก " + TestAndQuizProvider.calculateTotalCorrect(modelData.lisofscore)
        readonly property string momentText: pending ? "ยังไม่ได้บันทึก" : RecordFormat.formatUnixTimestamp(modelData.timestamp)

        width: ListView.view.width - 32
        focus: ListView.isCurrentItem
        text: scoreText + ", " + correctText + (list.reading ? ", " + onTime.text : "") + ", " + momentText
        onClicked: {
            list.currentIndex = index;
            list.openOptions(modelData);
        }
        padding: 16

        background: Rectangle {
            radius: 12
            color: card.down ? "#eef1f7" : "white"
            border.width: card.visualFocus ? 3 : (card.pending ? 2 : 0)
            border.color: card.visualFocus ? Theme.bannerColor : "#ef6c00"
        }
        contentItem: ColumnLayout {
            spacing: 4

            PlainText {
                text: card.scoreText
                font: Theme.titleLarge
                color: Theme.titleLargeColor
                Accessible.ignored: true
            }
            PlainText {
                text: card.correctText
                font: Theme.displayMedium
                color: Theme.displayMediumColor
                Accessible.ignored: true
            }
            PlainText {
                Layout.fillWidth: true
                visible: list.reading
                text: card.onTime.text
                wrapMode: Text.Wrap
                font: Theme.bodyMedium
                color: card.onTime.early ? "#2e7d32" : card.onTime.late ? "#c62828" : Theme.bodyMediumColor
                Accessible.ignored: true
            }
            PlainText {
                text: card.momentText
                font: Theme.bodyMedium
                color: card.pending ? "#ef6c00" : "#616161"
                Accessible.ignored: true
            }
        }
    }

    Dialog {
        id: optionsDialog

        objectName: "recordOptionsDialog"
        parent: Overlay.overlay
        anchors.centerIn: parent
        width: 380
        modal: true
        closePolicy: Popup.CloseOnEscape
        title: "ดูบันทึก หรือลบบันทึก"

        readonly property bool canDelete: list.chosen !== null && list.chosen.pending !== true
                                          && RecordFormat.hasMoment(list.chosen.timestamp)

        contentItem: ColumnLayout {
            spacing: 4

            DialogAction {
                objectName: "reviewAnswersAction"
                Layout.alignment: Qt.AlignRight
                text: "ดูบันทึกคำตอบ"
                focus: true
                onClicked: {
                    optionsDialog.close();
                    list.reviewAnswers();
                }
            }
            DialogAction {
                objectName: "partScoresAction"
                Layout.alignment: Qt.AlignRight
                text: "ดูคะแนนแต่ละพาร์ท"
                onClicked: {
                    optionsDialog.close();
                    list.reviewPartScores();
                }
            }
            DialogAction {
                objectName: "deleteRecordAction"
                Layout.alignment: Qt.AlignRight
                visible: optionsDialog.canDelete
                text: "ลบบันทึกคำตอบ"
                onClicked: {
                    optionsDialog.close();
                    confirmDialog.open();
                }
            }
            DialogAction {
                objectName: "cancelRecordAction"
                Layout.alignment: Qt.AlignRight
                text: "ยกเลิก"
                onClicked: optionsDialog.close()
            }
        }
    }

    Dialog {
        id: confirmDialog

        objectName: "deleteConfirmDialog"
        parent: Overlay.overlay
        anchors.centerIn: parent
        width: 380
        modal: true
        // Escape also leaves a delete under way (onClosed); a click outside never closes it.
        closePolicy: Popup.CloseOnEscape
        focus: true
        title: "ยืนยันการลบบันทึก"
        onClosed: {
            if (list.deleting)
                list.cancelDelete();
        }

        contentItem: Item {
            implicitHeight: list.deleting ? 48 : 0

            BusyIndicator {
                anchors.centerIn: parent
                running: list.deleting
                visible: running
                Accessible.name: "Loading"
            }
        }

        footer: DialogButtonBox {
            alignment: Qt.AlignRight

            DialogAction {
                objectName: "confirmDeleteAction"
                text: "ยืนยัน"
                enabled: !list.deleting
                onClicked: list.deleteChosen()
            }
            DialogAction {
                id: cancelDeleteButton

                objectName: "cancelDeleteAction"
                text: "ยกเลิก"
                onClicked: list.cancelDelete()
            }
        }
    }
}

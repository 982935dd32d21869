pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kobalin

// The detail page of a test: cover, name, note, and the three actions, open or locked by the identity check.
Flickable {
    id: detail

    required property var test
    // The identity check's decision; null while the check runs.
    readonly property var check: signIn.decision
    // Set when a full attempt was opened from the method dialog: coming back to this page shows the dialog again.
    property bool methodDialogBeneath: false

    readonly property bool checking: check === null
    readonly property bool locked: !checking && !check.allowed

    contentHeight: column.implicitHeight
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar {}

    readonly property var lifetime: ({ alive: true })
    Component.onDestruction: lifetime.alive = false
    Component.onCompleted: signIn.check()

    // Called when the page is shown again: coming back from a full attempt opened by the method dialog returns
    // to that dialog.
    function returned() {
        if (methodDialogBeneath) {
            methodDialogBeneath = false;
            methodDialog.open();
        }
    }

    function openTestScreen() {
        Navigation.push(Qt.resolvedUrl("TestSectionPage.qml"));
    }

    function startFullTest(resuming) {
        TestActions.startFullTest(resuming);
        openTestScreen();
    }

    function readAnswerKey() {
        TestActions.readAnswerKey();
        openTestScreen();
    }

    function takeTest() {
        const lifetime = detail.lifetime;
        ResumeRecord.readIntoStore().then(() => {
            if (lifetime.alive)
                methodDialog.open();
        });
    }

    SignInGate {
        id: signIn
    }

    ColumnLayout {
        id: column

        width: detail.width
        spacing: 0

        Item { Layout.preferredHeight: 20 }
        NetworkImage {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: detail.width / 2
            Layout.preferredHeight: 450
            source: detail.test.imageLink
            failureText: ""
            description: detail.test.displayTitle
        }
        Item { Layout.preferredHeight: 20 }
        PlainText {
            Layout.alignment: Qt.AlignHCenter
            Layout.maximumWidth: detail.width - 40
            text: detail.test.displayTitle
            font: Theme.displayMedium
            color: Theme.displayMediumColor
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Item { Layout.preferredHeight: 20 }
        Text {
            Layout.alignment: Qt.AlignHCenter
            Layout.maximumWidth: detail.width - 40
            text: "ข้อสอบชุดนี้เป็นข้อสอบแบบเดียวกับข้อสอบจริงปีปัจจุบัน"
            font: Theme.bodyMedium
            color: "#424242"
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Item { Layout.preferredHeight: 50 }

        BusyIndicator {
            Layout.alignment: Qt.AlignHCenter
            running: detail.checking
            visible: running
            Accessible.name: "Loading"
        }

        ColumnLayout {
            objectName: "actions"
            Layout.alignment: Qt.AlignHCenter
            visible: !detail.checking
            spacing: 10

            PillButton {
                objectName: "takeTestButton"
                text: "เริ่มทำข้อสอบ"
                onClicked: signIn.whenAllowed(() => detail.takeTest())
            }
            PillButton {
                objectName: "answerKeyButton"
                text: "ดูเฉลยละเอียด"
                onClicked: signIn.whenAllowed(() => detail.readAnswerKey())
            }
            PillButton {
                objectName: "recordsButton"
                text: "ดูบันทึกคำตอบ"
                onClicked: signIn.whenAllowed(() => Navigation.push(Qt.resolvedUrl("../review/TestRecord.qml"), { test: detail.test }))
            }
        }
        Item { Layout.preferredHeight: 50 }
    }

    Dialog {
        id: methodDialog

        objectName: "methodDialog"
        parent: Overlay.overlay
        anchors.centerIn: parent
        width: 380
        modal: true
        focus: true
        closePolicy: Popup.CloseOnEscape
        title: "เลือกวิธีทำข้อสอบ"
        background: DialogCard {}

        property bool canResume: false

        onAboutToShow: canResume = ResumeRecord.offersResume(detail.test.title)

        contentItem: ColumnLayout {
            spacing: 8

            DialogAction {
                objectName: "resumeAction"
                visible: methodDialog.canResume
                Layout.fillWidth: true
                text: "ทำข้อสอบที่ค้างไว้"
                onClicked: {
                    methodDialog.close();
                    detail.startFullTest(true);
                }
            }
            DialogAction {
                objectName: "allQuestionsAction"
                Layout.fillWidth: true
                text: "ทำทีเดียว 100 ข้อ"
                onClicked: {
                    // The dialog waits beneath the test screen and shows again when the learner leaves it.
                    methodDialog.close();
                    detail.methodDialogBeneath = true;
                    detail.startFullTest(false);
                }
            }
            DialogAction {
                objectName: "asQuizzesAction"
                Layout.fillWidth: true
                text: "แบ่งทำแบบควิซ"
                onClicked: {
                    methodDialog.close();
                    // The quiz screen starts the visit itself: the quizzes sit above the test pages.
                    Navigation.push(Qt.resolvedUrl("../quiz/QuizFromTestScreen.qml"), {
                        test: detail.test,
                        done: false,
                        startsVisit: true
                    });
                }
            }
            DialogAction {
                objectName: "cancelAction"
                Layout.fillWidth: true
                text: "ยกเลิก"
                onClicked: methodDialog.close()
            }
        }
    }
}

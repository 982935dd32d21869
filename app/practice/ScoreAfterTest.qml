import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kobalin

// The score of a submitted attempt: the section score, the correct count, how a Reading attempt stood against
// the clock, sending the attempt again while its save waits, the way back to the answers and, after a full test,
// the per-part breakdown.
Page {
    id: page

    // The submitted attempt, given by the bar that submitted it.
    required property Attempt attempt
    readonly property bool reading: attempt.testPart === TestPart.TestPart.reading
    readonly property int onTime: attempt.onTimeStatus
    property bool retrying: false
    readonly property var lifetime: ({ alive: true })
    Component.onDestruction: lifetime.alive = false

    // Back to the pages of the finished attempt, at the first page, with its answers shown.
    function seeAnswers() {
        page.attempt.currentPage = 0;
        Navigation.back();
    }

    background: Rectangle { color: "white" }
    // Escape goes back the one way this screen has: to the answers.
    Keys.onEscapePressed: page.seeAnswers()

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(parent.width - 40, 900)
        spacing: 20
        // Read in one pass as the screen opens and its first button takes the keyboard: the section, the score
        // and the count correct.
        Accessible.role: Accessible.Grouping
        Accessible.name: "คะแนนที่ได้ " + (page.reading ? "Reading" : "Listening") + " " + page.attempt.sectionScore()
                         + ", จำนวนข้อถูก = " + page.attempt.totalCorrect()

        Text {
            Layout.alignment: Qt.AlignHCenter
            text: "คะแนนที่ได้"
            font: Theme.titleLarge
            color: Theme.titleLargeColor
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        PlainText {
            objectName: "sectionScore"
            Layout.alignment: Qt.AlignHCenter
            text: page.attempt.sectionScore()
            font.family: Theme.fontFamily
            font.pixelSize: 96
            font.weight: Font.Bold
            color: Theme.bannerColor
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        PlainText {
            objectName: "correctCount"
            Layout.alignment: Qt.AlignHCenter
            text: "จำนวนข้อถูก = " + page.attempt.totalCorrect()
            font: Theme.displayMedium
            color: Theme.displayMediumColor
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        PlainText {
            objectName: "onTimeLine"
            Layout.alignment: Qt.AlignHCenter
            Layout.maximumWidth: parent.width
            visible: page.reading
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            text: page.onTime === UserOnTimeReading.UserOnTimeReading.yes
                  ? "เวลาที่เหลือ = " + page.attempt.timeUse + " นาที -> น้อยกว่าเวลาที่กำหนด( " + page.attempt.expectedTime + " นาที )"
                  : page.onTime === UserOnTimeReading.UserOnTimeReading.no
                    ? "เวลาที่เหลือ = " + page.attempt.timeUse + " นาที -> มากกว่าเวลาที่กำหนด( " + page.attempt.expectedTime + " นาที )"
                    : "ไม่ได้กดจับเวลา"
            color: page.onTime === UserOnTimeReading.UserOnTimeReading.yes ? "#2e7d32"
                   : page.onTime === UserOnTimeReading.UserOnTimeReading.no ? "#c62828" : "black"
            font: Theme.displayMedium
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        PillButton {
            // The attempt is kept while its save fails; this sends it again.
            objectName: "retrySaveButton"
            Layout.alignment: Qt.AlignHCenter
            visible: AttemptSubmission.savePending
            enabled: !page.retrying
            text: "ลองบันทึกอีกครั้ง"
            onClicked: {
                page.retrying = true;
                const lifetime = page.lifetime;
                AttemptSubmission.retrySave().then(result => {
                    if (!lifetime.alive)
                        return;
                    page.retrying = false;
                    Snack.show(page, result === "success" ? "บันทึกคำตอบสำเร็จ" : "บันทึกคำตอบไม่สำเร็จ");
                });
            }
        }
        PillButton {
            objectName: "seeAnswersButton"
            Layout.alignment: Qt.AlignHCenter
            text: "ดูเฉลยคำตอบ"
            focus: true
            onClicked: page.seeAnswers()
        }
        PillButton {
            objectName: "partScoresButton"
            Layout.alignment: Qt.AlignHCenter
            visible: page.attempt.actionType === ActionType.ActionType.test
            text: "ดูคะแนนแต่ละพาร์ท"
            onClicked: Navigation.push(Qt.resolvedUrl("ScoreEachPart.qml"), { attempt: page.attempt })
        }
    }
}

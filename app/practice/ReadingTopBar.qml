import QtQuick
import QtQuick.Controls
import Kobalin

// The Reading bar: the countdown the learner starts, pauses and resumes, submit and close.
TestBarFrame {
    id: bar

    property alias secondsAllowed: clock.secondsAllowed
    readonly property alias clock: clock

    height: 150
    timeControl: clockButton
    timeLeftMs: clock.secondsLeft * 1000
    onCloseRequested: {
        clock.stopForClose();
        Navigation.back();
    }
    onSubmitRequested: {
        Navigation.push(Qt.resolvedUrl("ScoreAfterTest.qml"), { attempt: bar.attempt });
        AttemptSubmission.finish(bar.attempt);
        clock.stopForSubmit();
        AttemptSubmission.saveAttempt(bar.attempt, false, bar.questions).then(result => bar.showSaveOutcome(result));
    }

    ReadingClock {
        id: clock

        attempt: bar.attempt
    }

    PlainText {
        objectName: "clockText"
        text: clock.clockText
        font.family: Theme.fontFamily
        font.pixelSize: 21
        font.weight: Font.Bold
        color: "black"
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    IconButton {
        id: clockButton

        objectName: "clockButton"
        Accessible.description: bar.spokenTimeLeft
        onActiveFocusChanged: {
            if (activeFocus)
                bar.readTimeLeft();
        }
        enabled: bar.questionsShown
        glyph: clock.running ? "pause_circle" : "play_circle"
        glyphColor: clock.running ? "#e53935" : "black"
        text: clock.running ? "Pause" : "Start"
        onClicked: {
            if (!clock.started)
                startDialog.open();
            else if (clock.running)
                clock.pause();
            else
                clock.start();
        }
    }

    StartDialog {
        id: startDialog

        message: "นาฬิกาจะเริ่มจับเวลาหลังจากกดปุ่ม เริ่มทำข้อสอบ"
        onAccepted: clock.start()
    }
}

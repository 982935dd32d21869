import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kobalin

// The Listening bar: the audio programme with its start dialog, speed picker, play button and seek bar, submit
// and close. Space plays or pauses.
TestBarFrame {
    id: bar

    property alias links: programme.links
    readonly property alias programme: programme

    height: 170
    timeControl: playButton
    timeLeftMs: Math.max(0, programme.duration - programme.position)
    onCloseRequested: {
        programme.release();
        Navigation.back();
    }
    onSubmitRequested: {
        Navigation.push(Qt.resolvedUrl("ScoreAfterTest.qml"), { attempt: bar.attempt });
        programme.rewindForSubmit();
        AttemptSubmission.finish(bar.attempt);
        AttemptSubmission.saveAttempt(bar.attempt, true, bar.questions).then(result => bar.showSaveOutcome(result));
    }

    ListeningProgramme {
        id: programme

        attempt: bar.attempt
        resumePosition: TestAndQuizProvider.cachedTest.audioRemain
        onStartRequested: startDialog.open()
    }

    IconButton {
        objectName: "speedButton"
        glyph: "settings"
        text: "เลือกความเร็วของไฟล์เสียง"
        onClicked: {
            programme.openSpeedPicker();
            speedPicker.open();
        }
    }
    BusyIndicator {
        Layout.preferredWidth: 20 + 40
        Layout.preferredHeight: 20 + 40
        visible: programme.loading
        running: visible
        Accessible.name: "Loading"
    }
    IconButton {
        id: playButton

        objectName: "playButton"
        Accessible.description: bar.spokenTimeLeft
        onActiveFocusChanged: {
            if (activeFocus)
                bar.readTimeLeft();
        }
        visible: !programme.loading
        enabled: bar.questionsShown
        glyph: programme.completed ? "replay" : programme.playing ? "pause_circle_outline" : "play_circle_filled"
        text: programme.completed ? "Replay" : programme.playing ? "Pause" : "Play"
        onClicked: programme.playOrPause()
    }

    below: SeekBar {
        anchors.left: parent.left
        anchors.right: parent.right
        duration: programme.duration
        position: programme.position
        bufferedPosition: programme.bufferedPosition
        remainingText: PracticeFormat.remainingTimeText(programme.duration - programme.position)
        onReleased: position => programme.seekTo(position)
    }

    StartDialog {
        id: startDialog

        message: "ไฟล์เสียงจะเริ่มเล่นหลังจากกด \"เริ่มทำข้อสอบ\""
        onAccepted: programme.startFromDialog()
    }

    PickerSheet {
        id: speedPicker

        title: "เลือกความเร็วของไฟล์เสียง"
        entries: programme.speeds
        selectedIndex: programme.speedIndex
        onConfirmed: index => programme.chooseSpeed(index)
        onCancelled: programme.cancelSpeedPicker()
    }
}

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kobalin

// The audio of a review (the AnswerScriptPlayer view): the seek bar on the left and, in a box a quarter of the
// window wide on the right, the speed button and the play control (a ring while loading, replay once played to
// the end, pause while playing, play otherwise).
Rectangle {
    id: view

    property alias playlist: player.playlist
    readonly property alias player: player

    color: "#efebe6"
    implicitHeight: 70

    AnswerScriptPlayer {
        id: player

        programme: TestAndQuizProvider.mainSoundPlayer
        programmeStarted: TestAndQuizProvider.mainSoundStarted
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        spacing: 8

        SeekBar {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            duration: player.duration
            position: player.position
            bufferedPosition: player.bufferedPosition
            remainingText: PracticeFormat.remainingTimeText(player.duration - player.position)
            onReleased: position => player.seekTo(position)
        }
        RowLayout {
            Layout.fillWidth: false
            Layout.preferredWidth: (view.Window.window ? view.Window.width : view.width) / 4
            Layout.fillHeight: true
            spacing: 12

            Item { Layout.fillWidth: true }
            IconButton {
                objectName: "scriptSpeedButton"
                glyph: "settings"
                text: "เลือกความเร็วของไฟล์เสียง"
                onClicked: {
                    player.openSpeedPicker();
                    speedPicker.open();
                }
            }
            BusyIndicator {
                Layout.preferredWidth: 40
                Layout.preferredHeight: 40
                visible: player.loading
                running: visible
                Accessible.name: "Loading"
            }
            IconButton {
                objectName: "scriptPlayButton"
                visible: !player.loading
                glyph: player.completed ? "replay" : player.playing ? "pause_circle_outline" : "play_circle_filled"
                text: player.completed ? "Replay" : player.playing ? "Pause" : "Play"
                onClicked: player.playOrPause()
            }
        }
    }

    PickerSheet {
        id: speedPicker

        title: "เลือกความเร็วของไฟล์เสียง"
        entries: player.speeds
        selectedIndex: player.speedIndex
        onConfirmed: index => player.chooseSpeed(index)
    }
}

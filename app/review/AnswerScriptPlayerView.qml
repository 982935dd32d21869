import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kobalin

// The view of a review's clip (its AnswerScriptPlayer, owned by the review): the seek bar on the left and, in a
// box a quarter of the window wide on the right, the speed button and the play control (a ring while loading,
// replay once played to the end, pause while playing, play otherwise).
Rectangle {
    id: view

    required property AnswerScriptPlayer player

    color: "#efebe6"
    implicitHeight: 70

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        spacing: 8

        SeekBar {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            duration: view.player.duration
            position: view.player.position
            bufferedPosition: view.player.bufferedPosition
            remainingText: PracticeFormat.remainingTimeText(view.player.duration - view.player.position)
            onReleased: position => view.player.seekTo(position)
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
                    view.player.openSpeedPicker();
                    speedPicker.open();
                }
            }
            BusyIndicator {
                Layout.preferredWidth: 40
                Layout.preferredHeight: 40
                visible: view.player.loading
                running: visible
                Accessible.name: "Loading"
            }
            IconButton {
                objectName: "scriptPlayButton"
                visible: !view.player.loading
                glyph: view.player.completed ? "replay" : view.player.playing ? "pause_circle_outline" : "play_circle_filled"
                text: view.player.completed ? "Replay" : view.player.playing ? "Pause" : "Play"
                onClicked: view.player.playOrPause()
            }
        }
    }

    PickerSheet {
        id: speedPicker

        title: "เลือกความเร็วของไฟล์เสียง"
        entries: view.player.speeds
        selectedIndex: view.player.speedIndex
        onConfirmed: index => view.player.chooseSpeed(index)
    }
}

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtMultimedia
import Kobalin

// Plays a video file or stream from its address: not started by itself, not looping, with play/pause, a seek
// bar and the elapsed and total time. The display is kept awake only while it plays.
VideoArea {
    id: root

    required property string source

    function playOrPause() {
        playback.playOrPause();
    }
    function release() {
        playback.release();
    }

    // On the video player plug-in; it keeps the display awake while it plays.
    VideoPlayback {
        id: playback

        objectName: "playback"
        source: root.source
        videoOutput: output
    }

    VideoOutput {
        id: output

        anchors.fill: parent
        fillMode: VideoOutput.PreserveAspectFit

        // A tap on the picture plays or pauses, as Space does.
        TapHandler {
            onTapped: playback.playOrPause()
        }
    }

    Text {
        // The picture's own play sign while the video can play and is not playing.
        anchors.centerIn: output
        visible: playback.ready && !playback.playing
        text: "play_circle_outline"
        font.family: Theme.iconFontFamily
        font.pixelSize: 96
        color: "#ddffffff"
        Accessible.ignored: true
    }
    BusyIndicator {
        anchors.centerIn: output
        running: playback.loading
        visible: running
        Accessible.name: "Loading"
    }
    Text {
        objectName: "playerError"
        anchors.centerIn: output
        visible: playback.failed
        text: "เปิดวิดีโอไม่ได้"
        font.family: Theme.fontFamily
        font.pixelSize: 18
        font.bold: true
        color: "white"
        Accessible.role: Accessible.AlertMessage
        Accessible.name: text
    }

    // The controls lie over the bottom of the picture, or over the lowest part on screen when the area is taller
    // than the window shows.
    Rectangle {
        id: controls

        anchors.left: parent.left
        anchors.right: parent.right
        y: Math.max(0, Math.min(root.height, root.visibleBottom) - height)
        height: 56
        color: "#cc000000"

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 8
            anchors.rightMargin: 16
            spacing: 12

            IconButton {
                objectName: "playButton"
                text: playback.playing ? "หยุดชั่วคราว" : "เล่น"
                glyph: playback.playing ? "pause" : "play_arrow"
                glyphColor: "white"
                glyphSize: 32
                enabled: !playback.failed
                onClicked: playback.playOrPause()
            }
            Slider {
                id: seekBar

                // The value under the learner's finger while dragging; the video moves there when it is let go.
                property var dragValue: undefined

                objectName: "seekBar"
                Layout.fillWidth: true
                from: 0
                to: Math.max(playback.duration, 1)
                value: dragValue !== undefined ? dragValue : playback.position
                enabled: playback.seekable
                Accessible.name: "ตำแหน่งวิดีโอ"
                onMoved: {
                    if (pressed)
                        dragValue = value;
                    else
                        playback.seek(value); // moved with the keyboard
                }
                onPressedChanged: {
                    if (!pressed && dragValue !== undefined) {
                        playback.seek(dragValue);
                        dragValue = undefined;
                    }
                }
            }
            PlainText {
                objectName: "timeText"
                text: VideoSource.timeText(playback.position, playback.duration)
                font.family: Theme.fontFamily
                font.pixelSize: 14
                color: "white"
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
    }
}

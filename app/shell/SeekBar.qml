import QtQuick
import QtQuick.Controls
import Kobalin

// A player's seek bar: a buffer track under a position slider, and the time remaining (as its player writes it)
// at the bottom right. Releasing the slider hands the position, in whole milliseconds, to `released`.
Item {
    id: bar

    property real duration: 0
    property real position: 0
    property real bufferedPosition: 0
    property string remainingText: ""
    // The value under the learner's finger while dragging.
    property var dragValue: undefined

    signal released(real position)

    implicitHeight: 48

    Slider {
        id: bufferTrack

        anchors.left: parent.left
        anchors.right: parent.right
        from: 0
        to: Math.max(bar.duration, 1)
        value: Math.min(bar.bufferedPosition, bar.duration)
        enabled: false
        handle: HiddenThumbComponentShape {}
        Accessible.ignored: true
        background: Item {
            x: bufferTrack.leftPadding
            y: bufferTrack.topPadding + bufferTrack.availableHeight / 2 - 1
            width: bufferTrack.availableWidth
            height: 2

            Rectangle {
                anchors.fill: parent
                color: "#d6d6d6"
            }
            Rectangle {
                width: bufferTrack.visualPosition * parent.width
                height: parent.height
                color: "black"
            }
        }
    }

    Slider {
        id: positionSlider

        objectName: "positionSlider"
        anchors.left: parent.left
        anchors.right: parent.right
        from: 0
        to: Math.max(bar.duration, 1)
        value: Math.min(bar.dragValue !== undefined ? bar.dragValue : bar.position, bar.duration)
        // The arrow keys move ten seconds (the key press holds the slider down, its release seeks).
        stepSize: 10000
        Accessible.name: "Audio position"
        onMoved: bar.dragValue = value

        // A screen reader's "Increase" and "Decrease" seek the same ten seconds.
        function accessibleIncreaseAction() {
            bar.released(Math.min(bar.duration, Math.round(bar.position + stepSize)));
        }
        function accessibleDecreaseAction() {
            bar.released(Math.max(0, Math.round(bar.position - stepSize)));
        }
        onPressedChanged: {
            if (!pressed && bar.dragValue !== undefined) {
                bar.released(Math.round(bar.dragValue));
                bar.dragValue = undefined;
            }
        }
        background: Item {
            x: positionSlider.leftPadding
            y: positionSlider.topPadding + positionSlider.availableHeight / 2 - 1
            width: positionSlider.availableWidth
            height: 2

            Rectangle {
                width: positionSlider.visualPosition * parent.width
                height: parent.height
                color: "#e53935"
            }
        }
        handle: Rectangle {
            x: positionSlider.leftPadding + positionSlider.visualPosition * (positionSlider.availableWidth - width)
            y: positionSlider.topPadding + positionSlider.availableHeight / 2 - height / 2
            width: 14
            height: 14
            radius: 7
            color: "#607d8b"
            border.width: positionSlider.visualFocus ? 2 : 0
            border.color: "#1e88e5"
        }
    }

    PlainText {
        objectName: "remainingText"
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.bottom: parent.bottom
        text: bar.remainingText
        font: Theme.bodyMedium
        color: Theme.bodyMediumColor
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}

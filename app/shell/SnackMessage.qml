import QtQuick
import QtQuick.Controls
import Kobalin

// A short message at the bottom of the window for 4 seconds, kept clear of the tab bar; it removes itself
// afterwards.
Popup {
    id: snack

    property string text

    objectName: "snackMessage"
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? parent.height - height - 88 : 0
    modal: false
    focus: false
    closePolicy: Popup.NoAutoClose
    padding: 14
    leftPadding: 24
    rightPadding: 24
    onOpened: hideTimer.start()
    onClosed: destroy()

    background: Rectangle {
        radius: 6
        color: "#323232"
    }

    PlainLabel {
        text: snack.text
        color: "white"
        font.family: Theme.fontFamily
        font.pixelSize: 15
        Accessible.role: Accessible.AlertMessage
        Accessible.name: text
    }

    Timer {
        id: hideTimer

        interval: 4000
        onTriggered: snack.close()
    }
}

import QtQuick
import QtQuick.Controls
import Kobalin

// A wide rounded teal button "เข้าสู่ระบบ" that opens the sign-in screen on top of the current screen.
PressableButton {
    id: button

    text: "เข้าสู่ระบบ"
    implicitWidth: 320
    implicitHeight: 56
    onClicked: Navigation.push(Qt.resolvedUrl("LoginPage.qml"))

    background: Item {
        Rectangle {
            // soft shadow
            x: 1
            y: 3
            width: parent.width
            height: parent.height
            radius: 25
            color: "#26000000"
        }
        Rectangle {
            anchors.fill: parent
            radius: 25
            color: button.down ? "#5fb3ab" : "#80cbc4"
            border.width: button.visualFocus ? 3 : 0
            border.color: Theme.bannerColor
        }
    }

    contentItem: PlainText {
        text: button.text
        font: Theme.bodyLarge
        color: Theme.bodyLargeColor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        Accessible.ignored: true
    }
}

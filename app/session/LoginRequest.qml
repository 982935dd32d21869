import QtQuick
import QtQuick.Layouts
import Kobalin

// The full-screen prompt to sign in: a warning sign, two lines, and the sign-in button.
Rectangle {
    objectName: "loginRequest"
    color: Theme.pageColor

    ColumnLayout {
        anchors.centerIn: parent
        spacing: 12

        Text {
            Layout.alignment: Qt.AlignHCenter
            text: "report"
            font.family: Theme.iconFontFamily
            font.pixelSize: 80
            color: "#c62828"
            Accessible.ignored: true
        }
        Text {
            Layout.alignment: Qt.AlignHCenter
            text: "ไม่สามารถดึงข้อมูลได้"
            font: Theme.bodyLarge
            color: Theme.bodyLargeColor
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Text {
            Layout.alignment: Qt.AlignHCenter
            text: "กรุณาเข้าสู่ระบบก่อน"
            font: Theme.bodyLarge
            color: Theme.bodyLargeColor
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        LoginRequestButton {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 12
            Layout.preferredWidth: 320
        }
    }
}

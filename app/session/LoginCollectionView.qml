import QtQuick
import QtQuick.Layouts
import Kobalin

// The sign-in screen's body: the envelope, "Kobalin", the invitation line and the pairing panel, centred from
// the top; the terms line fixed 50 pixels above the bottom edge.
Item {
    id: body

    // Leaves the screen the way "ย้อนกลับ" does.
    function leave() {
        panel.leave();
    }

    Flickable {
        anchors.fill: parent
        anchors.bottomMargin: terms.height + 50
        contentWidth: width
        contentHeight: column.implicitHeight + 32
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        ColumnLayout {
            id: column

            y: 16
            width: parent.width
            spacing: 6

            Text {
                Layout.alignment: Qt.AlignHCenter
                text: "drafts"
                font.family: Theme.iconFontFamily
                font.pixelSize: 80
                color: "#e57373"
                Accessible.ignored: true
            }
            Text {
                Layout.alignment: Qt.AlignHCenter
                text: "Kobalin"
                font: Theme.bodyLarge
                color: Theme.bodyLargeColor
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Text {
                Layout.alignment: Qt.AlignHCenter
                Layout.maximumWidth: body.width - 32
                text: "เข้าสู่ระบบเพื่อเชื่อมโยง ประสบการณ์การใช้งานให้ดียิ่งขึ้น"
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                font.family: Theme.fontFamily
                font.pixelSize: 16
                color: "#424242"
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            DesktopLogin {
                id: panel

                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 8
                Layout.preferredWidth: 450
                Layout.preferredHeight: 450
            }
        }
    }

    LoginTerm {
        id: terms

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 50
        width: 350
    }
}

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kobalin

// The player area when the video cannot be shown here: "เปิดวิดีโอไม่ได้" and the offer to open the video in the
// browser through the link opener.
VideoArea {
    id: root

    required property string watchLink

    ColumnLayout {
        anchors.centerIn: parent
        spacing: 16

        Text {
            objectName: "unavailableText"
            Layout.alignment: Qt.AlignHCenter
            text: "เปิดวิดีโอไม่ได้"
            font.family: Theme.fontFamily
            font.pixelSize: 18
            font.bold: true
            color: "white"
            Accessible.role: Accessible.AlertMessage
            Accessible.name: text
        }
        Button {
            objectName: "openInBrowserButton"
            Layout.alignment: Qt.AlignHCenter
            text: "เปิดในเบราว์เซอร์"
            highlighted: true
            font.family: Theme.fontFamily
            font.pixelSize: 16
            Accessible.name: text
            Accessible.onPressAction: clicked()
            Keys.onReturnPressed: clicked()
            Keys.onEnterPressed: clicked()
            onClicked: LinkOpener.open(root.watchLink)
        }
    }
}

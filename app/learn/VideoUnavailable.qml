import QtQuick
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
        EpisodeButton {
            objectName: "openInBrowserButton"
            Layout.alignment: Qt.AlignHCenter
            text: "เปิดในเบราว์เซอร์"
            onClicked: LinkOpener.open(root.watchLink)
        }
    }
}

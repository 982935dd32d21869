import QtQuick
import QtQuick.Controls
import Kobalin

// "Loading" with a spinner while protected work is being checked. The learner cannot dismiss it; the caller
// closes it. Shown by CheckUserService.showLoading.
Dialog {
    id: dialog

    objectName: "loadingDialog"
    title: "Loading"
    anchors.centerIn: parent
    modal: true
    closePolicy: Popup.NoAutoClose

    header: PlainLabel {
        text: dialog.title
        font.family: Theme.fontFamily
        font.pixelSize: 20
        font.bold: true
        horizontalAlignment: Text.AlignHCenter
        topPadding: 24
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }

    BusyIndicator {
        anchors.horizontalCenter: parent.horizontalCenter
        running: dialog.visible
        Accessible.name: "Loading"
    }
}

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kobalin

// What a list screen shows besides its rows, for a store's LoadedList: a centred spinner while the list loads with
// nothing to show yet, `failureText` with "ลองอีกครั้ง" (which fetches again) when the last fetch failed, and
// `emptyText` when the list is known to be empty. The screen shows its rows only while `showsRows`.
Item {
    id: state

    required property LoadedList list
    property string failureText
    property string emptyText
    property int spinnerSize: 60

    readonly property bool busy: list.loading && (list.count === 0 || list.error !== "")
    readonly property bool failed: !busy && list.error !== ""
    readonly property bool showsRows: !busy && !failed

    BusyIndicator {
        anchors.centerIn: parent
        width: state.spinnerSize
        height: state.spinnerSize
        running: state.busy
        visible: running
        Accessible.name: "Loading"
    }

    PlainText {
        objectName: "emptyListText"
        anchors.centerIn: parent
        visible: state.showsRows && state.list.loaded && state.list.count === 0 && text !== ""
        text: state.emptyText
        font: Theme.bodyLarge
        color: "#757575"
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(parent.width - 40, 640)
        visible: state.failed
        spacing: 16

        ErrorIcon { Layout.alignment: Qt.AlignHCenter }
        PlainText {
            objectName: "listFailureText"
            Layout.fillWidth: true
            text: state.failureText
            font: Theme.bodyLarge
            color: Theme.bodyLargeColor
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        PillButton {
            objectName: "listRetryButton"
            Layout.alignment: Qt.AlignHCenter
            text: "ลองอีกครั้ง"
            onClicked: state.list.reload()
        }
    }
}

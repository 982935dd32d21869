import QtQuick
import Kobalin

// The profile loader: on every build it reads the stored user; a spinner while pending, then the profile
// card, "No user data found", or "Error: " with the failure.
AwaitView {
    id: load

    readonly property bool failed: ready && !!result && result.failure !== undefined
    readonly property bool found: ready && !!result && !failed

    start: () => ProfileService.loadUser()

    ProfileCollectionView {
        anchors.fill: parent
        visible: load.found
        user: load.found ? load.result : ({})
    }

    Text {
        anchors.centerIn: parent
        visible: load.ready && !load.result
        text: "No user data found"
        font.family: Theme.fontFamily
        font.pixelSize: 16
        color: Theme.defaultColor
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    PlainText {
        anchors.centerIn: parent
        visible: load.failed
        text: load.failed ? "Error: " + load.result.failure : ""
        font.family: Theme.fontFamily
        font.pixelSize: 16
        color: "#c62828"
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}

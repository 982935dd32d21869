import QtQuick
import Kobalin

// The gate around content that needs a signed-in user: on every build it reads "userId"; while the read is
// pending a spinner, then the content when any identifier is stored, else the sign-in prompt.
Item {
    id: gate

    property Component content: null

    AwaitView {
        id: check

        anchors.fill: parent
        start: () => CheckUserService.hasUserId()

        Loader {
            anchors.fill: parent
            active: check.ready
            sourceComponent: check.result === true ? gate.content : signInPrompt
        }
    }

    Component {
        id: signInPrompt

        LoginRequest {}
    }
}

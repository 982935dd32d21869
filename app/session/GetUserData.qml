pragma ComponentBehavior: Bound
import QtQuick
import Kobalin

// The profile loader: on every build it reads the stored user; a spinner while pending, then the profile
// card, "No user data found", or "Error: " with the failure.
Item {
    id: loader

    AwaitView {
        id: load

        anchors.fill: parent
        start: () => ProfileService.loadUser()
        readyContent: !load.result ? noUser : (load.result.failure !== undefined ? failed : profile)
    }

    Component {
        id: profile

        ProfileCollectionView {
            user: load.result
        }
    }

    Component {
        id: noUser

        Item {
            Text {
                anchors.centerIn: parent
                text: "No user data found"
                font.family: Theme.fontFamily
                font.pixelSize: 16
                color: Theme.defaultColor
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
    }

    Component {
        id: failed

        Item {
            Text {
                anchors.centerIn: parent
                text: "Error: " + load.result.failure
                font.family: Theme.fontFamily
                font.pixelSize: 16
                color: "#c62828"
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
    }
}

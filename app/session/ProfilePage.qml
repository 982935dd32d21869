import QtQuick
import QtQuick.Controls
import Kobalin

// The Profile tab behind the sign-in gate: the banner, the settings button and the profile card.
GetUserId {
    id: page

    objectName: "profilePage"
    content: Component {
        Item {
            TopHomeBG {
                title: "Profile"
            }

            IconButton {
                objectName: "settingsButton"
                anchors.top: parent.top
                anchors.topMargin: 65
                anchors.right: parent.right
                anchors.rightMargin: 20
                text: "Options"
                glyph: "settings"
                glyphColor: "white"
                ringColor: "white"
                onClicked: Navigation.push(Qt.resolvedUrl("SettingPage.qml"))
            }

            GetUserData {
                anchors.fill: parent
                anchors.topMargin: 120
                anchors.leftMargin: 20
                anchors.rightMargin: 20
            }
        }
    }
}

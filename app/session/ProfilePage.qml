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

            AbstractButton {
                id: settingsButton

                objectName: "settingsButton"
                anchors.top: parent.top
                anchors.topMargin: 65
                anchors.right: parent.right
                anchors.rightMargin: 20
                implicitWidth: 44
                implicitHeight: 44
                focusPolicy: Qt.StrongFocus
                Accessible.role: Accessible.Button
                Accessible.name: "Options"
                onClicked: Navigation.push(Qt.resolvedUrl("SettingPage.qml"))
                Keys.onReturnPressed: clicked()
                Keys.onEnterPressed: clicked()

                background: Rectangle {
                    radius: width / 2
                    color: settingsButton.down ? "#33ffffff" : "transparent"
                    border.width: settingsButton.visualFocus ? 2 : 0
                    border.color: "white"
                }
                contentItem: Text {
                    text: "settings"
                    font.family: Theme.iconFontFamily
                    font.pixelSize: 30
                    color: "white"
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    Accessible.ignored: true
                }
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

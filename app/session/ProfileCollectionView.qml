pragma ComponentBehavior: Bound
import QtQuick
import Kobalin

// A one-item list holding the profile card of the stored user.
ListView {
    id: list

    // {"userId", "userName", "userImage"}; a missing one shows as empty.
    property var user: ({})

    model: 1
    clip: true
    topMargin: 8
    Accessible.role: Accessible.List
    Accessible.name: "Profile"

    delegate: ProfileImage {
        width: ListView.view.width
        userImage: list.user.userImage ?? ""
        userName: list.user.userName ?? ""
        userId: list.user.userId ?? ""
    }
}

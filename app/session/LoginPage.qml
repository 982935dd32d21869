import QtQuick
import QtQuick.Controls
import Kobalin

// The sign-in screen: no title bar; the way back is "ย้อนกลับ" in the pairing panel, and Escape does the same.
Page {
    objectName: "loginPage"
    background: Rectangle { color: Theme.pageColor }
    Keys.onEscapePressed: body.leave()

    LoginCollectionView {
        id: body

        anchors.fill: parent
    }
}

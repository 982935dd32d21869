import QtQuick
import QtQuick.Controls
import Kobalin

// The sign-in screen: no title bar; the only way back is "ย้อนกลับ" in the pairing panel.
Page {
    objectName: "loginPage"
    background: Rectangle { color: Theme.pageColor }

    LoginCollectionView {
        anchors.fill: parent
    }
}

import QtQuick
import QtQuick.Layouts
import Kobalin

// The terms line under the sign-in screen: the sentence and its two links to the terms and the privacy policy.
ColumnLayout {
    spacing: 0

    Text {
        Layout.fillWidth: true
        text: "By enrolling in this program you automatically accept the "
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        font.family: Theme.fontFamily
        font.pixelSize: 12
        color: "#616161"
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    Row {
        Layout.alignment: Qt.AlignHCenter

        TextLinkButton {
            text: "Terms & Conditions"
            textFont: Qt.font({ family: Theme.fontFamily, pixelSize: 12, underline: true })
            onClicked: LinkOpener.open(SessionLinks.signInTermsUrl)
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: " and "
            font.family: Theme.fontFamily
            font.pixelSize: 12
            color: "#616161"
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        TextLinkButton {
            text: "Privacy Policy"
            textFont: Qt.font({ family: Theme.fontFamily, pixelSize: 12, underline: true })
            onClicked: LinkOpener.open(SessionLinks.signInPrivacyUrl)
        }
    }
}

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import Kobalin

// The pairing panel: a spinner while a code is prepared, then the QR code with the seconds left, then, once
// they run out, the offer to create a new code. "ย้อนกลับ" is always below. Signing in or going back replaces
// the whole history with a new root on Home.
Item {
    id: panel

    objectName: "desktopLogin"
    implicitWidth: 450
    implicitHeight: 450

    readonly property bool showing: !pairing.loading && pairing.qrText !== "" && pairing.remainingSeconds !== 0
    readonly property bool expired: !pairing.loading && pairing.remainingSeconds === 0

    DesktopPairing {
        id: pairing

        objectName: "pairing"
        onReturnHome: Navigation.resetToHome()
    }

    Component.onCompleted: pairing.fetchQRCode()

    // "ย้อนกลับ": deletes the room, closes the pairing connection and starts again on Home.
    function leave() {
        pairing.leave();
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 8

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            BusyIndicator {
                anchors.centerIn: parent
                width: 60
                height: 60
                running: pairing.loading
                visible: running
                Accessible.name: "Loading"
            }

            ColumnLayout {
                anchors.centerIn: parent
                spacing: 12
                visible: panel.showing

                Image {
                    objectName: "qrCode"
                    Layout.alignment: Qt.AlignHCenter
                    Layout.preferredWidth: 270
                    Layout.preferredHeight: 270
                    // Drawn at the screen's pixel size, so every module falls on whole device pixels.
                    sourceSize.width: Math.round(270 * Screen.devicePixelRatio)
                    sourceSize.height: Math.round(270 * Screen.devicePixelRatio)
                    source: QrCode.imageUrl(pairing.qrText)
                    smooth: false
                    cache: false
                    Accessible.role: Accessible.Graphic
                    Accessible.name: "QR Code"
                }
                PlainText {
                    objectName: "countdown"
                    Layout.alignment: Qt.AlignHCenter
                    text: "Time remaining: " + pairing.remainingSeconds + " seconds"
                    font.family: Theme.fontFamily
                    font.pixelSize: 16
                    color: Theme.defaultColor
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }

            ColumnLayout {
                anchors.centerIn: parent
                spacing: 12
                visible: panel.expired

                Text {
                    Layout.alignment: Qt.AlignHCenter
                    text: "สร้าง QR Code อีกครั้ง"
                    font.family: Theme.fontFamily
                    font.pixelSize: 18
                    color: Theme.defaultColor
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                IconButton {
                    objectName: "replay"
                    Layout.alignment: Qt.AlignHCenter
                    // Read out by screen readers; the button itself shows the replay sign.
                    text: "สร้าง QR Code อีกครั้ง"
                    glyph: "replay"
                    glyphSize: 40
                    glyphColor: Theme.bannerColor
                    onClicked: pairing.resetTimerAndFetch()
                }
            }
        }

        TextLinkButton {
            objectName: "back"
            Layout.alignment: Qt.AlignHCenter
            Layout.bottomMargin: 8
            text: "ย้อนกลับ"
            textFont: Theme.headlineSmall
            textColor: Theme.headlineSmallColor
            Accessible.role: Accessible.Button
            onClicked: panel.leave()
        }
    }
}

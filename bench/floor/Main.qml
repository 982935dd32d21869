import QtQuick
import QtQuick.Controls

// One full-screen window: a stack view whose page holds a banner and five cards, over a tab bar of four tabs.
ApplicationWindow {
    width: 1280
    height: 800
    visibility: Window.FullScreen
    visible: true
    title: "Floor"

    StackView {
        anchors.fill: parent
        initialItem: Page {
            Rectangle {
                width: parent.width
                height: 250
                color: "#1d4e89"

                Label {
                    x: 24
                    y: 24
                    text: "Floor"
                    color: "white"
                    font.pixelSize: 30
                    font.bold: true
                }
            }
            ListView {
                anchors.fill: parent
                anchors.topMargin: 150
                anchors.leftMargin: 140
                anchors.rightMargin: 140
                spacing: 16
                model: ["ข้อสอบ", "Quiz", "คำศัพท์", "คำตอบที่บันทึกไว้", "Card"]
                delegate: ItemDelegate {
                    required property string modelData

                    width: ListView.view.width
                    height: 130
                    text: modelData
                    font.pixelSize: 18
                    font.bold: true
                    background: Rectangle {
                        radius: 18
                        color: "#ffd166"
                    }
                }
            }
        }
    }

    footer: TabBar {
        Repeater {
            model: ["Home", "Learn", "Analytics", "Profile"]

            TabButton {
                required property string modelData

                text: modelData
            }
        }
    }
}

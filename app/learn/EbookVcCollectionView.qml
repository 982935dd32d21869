pragma ComponentBehavior: Bound
import QtQuick
import Kobalin

// Six rounded beige cards with a soft shadow; tapping one opens its article through the link opener.
ListView {
    id: list

    objectName: "ebookList"
    model: LearnLinks.ebookLabels
    clip: true
    topMargin: 8
    bottomMargin: 8
    keyNavigationEnabled: true
    Accessible.role: Accessible.List
    Accessible.name: "E-book"

    KeepFocusInView {
        flickable: list
    }

    delegate: PressableButton {
        id: card

        required property string modelData
        required property int index

        width: ListView.view.width
        height: 70 + 2 * 10
        text: modelData
        onClicked: LinkOpener.open(LearnLinks.ebookAddress(index))

        background: Item {
            Rectangle {
                // soft shadow under the card
                x: 11
                y: 13
                width: parent.width - 20
                height: 70
                radius: 12
                color: "#26000000"
            }
            Rectangle {
                x: 10
                y: 10
                width: parent.width - 20
                height: 70
                radius: 12
                color: card.down ? "#ead9bd" : "#f5e6cc"
                border.width: card.visualFocus ? 3 : 0
                border.color: Theme.bannerColor
            }
        }

        contentItem: PlainText {
            text: card.text
            font.family: Theme.fontFamily
            font.pixelSize: 18
            font.bold: true
            color: "black"
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            Accessible.ignored: true
        }
    }
}

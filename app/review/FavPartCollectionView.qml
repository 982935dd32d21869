pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kobalin

// The part cards of the saved answers (FavQuizPartCollectionView, FavTestRcOrLcCollectionView): a star in a white
// square and the part. A card makes its part the one in use, checks that the learner is signed in (the
// "Loading" dialog meanwhile) and opens the part's saved answers, or shows the sign-in dialog with the reason.
ListView {
    id: list

    property var parts: []

    function openPart(part) {
        TestAndQuizProvider.chooseSavedAnswerPart(part);
        // Leaving the loading dialog (Escape or "ยกเลิก") cancels the check and opens nothing; the dialog goes with
        // this list.
        signIn.open(() => Navigation.push(answerList, { part: part }));
    }

    model: parts
    clip: true
    spacing: 12
    topMargin: 16
    bottomMargin: 16
    keyNavigationEnabled: true
    Accessible.role: Accessible.List
    Accessible.name: "Parts"

    SignInGate {
        id: signIn
    }

    Component {
        id: answerList

        FavAnswerList {}
    }

    delegate: PressableButton {
        id: card

        required property string modelData

        width: Math.min(ListView.view.width - 32, 1000)
        x: (ListView.view.width - width) / 2
        height: 96
        text: modelData
        focus: ListView.isCurrentItem
        onClicked: list.openPart(modelData)

        background: Rectangle {
            radius: 16
            color: card.down ? Qt.darker(Theme.menuCardColor, 1.1) : Theme.menuCardColor
            border.width: card.visualFocus ? 3 : 0
            border.color: Theme.bannerColor
        }
        contentItem: RowLayout {
            spacing: 24

            Rectangle {
                Layout.leftMargin: 16
                Layout.preferredWidth: 64
                Layout.preferredHeight: 64
                radius: 12
                color: "white"

                Text {
                    anchors.centerIn: parent
                    text: "star"
                    font.family: Theme.iconFontFamily
                    font.pixelSize: 36
                    color: "#f9a825"
                    Accessible.ignored: true
                }
            }
            PlainText {
                Layout.fillWidth: true
                text: card.text
                font: Theme.bodyLarge
                color: Theme.bodyLargeColor
                Accessible.ignored: true
            }
        }
    }
}

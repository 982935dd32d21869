pragma ComponentBehavior: Bound
import QtQuick
import Kobalin

// The three collection cards. A card opens its collection for a signed-in learner whose identifier has more
// than 5 characters; with no identifier stored it shows the sign-in dialog; otherwise it does nothing.
ListView {
    id: body

    readonly property var collections: [
        { label: "Your Vocab", screen: savedWords, properties: {} },
        { label: "TOEIC Vocab", screen: catalogue, properties: { path: "/api/app/toeic-vocab", title: "TOEIC Vocab" } },
        { label: "Oxford Vocab", screen: catalogue, properties: { path: "/api/app/oxford-vocab", title: "Oxford Vocab" } }
    ]

    function openCollection(index) {
        const collection = collections[index];
        signIn.follow(WebVocab.checkCollectionAccess(), access => {
            if (access === "signIn")
                signIn.askToSignIn("Fail : User Not Login", () => body.forceActiveFocus());
            else if (access === "open")
                Navigation.push(collection.screen, collection.properties);
        });
    }

    model: collections
    spacing: 12
    topMargin: 16
    leftMargin: 16
    rightMargin: 16
    keyNavigationEnabled: true
    focus: true
    Accessible.role: Accessible.List
    Accessible.name: "คำศัพท์จากข้อสอบ"

    KeepFocusInView {
        flickable: body
    }
    SignInGate {
        id: signIn
    }

    Component {
        id: savedWords

        SaveWordScreen {}
    }
    Component {
        id: catalogue

        VocabTitle {}
    }

    delegate: PressableButton {
        id: card

        required property var modelData
        required property int index

        objectName: "collection " + modelData.label
        width: ListView.view.width - 32
        height: 70
        text: modelData.label
        onClicked: body.openCollection(index)

        background: Rectangle {
            radius: 16
            color: card.down ? Qt.darker(VocabPalette.collectionCard, 1.1) : VocabPalette.collectionCard
            border.width: card.visualFocus ? 3 : 0
            border.color: VocabPalette.darkGreen
        }
        contentItem: PlainText {
            text: card.text
            font.family: Theme.fontFamily
            font.pixelSize: 20
            font.bold: true
            color: "black"
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            Accessible.ignored: true
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import Kobalin

// One row per word, with a divider between rows. A row opens the word's meaning.
ListView {
    id: list

    property var words: []

    objectName: "wordRows"
    model: words
    clip: true
    keyNavigationEnabled: true
    Accessible.role: Accessible.List
    Accessible.name: "vocabulary"

    KeepFocusInView {
        flickable: list
    }

    delegate: PressableButton {
        id: row

        required property string modelData
        required property int index

        width: ListView.view.width
        height: 40
        text: modelData
        onClicked: {
            VocabMeaningProvider.logPassageClick();
            Navigation.push(Qt.resolvedUrl("VocabMeaningScreen.qml"), { word: row.modelData });
        }

        background: Rectangle {
            color: row.down ? "#f2f2f2" : "white"
            border.width: row.visualFocus ? 2 : 0
            border.color: Theme.bannerColor

            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: "#e0e0e0"
                visible: row.index < list.count - 1
            }
        }
        contentItem: PlainText {
            text: row.text
            font.family: Theme.fontFamily
            font.pixelSize: 15
            font.weight: Font.Medium
            color: "black"
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            Accessible.ignored: true
        }
    }
}

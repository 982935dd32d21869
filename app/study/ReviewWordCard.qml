import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kobalin

// A saved-word card of the daily review: the word; once revealed, its meanings (as the meaning screen lists them)
// and the word spoken. Space speaks it again.
FocusScope {
    id: card

    required property string word
    property bool revealed: false
    // The meanings once asked for: null while they load.
    property var meanings: null
    readonly property var lifetime: ({ alive: true })

    function speak() {
        speaker.speak(card.word);
    }

    onRevealedChanged: {
        if (!revealed)
            return;
        speak();
        const lifetime = card.lifetime;
        VocabMeaningProvider.meaning(card.word).then(entries => {
            if (lifetime.alive)
                card.meanings = entries;
        });
    }
    Component.onDestruction: lifetime.alive = false

    WordSpeaker { id: speaker }

    ColumnLayout {
        anchors.fill: parent
        spacing: 12

        PlainText {
            objectName: "reviewWord"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 24
            text: card.word
            font: Theme.titleLarge
            color: Theme.titleLargeColor
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        BusyIndicator {
            Layout.alignment: Qt.AlignHCenter
            running: card.revealed && card.meanings === null
            visible: running
            Accessible.name: "Loading"
        }
        Text {
            Layout.alignment: Qt.AlignHCenter
            visible: card.revealed && card.meanings !== null && card.meanings.length === 0
            text: "ไม่พบความหมายของคำนี้"
            font: Theme.bodyMedium
            color: Theme.bodyMediumColor
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        MeaningDetailTwo {
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: card.revealed && card.meanings !== null
            entries: card.meanings === null ? [] : card.meanings
        }
    }
}

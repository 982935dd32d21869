import QtQuick
import QtQuick.Layouts
import Kobalin

// A question card of the daily review: the question as the test pages show it (its passage pictures, picture and
// choices; a Listening question with its clip in the script player), on the review screen's own attempt. Picking a
// choice reveals the card: the choices show which was right, the correct answer, "อธิบาย" and the explanation.
FocusScope {
    id: card

    required property var question
    required property Attempt attempt
    required property bool listening
    property bool revealed: false
    // Where "อธิบาย" stands in the card once it shows (0 until then), for the screen to scroll it into view.
    readonly property real explanationY: revealed && explanationHeading.visible ? explanationHeading.y : 0

    // The learner picked a choice (by key, click or the accessible press).
    signal picked

    // Space plays or pauses a Listening question's clip.
    function playOrPause() {
        if (playerLoader.item)
            audio.playOrPause();
    }

    implicitHeight: column.implicitHeight

    // The question's own clip; a review from Home has no test programme to hand back.
    AnswerScriptPlayer {
        id: audio

        playlist: card.listening ? ReviewText.audioLinks(card.question) : []
    }
    Connections {
        target: card.attempt
        function onUserAnswersChanged() {
            if (!card.revealed && card.attempt.hasAnswers())
                card.picked();
        }
    }
    Component.onDestruction: audio.closeReview()

    ColumnLayout {
        id: column

        width: card.width
        spacing: 12

        Loader {
            id: playerLoader

            Layout.fillWidth: true
            Layout.preferredHeight: 70
            visible: item !== null
            Component.onCompleted: {
                if (audio.playlist.length > 0)
                    setSource(Qt.resolvedUrl("../review/AnswerScriptPlayerView.qml"), { player: audio });
            }
        }
        Loader {
            id: questionLoader

            objectName: "reviewQuestion"
            Layout.fillWidth: true
            focus: true
            Component.onCompleted: {
                const view = card.listening ? "../practice/ListeningQuestion.qml" : "../practice/ReadingQuestion.qml";
                setSource(Qt.resolvedUrl(view), { question: card.question, isLast: false, attempt: card.attempt });
            }
            onLoaded: (item as Item).forceActiveFocus()
        }
        Text {
            id: explanationHeading

            Layout.topMargin: 8
            visible: card.revealed
            text: "อธิบาย"
            font: Theme.bodyLarge
            color: Theme.bodyLargeColor
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        ShowText {
            Layout.fillWidth: true
            visible: card.revealed && !isNil
            content: card.question.answerScript
        }
    }
}

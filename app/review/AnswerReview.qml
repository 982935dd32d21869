import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kobalin

// The review of one answered question (ListeningAnswer, ReadingAnswer): a title bar with the close button, the
// star and the vocabulary link; the question with its choices, correct answer and explanation; and in a
// Listening review the question's audio at the bottom. S stars the question, Space plays or pauses the audio,
// Escape closes.
FocusScope {
    id: review

    required property var question
    required property bool isSaved
    required property bool fromSavedAnswers
    property bool listening: false

    readonly property string label: ReviewText.label(question)
    // The question's own clip, when it has one.
    readonly property var audioLinks: ReviewText.audioLinks(question)

    signal closeRequested
    // The words screen is about to go on top of the review (its audio is paused by then).
    signal wordsOpening

    // Every way of closing: the clip is released and a started programme plays on (once), with or without a clip.
    function finish() {
        audio.closeReview();
    }
    function close() {
        finish();
        closeRequested();
    }

    focus: true
    Accessible.role: Accessible.Pane
    Accessible.name: label
    Keys.onEscapePressed: review.close()
    Keys.onPressed: event => {
        if (event.key === Qt.Key_S) {
            star.tap();
            event.accepted = true;
        } else if (event.key === Qt.Key_Space && playerLoader.item) {
            audio.playOrPause();
            event.accepted = true;
        }
    }

    // The question's clip and the test's programme. A Listening review hands the programme back on closing even
    // when the question has no clip (then there is no player view and no clip player); a Reading review has none.
    AnswerScriptPlayer {
        id: audio

        playlist: review.listening ? review.audioLinks : []
        programme: review.listening ? TestAndQuizProvider.mainSoundPlayer : null
        programmeStarted: review.listening && TestAndQuizProvider.mainSoundStarted
    }

    AnswerStar {
        id: star

        requests: GetTestFavAnswer
        favourites: FavAnswerProvider
        question: review.question
        part: TestAndQuizProvider.sectionName
        displayTitle: TestAndQuizProvider.savedAnswerDisplayTitle(review.label)
        fromSavedAnswers: review.fromSavedAnswers
        Component.onCompleted: saved = review.isSaved
        onCloseRequested: review.close()
    }

    Rectangle {
        anchors.fill: parent
        color: "white"
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        ToolBar {
            Layout.fillWidth: true
            Layout.preferredHeight: 56
            background: Rectangle { color: Theme.bannerColor }

            RowLayout {
                anchors.fill: parent
                anchors.rightMargin: 16
                spacing: 8

                IconButton {
                    objectName: "closeReviewButton"
                    glyph: "cancel"
                    glyphColor: "white"
                    glyphSize: 28
                    text: "ปิด"
                    onClicked: review.close()
                }
                Item { Layout.fillWidth: true }
                IconButton {
                    objectName: "starButton"
                    glyph: star.saved ? "star" : "star_border"
                    glyphColor: star.saved ? "#ffd600" : "#cfd8dc"
                    enabled: !star.busy
                    text: star.saved ? "บันทึกแล้ว" : "บันทึกคำตอบ"
                    onClicked: star.tap()
                }
                VocabularyLink {
                    words: ReviewText.vocabularyText(review.question, review.listening)
                    onOpening: {
                        if (audio.playing)
                            audio.playOrPause();
                        review.wordsOpening();
                    }
                }
            }
        }

        Flickable {
            id: scroller

            Layout.fillWidth: true
            Layout.fillHeight: true
            contentHeight: detail.implicitHeight + 40
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}

            AnswerDetail {
                id: detail

                x: 20
                y: 20
                width: scroller.width - 40
                question: review.question
                listening: review.listening
                showsPick: !review.fromSavedAnswers
            }
        }

        Loader {
            id: playerLoader

            Layout.fillWidth: true
            Layout.preferredHeight: 70
            visible: item !== null
            // Only a Listening question with a clip of its own gets a player.
            Component.onCompleted: {
                if (audio.playlist.length > 0)
                    setSource("AnswerScriptPlayerView.qml", { player: audio });
            }
        }
    }
}

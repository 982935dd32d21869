pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Kobalin

// The saved questions of the group opened last, under its display title. A question opens its review (Reading or
// Listening by the part in use) with its star yellow; removing it there brings this list back refreshed, and a
// group emptied by it shows no questions.
Page {
    id: page

    required property string part
    // The group's questions as the saved-answer store holds them now.
    property var titles: FavAnswerProvider.selectedQuestionTitles()

    function openQuestion(title) {
        // Leaving the loading dialog (Escape or "ยกเลิก") drops the question; the dialog goes with this page.
        loading.waitFor(() => FavAnswerProvider.openQuestion(page.part, title), question => {
            if (question === undefined) {
                Snack.show(page, "เปิดคำตอบที่บันทึกไว้ไม่สำเร็จ");
                return;
            }
            TestAndQuizProvider.clearSelectedTest();
            const reading = TestAndQuizProvider.testPart === TestPart.TestPart.reading;
            const screen = reading ? "ReadingAnswer.qml" : "ListeningAnswer.qml";
            const review = Navigation.push(Qt.resolvedUrl(screen), {
                question: question,
                isSaved: true,
                fromSavedAnswers: true
            });
            if (review)
                review.closeRequested.connect(() => Navigation.back());
        });
    }

    background: Rectangle { color: Theme.pageColor }
    header: ScreenTitleBar { title: FavAnswerProvider.selectedDisplayTitle }

    Connections {
        target: FavAnswerProvider
        function onChanged() {
            page.titles = FavAnswerProvider.selectedQuestionTitles();
        }
    }

    LoadingDialog {
        id: loading

        parent: Overlay.overlay
    }

    Text {
        anchors.centerIn: parent
        visible: questionList.count === 0
        text: "ยังไม่มีคำตอบที่บันทึกไว้"
        font: Theme.bodyLarge
        color: "#757575"
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    ListView {
        id: questionList

        anchors.fill: parent
        focus: true
        model: page.titles
        clip: true
        spacing: 12
        topMargin: 16
        bottomMargin: 16
        keyNavigationEnabled: true
        Accessible.role: Accessible.List
        Accessible.name: FavAnswerProvider.selectedDisplayTitle

        delegate: SavedAnswerCard {
            required property string modelData

            text: modelData
            onClicked: page.openQuestion(modelData)
        }
    }
}

pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kobalin

// The question pager: one page per section, each a list of its questions with the page buttons, and in Reading
// the buttons that open the passage pictures and their Thai translation full screen. Left and right arrows turn
// the pages. "ผังข้อสอบ" (key M) opens the question map, from which a question's page is turned to; F flags the
// question that holds the keyboard, or the first question of the page in view. Once answers are shown beside the
// learner's own, "ข้อที่ผิด" narrows the pages to the questions answered wrongly or left blank, and "ข้อที่ติดธง" to
// the flagged ones, and back.
Rectangle {
    id: view

    // The attempt whose questions these are: it records the choices and the flags, and keeps the page.
    required property Attempt attempt
    property var sections: []
    // The questions the pages are narrowed to: "" (all), "wrong" or "flagged".
    property string narrowedTo: ""
    readonly property bool wrongOnly: narrowedTo === "wrong"
    readonly property bool flaggedOnly: narrowedTo === "flagged"

    // Answers shown beside the learner's own: a finished attempt, or a record under review (not the answer key).
    // The answer list and the flags do not change while answers are shown.
    readonly property bool answersShown: attempt.testStatus !== TestStatus.TestStatus.newTest
    readonly property bool offersWrongOnly: answersShown && attempt.hasAnswers()
    readonly property var shownSections: wrongOnly ? attempt.wrongOnlySections(sections)
                                                   : flaggedOnly ? attempt.flaggedOnlySections(sections) : sections
    readonly property int wrongCount: offersWrongOnly ? attempt.wrongAnswerCount(sections) : 0
    readonly property int flaggedCount: answersShown ? attempt.flaggedCount(sections) : 0
    // The question to give the keyboard to once its page is in view (chosen on the map).
    property string questionToFocus: ""

    function narrowTo(kind) {
        narrowedTo = narrowedTo === kind ? "" : kind;
        pager.currentIndex = 0;
        pager.positionViewAtBeginning();
        view.attempt.currentPage = 0;
        view.forceActiveFocus();
    }

    // Turns at once to `page` and gives the question `label` the keyboard.
    function showQuestion(page, label) {
        questionToFocus = "";
        pager.positionViewAtIndex(page, ListView.Beginning);
        pager.currentIndex = page;
        questionToFocus = label;
    }

    // The question F flags: the one that holds the keyboard, else the first of the page in view.
    function keyboardQuestion() {
        for (let item = view.Window.activeFocusItem; item; item = item.parent) {
            if (item instanceof ReadingQuestion)
                return String((item as ReadingQuestion).question.title);
            if (item instanceof ListeningQuestion)
                return String((item as ListeningQuestion).question.title);
        }
        const section = shownSections[pager.currentIndex];
        return section && section.quizDetails.length > 0 ? String(section.quizDetails[0].title) : "";
    }

    function toggleMap() {
        if (map.opened)
            map.close();
        else
            map.open();
    }

    color: "white"
    focus: true

    // The picture buttons of a page, from its first question.
    function pictureButtons(section) {
        return PracticeFormat.pictureButtons(section && section.quizDetails.length > 0 ? section.quizDetails[0] : {},
                                             view.attempt.testPart === TestPart.TestPart.reading,
                                             view.attempt.testStatus !== TestStatus.TestStatus.newTest);
    }

    function openPictures(links) {
        pictureSheet.pictures = links;
        pictureSheet.open();
    }

    Keys.onLeftPressed: pager.previous()
    Keys.onRightPressed: pager.next()

    Shortcut {
        sequence: "M"
        enabled: view.visible && view.shownSections.length > 0
        onActivated: view.toggleMap()
    }
    Shortcut {
        sequence: "F"
        enabled: view.visible && !view.answersShown && view.shownSections.length > 0
        onActivated: {
            const label = view.keyboardQuestion();
            if (label !== "")
                view.attempt.toggleFlag(label);
        }
    }

    Connections {
        target: view.attempt
        // The attempt's page follows the pager, and the pager turns when someone else sets the attempt's page.
        function onCurrentPageChanged() {
            if (view.attempt.currentPage !== pager.currentIndex)
                pager.turnTo(view.attempt.currentPage);
        }
        // The flags of a full test are kept in the resume record, like its answers.
        function onFlaggedQuestionsChanged() {
            if (!view.answersShown && view.attempt.actionType === ActionType.ActionType.test)
                ResumeRecord.rewrite(view.attempt);
        }
    }

    HorizontalPager {
        id: pager

        objectName: "questionPager"
        anchors.fill: parent
        model: view.shownSections
        onCurrentIndexChanged: {
            view.attempt.currentPage = currentIndex;
            view.questionToFocus = "";
        }
        Component.onCompleted: {
            if (view.attempt.currentPage > 0 && view.attempt.currentPage < count)
                positionViewAtIndex(view.attempt.currentPage, ListView.Beginning);
            currentIndex = Math.min(view.attempt.currentPage, Math.max(0, count - 1));
        }

        delegate: Item {
            id: page

            required property var modelData
            required property int index

            readonly property var pictureButtons: view.pictureButtons(modelData)

            width: pager.width
            height: pager.height
            // Only the page in view takes part in Tab's order: a neighbour the pager has made ahead of time would
            // otherwise take the keyboard off screen.
            enabled: index === pager.currentIndex

            TestListView {
                anchors.fill: parent
                attempt: view.attempt
                questions: page.modelData.quizDetails
                focusLabel: page.index === pager.currentIndex ? view.questionToFocus : ""
            }

            RowLayout {
                objectName: "pageNavigation"
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.rightMargin: 10
                anchors.bottomMargin: 10
                spacing: 15

                PagerNavigation {
                    pageIndex: page.index
                    pageCount: pager.count
                    onPreviousRequested: pager.previous()
                    onNextRequested: pager.next()
                }
                PageTurnButton {
                    objectName: "passageButton"
                    visible: page.pictureButtons.passage.length > 0
                    glyph: "image"
                    fill: "black"
                    text: "Passage pictures"
                    onClicked: view.openPictures(page.pictureButtons.passage)
                }
                PageTurnButton {
                    objectName: "translationButton"
                    visible: page.pictureButtons.translation.length > 0
                    glyph: "translate"
                    fill: "black"
                    text: "Thai translation"
                    onClicked: view.openPictures(page.pictureButtons.translation)
                }
            }
        }
    }

    Text {
        anchors.centerIn: parent
        visible: view.wrongOnly && pager.count === 0
        text: "ไม่มีข้อที่ผิด"
        font: Theme.bodyLarge
        color: Theme.bodyLargeColor
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    // Chips floating over the page at the left, like the page buttons at the right.
    RowLayout {
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.leftMargin: 10
        anchors.bottomMargin: 12
        spacing: 10

        PressableButton {
            id: mapButton

            objectName: "mapButton"
            visible: view.shownSections.length > 0
            implicitWidth: implicitContentWidth + 28
            implicitHeight: 48
            text: "ผังข้อสอบ"
            onClicked: view.toggleMap()

            background: Rectangle {
                radius: height / 2
                color: mapButton.down ? "#cfd8dc" : "white"
                border.width: mapButton.visualFocus ? 3 : 1
                border.color: mapButton.visualFocus ? "#90caf9" : Theme.bannerColor
            }
            contentItem: RowLayout {
                spacing: 6

                PlainText {
                    text: "apps"
                    font.family: Theme.iconFontFamily
                    font.pixelSize: 22
                    color: Theme.bannerColor
                    Accessible.ignored: true
                }
                PlainText {
                    text: mapButton.text
                    font.family: Theme.fontFamily
                    font.pixelSize: 16
                    font.weight: Font.DemiBold
                    color: Theme.bannerColor
                    Accessible.ignored: true
                }
            }
        }
        FilterChip {
            objectName: "wrongOnlyBar"
            visible: view.offersWrongOnly
            text: "ข้อที่ผิด"
            toggleName: "wrongOnlyToggle"
            countText: "ผิด " + view.wrongCount + " ข้อ"
            countName: "wrongCountText"
            checked: view.wrongOnly
            onToggled: view.narrowTo("wrong")
        }
        FilterChip {
            objectName: "flaggedOnlyBar"
            visible: view.flaggedCount > 0
            text: "ข้อที่ติดธง"
            toggleName: "flaggedOnlyToggle"
            countText: "ติดธง " + view.flaggedCount + " ข้อ"
            countName: "flaggedCountText"
            checked: view.flaggedOnly
            accent: "#ef6c00"
            tint: "#fff3e0"
            onToggled: view.narrowTo("flagged")
        }
    }

    QuestionMap {
        id: map

        attempt: view.attempt
        sections: view.shownSections
        currentPage: pager.currentIndex
        onQuestionChosen: (page, label) => view.showQuestion(page, label)
        onDismissed: view.forceActiveFocus()
    }

    Drawer {
        id: pictureSheet

        property var pictures: []

        objectName: "pictureSheet"
        edge: Qt.BottomEdge
        parent: Overlay.overlay
        width: parent ? parent.width : 0
        height: parent ? parent.height * 0.97 : 0
        interactive: opened
        focus: true

        FullImageScreen {
            anchors.fill: parent
            // Takes the sheet's keyboard: the arrows turn its pictures.
            focus: true
            pictures: pictureSheet.pictures
            onCloseRequested: pictureSheet.close()
        }
    }
}

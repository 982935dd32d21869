pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kobalin

// The question pager: one page per section, each a list of its questions with the page buttons, and in Reading
// the buttons that open the passage pictures and their Thai translation full screen. Left and right arrows turn
// the pages. Once answers are shown beside the learner's own, "ข้อที่ผิด" narrows the pages to the questions
// answered wrongly or left blank, and back.
Rectangle {
    id: view

    // The attempt whose questions these are: it records the choices and keeps the page.
    required property Attempt attempt
    property var sections: []
    property bool wrongOnly: false

    // Answers shown beside the learner's own: a finished attempt, or a record under review (not the answer key).
    // The answer list does not change while answers are shown.
    readonly property bool offersWrongOnly: attempt.testStatus !== TestStatus.TestStatus.newTest && attempt.hasAnswers()
    readonly property var shownSections: wrongOnly ? attempt.wrongOnlySections(sections) : sections
    readonly property int wrongCount: offersWrongOnly ? attempt.wrongAnswerCount(sections) : 0

    function toggleWrongOnly() {
        wrongOnly = !wrongOnly;
        pager.currentIndex = 0;
        pager.positionViewAtBeginning();
        view.attempt.currentPage = 0;
        view.forceActiveFocus();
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

    // The attempt's page follows the pager, and the pager turns when someone else sets the attempt's page.
    Connections {
        target: view.attempt
        function onCurrentPageChanged() {
            if (view.attempt.currentPage !== pager.currentIndex)
                pager.turnTo(view.attempt.currentPage);
        }
    }

    HorizontalPager {
        id: pager

        objectName: "questionPager"
        anchors.fill: parent
        model: view.shownSections
        onCurrentIndexChanged: view.attempt.currentPage = currentIndex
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

    Rectangle {
        // A floating chip over the page, like the page buttons.
        objectName: "wrongOnlyBar"
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.leftMargin: 10
        anchors.bottomMargin: 12
        visible: view.offersWrongOnly
        width: chip.implicitWidth + 12
        height: chip.implicitHeight + 8
        radius: height / 2
        color: "white"
        border.width: 1
        border.color: "#c62828"

        RowLayout {
            id: chip

            anchors.centerIn: parent
            spacing: 10

            PressableButton {
                id: wrongOnlyToggle

                objectName: "wrongOnlyToggle"
                implicitWidth: 120
                implicitHeight: 40
                text: "ข้อที่ผิด"
                Accessible.role: Accessible.CheckBox
                Accessible.checkable: true
                Accessible.checked: view.wrongOnly
                Accessible.onToggleAction: clicked()
                onClicked: view.toggleWrongOnly()

                background: Rectangle {
                    radius: height / 2
                    color: view.wrongOnly ? "#c62828" : "#ffebee"
                    border.width: wrongOnlyToggle.visualFocus ? 3 : 0
                    border.color: "#90caf9"
                }
                contentItem: PlainText {
                    text: wrongOnlyToggle.text
                    font.family: Theme.fontFamily
                    font.pixelSize: 16
                    font.weight: Font.DemiBold
                    color: view.wrongOnly ? "white" : "#c62828"
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    Accessible.ignored: true
                }
            }
            PlainText {
                objectName: "wrongCountText"
                Layout.rightMargin: 8
                text: "ผิด " + view.wrongCount + " ข้อ"
                font: Theme.bodyLarge
                color: "#c62828"
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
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

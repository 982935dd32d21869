pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Kobalin

// The question pager: one page per section, each a list of its questions with the page buttons, and in Reading
// the buttons that open the passage pictures and their Thai translation full screen. Left and right arrows turn
// the pages.
Rectangle {
    id: view

    property var sections: []

    color: "white"
    focus: true

    // The picture buttons of a page, from its first question.
    function pictureButtons(section) {
        return PracticeFormat.pictureButtons(section && section.quizDetails.length > 0 ? section.quizDetails[0] : {},
                                             TestAndQuizProvider.testPart === TestPart.TestPart.reading,
                                             TestAndQuizProvider.testStatus !== TestStatus.TestStatus.newTest);
    }

    function openPictures(links) {
        pictureSheet.pictures = links;
        pictureSheet.open();
    }

    Keys.onLeftPressed: pager.previous()
    Keys.onRightPressed: pager.next()

    // The store's page follows the pager, and the pager turns when someone else sets the store's page.
    Connections {
        target: TestAndQuizProvider
        function onCurrentPageChanged() {
            if (TestAndQuizProvider.currentPage !== pager.currentIndex)
                pager.turnTo(TestAndQuizProvider.currentPage);
        }
    }

    HorizontalPager {
        id: pager

        objectName: "questionPager"
        anchors.fill: parent
        model: view.sections
        onCurrentIndexChanged: TestAndQuizProvider.currentPage = currentIndex
        Component.onCompleted: {
            if (TestAndQuizProvider.currentPage > 0 && TestAndQuizProvider.currentPage < count)
                positionViewAtIndex(TestAndQuizProvider.currentPage, ListView.Beginning);
            currentIndex = Math.min(TestAndQuizProvider.currentPage, Math.max(0, count - 1));
        }

        delegate: Item {
            id: page

            required property var modelData
            required property int index

            readonly property var pictureButtons: view.pictureButtons(modelData)

            width: pager.width
            height: pager.height

            TestListView {
                anchors.fill: parent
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

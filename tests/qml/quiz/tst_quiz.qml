import QtQuick
import QtQuick.Controls
import QtTest
import Kobalin

Item {
    id: window

    width: 1024
    height: 800

    Component {
        id: gridComponent

        QuizGrid {
            height: 700
        }
    }
    Component {
        id: quizGridComponent

        QuizTitleCollectionView {
            width: 994
            height: 700
        }
    }
    Component {
        id: finishedGridComponent

        FinishQuizTitleCollectionView {
            width: 994
            height: 700
        }
    }
    Component {
        id: fromTestGridComponent

        QuizFromTestCollectionView {
            width: 1010
            height: 700
        }
    }
    Component {
        id: runnerComponent

        QuizRunner {
            width: 1024
            height: 800
            attempt: TestAndQuizProvider.attempt
        }
    }
    Component {
        id: quizPageComponent

        QuizSectionPage {
            width: 1024
            height: 800
        }
    }
    Component {
        id: quizFromTestComponent

        QuizFromTestSection {
            width: 1024
            height: 800
        }
    }
    Component {
        id: appComponent

        MyApp {
            anchors.fill: parent
        }
    }

    SignalSpy {
        id: activatedSpy

        signalName: "activated"
    }

    TestCase {
        name: "Quiz"
        when: windowShown

        readonly property var readingInput: ({
            sections: [{ audioLinkNoDirection: "nil", quizDetails: [] }],
            secondsAllowed: 200,
            links: []
        })

        function init() {
            fakes.reset({});
            quizStore.setFinishedQuizzes([]);
            quizStore.setQuizTitles([]);
        }

        function findAll(item, predicate, found) {
            found = found || [];
            if (predicate(item))
                found.push(item);
            const children = item.children ? Array.from(item.children) : [];
            if (item.contentItem && children.indexOf(item.contentItem) < 0)
                children.push(item.contentItem);
            for (let i = 0; i < children.length; ++i)
                findAll(children[i], predicate, found);
            return found;
        }

        function cardsOf(grid) {
            return findAll(grid, item => item instanceof AbstractButton && item.visible && item.modelData !== undefined)
                .sort((a, b) => a.index - b.index);
        }

        function textsIn(item) {
            return findAll(item, child => child instanceof Text && child.visible && child.text.length > 0)
                .map(child => child.text);
        }

        // The item of the open popup that holds `item`.
        function popupItemOf(item) {
            while (item.parent !== window.Overlay.overlay)
                item = item.parent;
            return item;
        }

        // The buttons of the dialog open over the window, in order, once it has finished opening; the dialog's
        // title is checked on the way.
        function dialogActions(title) {
            let buttons = [];
            tryVerify(() => {
                buttons = findAll(window.Overlay.overlay, item => item instanceof Button && item.visible);
                return buttons.length > 0 && popupItemOf(buttons[0]).opacity === 1;
            });
            const titles = findAll(window.Overlay.overlay, item => item.text === title && item.visible);
            verify(titles.length > 0, "dialog titled " + title);
            return buttons;
        }

        function press(buttons, text) {
            const button = buttons.filter(item => item.text === text)[0];
            verify(button, text);
            mouseClick(button);
        }

        function waitForNoDialog() {
            tryVerify(() => findAll(window.Overlay.overlay, item => item instanceof Button && item.visible).length === 0);
        }

        function test_gridColumnsByWidth_data() {
            return [
                { tag: "at the minimum window width", width: 1024 - 30, columns: 3 },
                { tag: "600 pixels", width: 600, columns: 3 },
                { tag: "narrower than 600", width: 599, columns: 2 }
            ];
        }

        function test_gridColumnsByWidth(data) {
            const grid = createTemporaryObject(gridComponent, window, {
                width: data.width,
                cards: [1, 2, 3, 4].map(n => ({ firstLine: "Quiz " + n, secondLine: "" }))
            });
            compare(grid.columns, data.columns);
            const cards = cardsOf(grid);
            compare(cards.length, 4);
            compare(cards[1].y, cards[0].y);
            fuzzyCompare(cards[1].x - cards[0].x - cards[0].width, 10, 1);
            fuzzyCompare(cards[0].width / cards[0].height, 1.5, 0.02);
            compare(cards[data.columns].x, 0); // the next row starts at the left
            fuzzyCompare(cards[data.columns].y - cards[0].y - cards[0].height, 10, 1);
        }

        function test_gridKeys() {
            const grid = createTemporaryObject(gridComponent, window, {
                width: 1024 - 30,
                cards: [1, 2, 3, 4, 5].map(n => ({ firstLine: "Quiz " + n, secondLine: "" }))
            });
            activatedSpy.target = grid;
            activatedSpy.clear();
            grid.forceActiveFocus();
            keyClick(Qt.Key_Right);
            compare(grid.currentIndex, 1);
            keyClick(Qt.Key_Down);
            compare(grid.currentIndex, 4);
            keyClick(Qt.Key_Return);
            compare(activatedSpy.count, 1);
            compare(activatedSpy.signalArguments[0][0], 4);
            mouseClick(cardsOf(grid)[2]);
            compare(activatedSpy.signalArguments[1][0], 2);
        }

        function test_quizCardsOfferToTakeOrRead() {
            fakes.setStore({ testStatus: TestStatus.TestStatus.justFinished });
            const grid = createTemporaryObject(quizGridComponent, window, {
                quizzes: [
                    { quizNumber: 1, testSection: "Incomplete Sentences", quizContestID: "RC-Quiz-P5-1", quizLink: "a" },
                    { quizNumber: 2, testSection: "Incomplete Sentences", quizContestID: "RC-Quiz-P5-2", quizLink: "b" }
                ]
            });
            const cards = cardsOf(grid);
            compare(textsIn(cards[1]), ["Quiz 2", "Incomplete Sentences"]);
            compare(cards[1].Accessible.name, "Quiz 2 Incomplete Sentences");
            mouseClick(cards[1]);
            const buttons = dialogActions("ทำควิซ หรือดูเฉลย");
            compare(buttons.map(button => button.text), ["ทำควิซ", "ดูเฉลย", "ยกเลิก"]);
            verify(textsIn(window.Overlay.overlay).indexOf(
                       "คุณสามารถเข้าทำควิซ หรือจะดูเฉลยละเอียดของควิซอย่างเดียวก็ได้") >= 0);
            press(buttons, "ยกเลิก");
            waitForNoDialog();
            compare(TestAndQuizProvider.testStatus, TestStatus.TestStatus.justFinished);

            mouseClick(cards[0]);
            press(dialogActions("ทำควิซ หรือดูเฉลย"), "ดูเฉลย");
            waitForNoDialog();
            compare(TestAndQuizProvider.testStatus, TestStatus.TestStatus.onlySeeAnswer);
        }

        function test_finishedQuizCards() {
            quizStore.setFinishedQuizzes([
                { id: "LC-Quiz-P4-12", scores: [1, 0, 1, 1] },
                { id: "Quiz-7", scores: null }
            ]);
            const grid = createTemporaryObject(finishedGridComponent, window);
            const cards = cardsOf(grid);
            compare(cards.length, 2);
            compare(textsIn(cards[0]), ["Quiz 12", "จำนวนข้อถูก 3"]);
            compare(textsIn(cards[1]), ["Quiz Quiz-7", "จำนวนข้อถูก 0"]);

            mouseClick(cards[0]);
            let buttons = dialogActions("ทำควิซ หรือดูเฉลย");
            compare(buttons.map(button => button.text), ["ลบบันทึก", "ดูบันทึกคำตอบ", "ยกเลิก"]);
            press(buttons, "ยกเลิก");
            waitForNoDialog();

            // A record without an attempt cannot be read.
            mouseClick(cards[1]);
            buttons = dialogActions("ทำควิซ หรือดูเฉลย");
            compare(buttons.map(button => button.text), ["ลบบันทึก", "ยกเลิก"]);
            press(buttons, "ยกเลิก");
            waitForNoDialog();
        }

        function test_deletionIsConfirmedFirst() {
            quizStore.setFinishedQuizzes([{ id: "LC-Quiz-P4-12", scores: [1] }]);
            const grid = createTemporaryObject(finishedGridComponent, window);
            mouseClick(cardsOf(grid)[0]);
            press(dialogActions("ทำควิซ หรือดูเฉลย"), "ลบบันทึก");
            let buttons = [];
            tryVerify(() => {
                buttons = dialogActions("ลบบันทึก");
                return buttons.length === 2 && buttons[0].text === "ลบบัันทึก";
            });
            compare(buttons.map(button => button.text), ["ลบบัันทึก", "ยกเลิก"]);
            verify(textsIn(window.Overlay.overlay).indexOf("ต้องการลบบันทึกใช่หรือไม่") >= 0);
            press(buttons, "ยกเลิก");
            waitForNoDialog();
            compare(cardsOf(grid).length, 1); // cancelling only closes the confirmation
        }

        function test_reviewOfAQuizMissingFromTheCatalogueOpensNothing() {
            quizStore.setFinishedQuizzes([{ id: "LC-Quiz-P4-12", scores: [1, 1] }]);
            quizStore.setQuizTitles([{ quizNumber: 11, quizContestID: "LC-Quiz-P4-11", quizLink: "l" }]);
            fakes.setStore({ testStatus: TestStatus.TestStatus.justFinished });
            const grid = createTemporaryObject(finishedGridComponent, window);
            mouseClick(cardsOf(grid)[0]);
            press(dialogActions("ทำควิซ หรือดูเฉลย"), "ดูบันทึกคำตอบ");
            tryVerify(() => findChild(window.Overlay.overlay, "snackMessage") !== null);
            compare(findChild(window.Overlay.overlay, "snackMessage").text, "ไม่พบข้อสอบของควิซนี้");
            compare(TestAndQuizProvider.testStatus, TestStatus.TestStatus.justFinished);
            waitForNoDialog();
        }

        function test_quizFromTestCards_data() {
            return [
                { tag: "not done", done: false, lines: ["Quiz", "Question 32 - Question 34"],
                  actions: ["ทำควิซ", "ดูเฉลย", "ยกเลิก"] },
                { tag: "done", done: true, lines: ["Score 2", "Question 32 - Question 34"],
                  actions: ["ดูเฉลย", "ลบบันทึก", "ยกเลิก"] }
            ];
        }

        function test_quizFromTestCards(data) {
            const grid = createTemporaryObject(fromTestGridComponent, window, {
                done: data.done,
                quizzes: [{ title: "Question 32 - Question 34", correct: 2, input: readingInput }]
            });
            const card = cardsOf(grid)[0];
            compare(textsIn(card), data.lines);
            const bold = findAll(card, item => item instanceof Text && item.text === data.lines[0])[0];
            compare(bold.font.pixelSize, 15);
            mouseClick(card);
            const buttons = dialogActions("ทำควิซ หรือดูเฉลย");
            compare(buttons.map(button => button.text), data.actions);
            press(buttons, "ยกเลิก");
            waitForNoDialog();
        }

        function test_doneReviewWithoutItsSectionOpensNothing() {
            fakes.setStore({ testStatus: TestStatus.TestStatus.justFinished });
            const grid = createTemporaryObject(fromTestGridComponent, window, {
                done: true,
                quizzes: [{ title: "Question 7 - Question 14", correct: 0 }]
            });
            mouseClick(cardsOf(grid)[0]);
            press(dialogActions("ทำควิซ หรือดูเฉลย"), "ดูเฉลย");
            tryVerify(() => findChild(window.Overlay.overlay, "snackMessage") !== null);
            compare(findChild(window.Overlay.overlay, "snackMessage").text, "ไม่พบข้อสอบของควิซนี้");
            compare(TestAndQuizProvider.testStatus, TestStatus.TestStatus.justFinished);
            waitForNoDialog();
        }

        function test_runnerOffersSubmitOnlyWhileTaking_data() {
            return [
                { tag: "taking", status: TestStatus.TestStatus.newTest, submit: true },
                { tag: "reading the answers", status: TestStatus.TestStatus.onlySeeAnswer, submit: false }
            ];
        }

        function test_runnerOffersSubmitOnlyWhileTaking(data) {
            fakes.setStore({ testPart: TestPart.TestPart.reading, testStatus: data.status,
                             actionType: ActionType.ActionType.normalQuiz });
            const runner = createTemporaryObject(runnerComponent, window, { input: readingInput });
            verify(runner.bar);
            compare(findChild(runner, "submitButton").visible, data.submit);
            compare(findChild(runner, "clockText").text, "00:03:20");
            compare(findChild(runner, "questionPager").count, 1);
        }

        // A quiz has the test screen's flags, map and submit question: F flags, M maps, "submit" counts.
        function test_runnerFlagsMapsAndCountsBeforeSubmitting() {
            fakes.setStore({ testPart: TestPart.TestPart.reading, testStatus: TestStatus.TestStatus.newTest,
                             actionType: ActionType.ActionType.normalQuiz });
            const question = n => ({ title: "Question " + n, correctChoiceIndex: 1, questionDescription: "nil",
                                     quizQuestion: "Q" + n, imgURL1: "nil", imgURL2: "nil", imgURL3: "nil",
                                     choice: { A: "a", B: "b", C: "c", D: "d" } });
            const input = { sections: [{ audioLinkNoDirection: "nil", quizDetails: [question(1), question(2)] }],
                            secondsAllowed: 80, links: [] };
            const runner = createTemporaryObject(runnerComponent, window, { input: input });
            runner.forceActiveFocus();
            keyClick(Qt.Key_F);
            compare(TestAndQuizProvider.attempt.flaggedQuestions, ["Question 1"]);
            keyClick(Qt.Key_M);
            const map = findChild(runner, "questionMap");
            tryCompare(map, "opened", true);
            keyClick(Qt.Key_Escape);
            tryCompare(map, "visible", false);
            mouseClick(findChild(runner, "submitButton"));
            const dialog = findChild(runner.bar, "submitDialog");
            tryCompare(dialog, "opened", true);
            compare(dialog.blank, 2);
            compare(dialog.flagged, 1);
            keyClick(Qt.Key_Escape);
            tryCompare(dialog, "visible", false);
            compare(TestAndQuizProvider.testStatus, TestStatus.TestStatus.newTest);
        }

        // A quiz screen runs its own attempt, started from the one the grid prepared: its taps go into it, and the
        // next opener preparing an attempt leaves it alone.
        function test_aQuizScreenRunsItsOwnAttempt() {
            QuizActions.takeTestAsQuizzes();
            QuizActions.startQuizFromTest("Question 1 - Question 1");
            fakes.setStore({ testPart: TestPart.TestPart.reading });
            const prepared = TestAndQuizProvider.attempt;
            const question = { quizContentID: "q1", title: "Question 1", imgURL: "nil", correctChoiceIndex: 2,
                               correctChoice: "(B) two", quizQuestion: "What is 1?", questionDescription: "nil",
                               imgURL1: "nil", imgURL2: "nil", imgURL3: "nil",
                               choice: { A: "one", B: "two", C: "three", D: "four" } };
            const page = createTemporaryObject(quizFromTestComponent, window, { input: {
                sections: [{ audioLinkNoDirection: "nil", quizDetails: [question] }], secondsAllowed: 40, links: []
            } });
            verify(page.attempt !== prepared);
            compare(TestAndQuizProvider.attempt, page.attempt);
            compare(page.attempt.actionType, ActionType.ActionType.quizFromTest);
            compare(page.attempt.quizFromTestId, "Question 1 - Question 1");
            let questions = [];
            tryVerify(() => (questions = findAll(page, item => item instanceof ReadingQuestion)).length === 1);
            questions[0].forceActiveFocus();
            keyClick(Qt.Key_B);
            compare(page.attempt.userAnswers, [{ title: "Question 1", choiceIndex: 2 }]);
            compare(prepared.userAnswers, []);

            QuizActions.readQuizAnswers();
            compare(TestAndQuizProvider.attempt, prepared);
            compare(page.attempt.testStatus, TestStatus.TestStatus.newTest);
            compare(page.attempt.userAnswers, [{ title: "Question 1", choiceIndex: 2 }]);
            verify(findChild(page, "submitButton").visible);
        }

        function test_quizWithoutContentSaysSo() {
            fakes.setStore({ testPart: TestPart.TestPart.reading, testStatus: TestStatus.TestStatus.newTest });
            const page = createTemporaryObject(quizPageComponent, window, {
                quiz: { quizNumber: 4, testSection: "", quizContestID: "none", quizLink: "no-such-quiz" }
            });
            tryVerify(() => findChild(page, "emptyQuizText") !== null && findChild(page, "emptyQuizText").visible, 10000);
            verify(page.header.visible);
            compare(page.header.title, "Quiz 4");
            verify(!findChild(page, "submitButton")); // no bar
        }

        function test_partNeedsASignedInLearner() {
            fakes.reset({});
            const app = createTemporaryObject(appComponent, window);
            tryVerify(() => Navigation.stack !== null && Navigation.stack.currentItem !== null);
            let home = null;
            tryVerify(() => {
                home = findAll(app, item => item instanceof AbstractButton && item.text === "Quiz")[0];
                return home !== undefined;
            });
            verify(home.enabled);
            mouseClick(home);
            tryVerify(() => !Navigation.stack.busy && Navigation.stack.depth === 2);
            const parts = Navigation.stack.currentItem;
            verify(textsIn(parts).indexOf("ควิซโทอิค") >= 0);
            compare(TestAndQuizProvider.actionType, ActionType.ActionType.normalQuiz);
            const cards = findAll(parts, item => item instanceof AbstractButton && item.text.startsWith("Part "));
            compare(cards.map(card => card.text), ["Part 1", "Part 2", "Part 3", "Part 4", "Part 5", "Part 6", "Part 7"]);

            mouseClick(cards[3]);
            compare(TestAndQuizProvider.sectionName, "Part 4");
            compare(TestAndQuizProvider.testPart, TestPart.TestPart.listening);
            tryVerify(() => findChild(app, "loginDialog") !== null && findChild(app, "loginDialog").opened);
            compare(findChild(app, "loginDialog").message.indexOf("Fail : User Not Login") >= 0, true);
            compare(Navigation.stack.depth, 2); // the part's list did not open
        }
    }
}

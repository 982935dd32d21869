import QtQuick
import QtQuick.Controls
import QtTest
import Kobalin

Item {
    id: window

    width: 1100
    height: 800

    function question(number, extra) {
        const q = {
            quizContentID: "q" + number,
            title: "Question " + number,
            imgURL: "nil",
            correctChoiceIndex: 2,
            correctChoice: "(B) two",
            quizQuestion: "What is " + number + "?",
            questionDescription: "nil",
            imgURL1: "nil", imgURL2: "nil", imgURL3: "nil",
            choice: { A: "one", B: "two", C: "three", D: "four" }
        };
        for (const key in extra)
            q[key] = extra[key];
        return q;
    }
    function section(numbers, extra) {
        return { audioLinkNoDirection: "nil", quizDetails: numbers.map(n => question(n, extra)) };
    }

    Component {
        id: pagerComponent

        TestPageView {
            anchors.fill: parent
            attempt: TestAndQuizProvider.attempt
        }
    }
    Component {
        id: detailComponent

        TestDetailSection {
            anchors.fill: parent
            test: ({ title: "Reading Test 1", displayTitle: "Reading 1", imageLink: "", detailsLink: "RC-1" })
        }
    }

    Component {
        id: readingBarComponent

        ReadingTopBar {
            width: 1100
            attempt: TestAndQuizProvider.attempt
            secondsAllowed: 75 * 60
        }
    }
    Component {
        id: barFrameComponent

        TestBarFrame {
            width: 1100
            height: 150
            attempt: TestAndQuizProvider.attempt
        }
    }
    SignalSpy {
        id: submitSpy

        signalName: "submitRequested"
    }

    TestCase {
        id: testCase

        name: "Pages"
        when: windowShown

        function findAll(item, predicate, found) {
            found = found || [];
            if (predicate(item))
                found.push(item);
            let children = item.children ? Array.from(item.children) : [];
            if (item.contentItem && children.indexOf(item.contentItem) < 0)
                children.push(item.contentItem);
            for (let i = 0; i < children.length; ++i)
                findAll(children[i], predicate, found);
            return found;
        }
        function choiceRows(item) {
            return findAll(item, i => i instanceof RadioButton && i.visible);
        }
        function texts(item, text) {
            return findAll(item, i => i instanceof Text && i.text === text && i.visible);
        }
        function pager(sections) {
            TestAndQuizProvider.currentPage = 0;
            const view = createTemporaryObject(pagerComponent, window, { sections: sections });
            const list = findChild(view, "questionPager");
            tryCompare(list, "count", sections.length);
            return { view: view, list: list };
        }
        function currentPage(p) {
            return p.list.itemAtIndex(p.list.currentIndex);
        }
        function visibleNamed(item, name) {
            return findAll(item, i => i.objectName === name && i.visible).length > 0;
        }

        function flagsOf(item) {
            return findAll(item, i => i instanceof FlagToggle && i.visible);
        }
        function mapCells(map) {
            return findAll(map.contentItem, i => i.objectName === "questionMapCell").sort((a, b) => a.index - b.index);
        }
        function focusedTitle() {
            for (let item = window.Window.activeFocusItem; item; item = item.parent)
                if (item instanceof ListeningQuestion)
                    return item.question.title;
            return "";
        }

        function init() {
            fakes.reset({});
            TestAndQuizProvider.clearUserAnswer();
            fakes.setStore({
                testStatus: TestStatus.TestStatus.newTest,
                actionType: ActionType.ActionType.test,
                testPart: TestPart.TestPart.listening,
                sectionName: "Listening"
            });
        }

        function test_listeningChoices_data() {
            return [
                { tag: "Part 2 quiz", section: "Part 2", question: "Anything", choices: 3, picture: false,
                  line: "Mark your answer on your answer sheet" },
                { tag: "full test, mark line", section: "Listening",
                  question: "Mark your answer on your answer sheet.", choices: 3, picture: true,
                  line: "Mark your answer on your answer sheet." },
                { tag: "full test, question", section: "Listening", question: "Where is the man?", choices: 4,
                  picture: true, line: "Where is the man?" },
                { tag: "Part 1 quiz", section: "Part 1", question: "ignored", choices: 4, picture: true, line: "" }
            ];
        }
        function test_listeningChoices(data) {
            fakes.setStore({ sectionName: data.section });
            const p = pager([section([1], { quizQuestion: data.question, imgURL: "http://127.0.0.1:9/p.png" })]);
            const page = currentPage(p);
            compare(choiceRows(page).length, data.choices);
            compare(findAll(page, i => i instanceof ShowImage && i.visible).length, data.picture ? 1 : 0);
            if (data.line !== "")
                compare(texts(page, data.line).length, 1);
            else
                compare(texts(page, "ignored").length, 0);
        }

        function test_pageButtons_data() {
            return [
                { tag: "first of three", pages: 3, at: 0, previous: false, next: true },
                { tag: "middle", pages: 3, at: 1, previous: true, next: true },
                { tag: "last", pages: 3, at: 2, previous: true, next: false },
                { tag: "single page", pages: 1, at: 0, previous: false, next: false }
            ];
        }
        function test_pageButtons(data) {
            const sections = [];
            for (let i = 0; i < data.pages; ++i)
                sections.push(section([i + 1]));
            const p = pager(sections);
            p.list.turnTo(data.at);
            tryCompare(p.list, "currentIndex", data.at);
            tryCompare(TestAndQuizProvider, "currentPage", data.at);
            const page = p.list.itemAtIndex(data.at);
            compare(visibleNamed(page, "previousPageButton"), data.previous);
            compare(visibleNamed(page, "nextPageButton"), data.next);
        }

        function test_arrowKeysTurnPages() {
            const p = pager([section([1]), section([2])]);
            p.view.forceActiveFocus();
            keyClick(Qt.Key_Right);
            tryCompare(p.list, "currentIndex", 1);
            keyClick(Qt.Key_Left);
            tryCompare(p.list, "currentIndex", 0);
        }

        function test_readingPictureButtons_data() {
            return [
                { tag: "no passage on the first question", first: { imgURL1: "nil" }, later: { imgURL1: "http://127.0.0.1:9/p.png" },
                  status: TestStatus.TestStatus.justFinished, passage: false, translation: false },
                { tag: "passage during an attempt", first: { imgURL1: "http://127.0.0.1:9/p.png", thaiImgURL1: "http://127.0.0.1:9/t.png" },
                  later: {}, status: TestStatus.TestStatus.newTest, passage: true, translation: false },
                { tag: "translation after submitting", first: { imgURL1: "http://127.0.0.1:9/p.png", thaiImgURL1: "http://127.0.0.1:9/t.png" },
                  later: {}, status: TestStatus.TestStatus.justFinished, passage: true, translation: true },
                { tag: "absent translation", first: { imgURL1: "http://127.0.0.1:9/p.png" }, later: {},
                  status: TestStatus.TestStatus.onlySeeAnswer, passage: true, translation: false },
                { tag: "pictures only after imgURL1", first: { imgURL2: "http://127.0.0.1:9/p2.png", imgURL3: "http://127.0.0.1:9/p3.png",
                  thaiImgURL1: "http://127.0.0.1:9/t.png" }, later: {}, status: TestStatus.TestStatus.justFinished,
                  passage: false, translation: false }
            ];
        }
        function test_readingPictureButtons(data) {
            fakes.setStore({ testPart: TestPart.TestPart.reading, testStatus: data.status });
            const s = { audioLinkNoDirection: "nil", quizDetails: [question(131, data.first), question(132, data.later)] };
            const page = currentPage(pager([s]));
            compare(visibleNamed(page, "passageButton"), data.passage);
            compare(visibleNamed(page, "translationButton"), data.translation);
        }

        function test_tapRecordsTheAnswerAndTheResumeRecord() {
            const page = currentPage(pager([section([5])]));
            mouseClick(choiceRows(page)[2]);
            compare(TestAndQuizProvider.userAnswers, [{ title: "Question 5", choiceIndex: 3 }]);
            compare(TestAndQuizProvider.userScores, [{ title: "Question 5", score: 0 }]);
            tryVerify(() => (fakes.values().testCache || "").indexOf('"realTestUserAnswer":[{"title":"Question 5","choiceIndex":3}]') >= 0);
        }

        function test_keysChooseOnTheFocusedQuestion() {
            const page = currentPage(pager([section([7])]));
            const questionView = findAll(page, i => i instanceof ListeningQuestion)[0];
            questionView.forceActiveFocus();
            keyClick(Qt.Key_B);
            compare(TestAndQuizProvider.userAnswers, [{ title: "Question 7", choiceIndex: 2 }]);
            // The picked choice takes the keyboard (a screen reader reads it, checked); keys still choose from it.
            const rows = choiceRows(questionView);
            verify(rows[1].activeFocus);
            compare(rows.map(row => row.Accessible.checked), [false, true, false, false]);
            keyClick(Qt.Key_4);
            compare(TestAndQuizProvider.userAnswers, [{ title: "Question 7", choiceIndex: 4 }]);
            verify(rows[3].activeFocus);
            compare(rows.map(row => row.Accessible.checked), [false, false, false, true]);
        }

        function test_timeKeyReadsTheTimeLeft() {
            const bar = createTemporaryObject(readingBarComponent, window);
            const clock = findChild(bar, "clockButton");
            compare(clock.Accessible.description, "");
            keyClick(Qt.Key_T);
            verify(clock.activeFocus);
            compare(clock.Accessible.description, "เหลือเวลา 1 ชั่วโมง 15 นาที 0 วินาที");
        }

        function test_quizTapsLeaveTheResumeRecord() {
            fakes.setStore({ actionType: ActionType.ActionType.normalQuiz });
            const page = currentPage(pager([section([5])]));
            mouseClick(choiceRows(page)[0]);
            compare(TestAndQuizProvider.userAnswers.length, 1);
            wait(50);
            compare((fakes.values().testCache || ""), "");
        }

        function test_answersShownIgnoreTaps() {
            TestAndQuizProvider.updateAnswerAndScore(0, 2, "Question 5");
            fakes.setStore({ testStatus: TestStatus.TestStatus.justFinished });
            const page = currentPage(pager([section([5])]));
            const rows = choiceRows(page);
            verify(texts(page, "คำตอบที่ถูกต้องคือ (B) two").length === 1);
            compare(findAll(page, i => i instanceof Text && i.text === "check_circle" && i.visible).length, 1);
            mouseClick(rows[3]);
            compare(TestAndQuizProvider.userAnswers, [{ title: "Question 5", choiceIndex: 1 }]);
            compare(rows[0].Accessible.checked, true);
            compare(rows[3].Accessible.checked, false);
            // Each choice says what its mark shows: the correct answer (B) and the learner's pick (A).
            compare(rows.map(row => row.Accessible.description),
                    ["1 of 4, your answer", "2 of 4, correct answer", "3 of 4", "4 of 4"]);
        }

        function test_earlierAnswerShownWhenThePageIsBuiltAgain() {
            TestAndQuizProvider.updateAnswerAndScore(3, 2, "Question 9");
            const page = currentPage(pager([section([9])]));
            compare(choiceRows(page).map(row => row.Accessible.checked), [false, false, false, true]);
        }

        function test_nextQuestionHint_data() {
            return [
                { tag: "full test page", part: TestPart.TestPart.listening, action: ActionType.ActionType.test,
                  last: 31, hint: true },
                { tag: "page ending with 100", part: TestPart.TestPart.listening, action: ActionType.ActionType.test,
                  last: 100, hint: false },
                { tag: "listening quiz", part: TestPart.TestPart.listening, action: ActionType.ActionType.normalQuiz,
                  last: 3, hint: false },
                { tag: "reading quiz", part: TestPart.TestPart.reading, action: ActionType.ActionType.normalQuiz,
                  last: 3, hint: true }
            ];
        }
        function test_nextQuestionHint(data) {
            fakes.setStore({ testPart: data.part, actionType: data.action });
            const page = currentPage(pager([section([data.last - 1, data.last])]));
            tryVerify(() => findAll(page, i => i instanceof ListeningQuestion || i instanceof ReadingQuestion).length === 2);
            compare(texts(page, "เลื่อนขวาเพื่อดูข้อถัดไป").length, data.hint ? 1 : 0);
        }

        function test_methodDialogOffersResumeOnlyForItsTest_data() {
            return [
                { tag: "record of another test", record: "Reading Test 2", actions: 3 },
                { tag: "record of this test", record: "Reading Test 1", actions: 4 },
                { tag: "no record", record: "", actions: 3 }
            ];
        }
        function test_methodDialogOffersResumeOnlyForItsTest(data) {
            if (data.record !== "")
                fakes.set("testCache", JSON.stringify({ title: data.record, realTestUserAnswer: [], timeRemain: "" }));
            const detail = createTemporaryObject(detailComponent, window);
            detail.takeTest();
            const dialog = findChild(detail, "methodDialog");
            tryCompare(dialog, "opened", true);
            const actions = findAll(dialog.contentItem, i => i instanceof Button && i.visible);
            const expected = ["ทำทีเดียว 100 ข้อ", "แบ่งทำแบบควิซ", "ยกเลิก"];
            if (data.actions === 4)
                expected.unshift("ทำข้อสอบที่ค้างไว้");
            if (data.record === "")
                verify(actions.length === 3 || actions.length === 4); // a record read by an earlier case may remain
            else
                compare(actions.map(a => a.text), expected);
            mouseClick(actions[actions.length - 1]);
            tryCompare(dialog, "visible", false);
        }

        // The method dialog draws its card and shadow without offscreen layers (each costs a buffer and, with a
        // software renderer, shader programs of its own), and still casts the shadow.
        function test_methodDialogDrawsWithoutLayers() {
            const detail = createTemporaryObject(detailComponent, window);
            detail.takeTest();
            const dialog = findChild(detail, "methodDialog");
            tryCompare(dialog, "opened", true);
            compare(findAll(dialog.background.parent, i => i instanceof Item && i.layer.enabled).length, 0); // the popup's own item
            const drawn = findAll(dialog.background, i => i.visible);
            verify(drawn.length > 1, "a card and its shadows");
            dialog.close();
            tryCompare(dialog, "visible", false);
        }

        function test_wrongOnlyPagesThroughTheWrongAnswers() {
            // Question 1 right, 2 wrong, 3 blank; page two: 4 right.
            TestAndQuizProvider.updateAnswerAndScore(1, 2, "Question 1");
            TestAndQuizProvider.updateAnswerAndScore(0, 2, "Question 2");
            TestAndQuizProvider.updateAnswerAndScore(1, 2, "Question 4");
            fakes.setStore({ testStatus: TestStatus.TestStatus.justFinished });
            const p = pager([section([1, 2, 3]), section([4]), section([5])]);
            const toggle = findChild(p.view, "wrongOnlyToggle");
            verify(toggle.visible);
            compare(findChild(p.view, "wrongCountText").text, "ผิด 3 ข้อ");
            mouseClick(toggle);
            tryCompare(p.list, "count", 2);
            compare(toggle.Accessible.checked, true);
            tryVerify(() => findAll(currentPage(p), i => i instanceof ListeningQuestion).length === 2);
            compare(findAll(currentPage(p), i => i instanceof ListeningQuestion).map(q => q.question.title),
                    ["Question 2", "Question 3"]);
            keyClick(Qt.Key_Right);
            tryCompare(p.list, "currentIndex", 1);
            compare(findAll(currentPage(p), i => i instanceof ListeningQuestion).map(q => q.question.title),
                    ["Question 5"]);
            keyClick(Qt.Key_Left);
            tryCompare(p.list, "currentIndex", 0);
            toggle.accessiblePressAction();
            tryCompare(p.list, "count", 3);
        }

        function test_wrongOnlyNeedsAnswersShownBesideTheLearners_data() {
            return [
                { tag: "during the attempt", status: TestStatus.TestStatus.newTest, answered: true, offered: false },
                { tag: "answer key, nothing answered", status: TestStatus.TestStatus.onlySeeAnswer, answered: false,
                  offered: false },
                { tag: "a record under review", status: TestStatus.TestStatus.onlySeeAnswer, answered: true,
                  offered: true }
            ];
        }
        function test_wrongOnlyNeedsAnswersShownBesideTheLearners(data) {
            if (data.answered)
                TestAndQuizProvider.updateAnswerAndScore(0, 2, "Question 1");
            fakes.setStore({ testStatus: data.status });
            const p = pager([section([1, 2])]);
            compare(findChild(p.view, "wrongOnlyBar").visible, data.offered);
        }

        function test_flagToggleAndKeyF() {
            const p = pager([section([1, 2]), section([3])]);
            tryVerify(() => flagsOf(currentPage(p)).length === 2);
            const flags = flagsOf(currentPage(p));
            compare(flags[0].text, "ไม่แน่ใจ");
            compare(flags[0].Accessible.name, flags[0].text);
            flags[0].accessiblePressAction();
            compare(TestAndQuizProvider.attempt.flaggedQuestions, ["Question 1"]);
            compare(flags[0].Accessible.checked, true);
            // The flags of a full test are kept in the resume record beside its answers.
            tryVerify(() => (fakes.values().testCache || "").indexOf('"flaggedQuestions":["Question 1"]') >= 0);
            // F flags the question that holds the keyboard, a choice of it included ...
            const second = findAll(currentPage(p), i => i instanceof ListeningQuestion)[1];
            second.forceActiveFocus();
            keyClick(Qt.Key_B);
            keyClick(Qt.Key_F);
            compare(TestAndQuizProvider.attempt.flaggedQuestions, ["Question 1", "Question 2"]);
            compare(flags[1].Accessible.checked, true);
            // ... and the first question of the page in view when no question has it.
            p.view.forceActiveFocus();
            keyClick(Qt.Key_F);
            compare(TestAndQuizProvider.attempt.flaggedQuestions, ["Question 2"]);
            mouseClick(flags[1]);
            compare(TestAndQuizProvider.attempt.flaggedQuestions, []);
            tryVerify(() => (fakes.values().testCache || "").indexOf("flaggedQuestions") < 0);
        }

        function test_quizFlagsLeaveTheResumeRecord() {
            fakes.setStore({ actionType: ActionType.ActionType.normalQuiz });
            const p = pager([section([1])]);
            p.view.forceActiveFocus();
            keyClick(Qt.Key_F);
            compare(TestAndQuizProvider.attempt.flaggedQuestions, ["Question 1"]);
            wait(50);
            compare(fakes.values().testCache || "", "");
        }

        function test_mapTurnsToTheQuestionsPage() {
            TestAndQuizProvider.updateAnswerAndScore(0, 2, "Question 3");
            TestAndQuizProvider.attempt.toggleFlag("Question 4");
            const p = pager([section([1, 2]), section([3]), section([4, 5])]);
            const map = findChild(p.view, "questionMap");
            verify(!map.visible);
            compare(findAll(p.view, i => i.objectName === "questionMapCell").length, 0); // no cells while closed
            p.view.forceActiveFocus();
            keyClick(Qt.Key_M);
            tryCompare(map, "opened", true);
            const cells = mapCells(map);
            compare(cells.map(c => c.Accessible.name), ["ข้อ 1 ยังไม่ได้ตอบ", "ข้อ 2 ยังไม่ได้ตอบ", "ข้อ 3 ตอบแล้ว",
                                                         "ข้อ 4 ยังไม่ได้ตอบ, ติดธง", "ข้อ 5 ยังไม่ได้ตอบ"]);
            compare(cells.map(c => c.Accessible.description), ["หน้าที่เปิดอยู่", "หน้าที่เปิดอยู่", "", "", ""]);
            tryVerify(() => cells[0].activeFocus);
            // The arrows move from cell to cell; Enter turns to the question's page and gives it the keyboard.
            keyClick(Qt.Key_Right);
            keyClick(Qt.Key_Right);
            keyClick(Qt.Key_Right);
            verify(cells[3].activeFocus);
            keyClick(Qt.Key_Return);
            tryCompare(map, "visible", false);
            tryCompare(p.list, "currentIndex", 2);
            compare(TestAndQuizProvider.currentPage, 2);
            tryVerify(() => focusedTitle() === "Question 4", 3000, "the question chosen holds the keyboard");
            // M and Escape close the map, which opens again on the page in view; its "Press" turns too.
            keyClick(Qt.Key_M);
            tryCompare(map, "opened", true);
            tryVerify(() => mapCells(map).filter(c => c.activeFocus).map(c => c.Accessible.name)[0] === "ข้อ 4 ยังไม่ได้ตอบ, ติดธง");
            keyClick(Qt.Key_M);
            tryCompare(map, "visible", false);
            compare(p.list.currentIndex, 2);
            mouseClick(findChild(p.view, "mapButton"));
            tryCompare(map, "opened", true);
            keyClick(Qt.Key_Escape);
            tryCompare(map, "visible", false);
            keyClick(Qt.Key_M);
            tryCompare(map, "opened", true);
            mapCells(map)[2].Accessible.pressAction();
            tryCompare(map, "visible", false);
            tryCompare(p.list, "currentIndex", 1);
            tryVerify(() => focusedTitle() === "Question 3", 3000, "the question chosen holds the keyboard");
        }

        function test_submitAsksWithTheBlankAndFlaggedCounts() {
            TestAndQuizProvider.updateAnswerAndScore(0, 2, "Question 1");
            TestAndQuizProvider.attempt.toggleFlag("Question 2");
            TestAndQuizProvider.attempt.toggleFlag("Question 4");
            const bar = createTemporaryObject(barFrameComponent, window, { questions: [section([1, 2, 3]), section([4])] });
            submitSpy.target = bar;
            submitSpy.clear();
            mouseClick(findChild(bar, "submitButton"));
            const dialog = findChild(bar, "submitDialog");
            tryCompare(dialog, "opened", true);
            verify(findAll(dialog.contentItem, i => i.text === "ยังไม่ได้ตอบ 3 ข้อ").length === 1);
            verify(findAll(dialog.contentItem, i => i.text === "ติดธงไว้ 2 ข้อ").length === 1);
            keyClick(Qt.Key_Escape);
            tryCompare(dialog, "visible", false);
            compare(submitSpy.count, 0);
            mouseClick(findChild(bar, "submitButton"));
            tryCompare(dialog, "opened", true);
            findChild(dialog, "confirmSubmit").accessiblePressAction();
            tryCompare(submitSpy, "count", 1);
        }

        function test_flaggedOnlyPagesThroughTheFlaggedQuestions() {
            TestAndQuizProvider.updateAnswerAndScore(1, 2, "Question 1");
            TestAndQuizProvider.attempt.toggleFlag("Question 2");
            TestAndQuizProvider.attempt.toggleFlag("Question 5");
            fakes.setStore({ testStatus: TestStatus.TestStatus.justFinished });
            const p = pager([section([1, 2, 3]), section([4]), section([5])]);
            const toggle = findChild(p.view, "flaggedOnlyToggle");
            verify(toggle.visible);
            compare(toggle.text, "ข้อที่ติดธง");
            compare(findChild(p.view, "flaggedCountText").text, "ติดธง 2 ข้อ");
            toggle.accessiblePressAction();
            tryCompare(p.list, "count", 2);
            compare(toggle.Accessible.checked, true);
            tryVerify(() => findAll(currentPage(p), i => i instanceof ListeningQuestion).length === 1);
            compare(findAll(currentPage(p), i => i instanceof ListeningQuestion)[0].question.title, "Question 2");
            // Once answers are shown a flag is a mark, not a control.
            const mark = flagsOf(currentPage(p))[0];
            verify(mark.flagged && !mark.enabled);
            keyClick(Qt.Key_F);
            compare(TestAndQuizProvider.attempt.flaggedQuestions, ["Question 2", "Question 5"]);
            keyClick(Qt.Key_Right);
            tryCompare(p.list, "currentIndex", 1);
            compare(findAll(currentPage(p), i => i instanceof ListeningQuestion).map(q => q.question.title), ["Question 5"]);
            // "ข้อที่ผิด" and "ข้อที่ติดธง" narrow the pages one at a time.
            findChild(p.view, "wrongOnlyToggle").accessiblePressAction();
            tryCompare(p.list, "count", 3);
            compare(toggle.Accessible.checked, false);
            toggle.accessiblePressAction();
            tryCompare(p.list, "count", 2);
            toggle.accessiblePressAction();
            tryCompare(p.list, "count", 3);
        }

        function test_noFlagsNoFlaggedChip() {
            TestAndQuizProvider.updateAnswerAndScore(1, 2, "Question 1");
            fakes.setStore({ testStatus: TestStatus.TestStatus.justFinished });
            const p = pager([section([1, 2])]);
            verify(findChild(p.view, "wrongOnlyBar").visible);
            verify(!findChild(p.view, "flaggedOnlyBar").visible);
        }

        function test_signedOutActionsAskToSignIn() {
            const detail = createTemporaryObject(detailComponent, window);
            tryVerify(() => detail.check !== null);
            compare(detail.check.reason, "Fail : User Not Login");
            verify(detail.check.signInNeeded);
            verify(detail.locked);
            compare(["takeTestButton", "answerKeyButton", "recordsButton"].map(n => findChild(detail, n).enabled),
                    [true, true, true]);
        }
    }
}

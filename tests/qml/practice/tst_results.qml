import QtQuick
import QtTest
import Kobalin

Item {
    id: window

    width: 1100
    height: 800

    Component {
        id: scoreComponent

        ScoreAfterTest {
            anchors.fill: parent
            attempt: TestAndQuizProvider.attempt
        }
    }
    Component {
        id: partsComponent

        ScoreEachPart { anchors.fill: parent }
    }
    Component {
        id: cellComponent

        ResultDetailCell { width: 800 }
    }

    TestCase {
        name: "Results"
        when: windowShown

        function scoreWith(part, kind, onTime, scores) {
            fakes.setStore({
                testPart: part,
                actionType: kind,
                onTimeStatus: onTime,
                timeUse: "00:40:10",
                expectedTime: "01:15:00"
            });
            TestAndQuizProvider.clearUserAnswer();
            for (const [label, position, correct] of scores)
                TestAndQuizProvider.updateAnswerAndScore(position, correct, label);
            return createTemporaryObject(scoreComponent, window);
        }

        function test_scoreScreen_data() {
            const reading = TestPart.TestPart.reading, listening = TestPart.TestPart.listening;
            const test = ActionType.ActionType.test, quiz = ActionType.ActionType.normalQuiz;
            const U = UserOnTimeReading.UserOnTimeReading;
            return [
                { tag: "Listening test", part: listening, kind: test, onTime: U.notTimer, score: "5", line: null, parts: true },
                { tag: "Reading, clock never started", part: reading, kind: test, onTime: U.notTimer, score: "5",
                  line: "ไม่ได้กดจับเวลา", parts: true },
                { tag: "Reading on time", part: reading, kind: test, onTime: U.yes, score: "5",
                  line: "เวลาที่เหลือ = 00:40:10 นาที -> น้อยกว่าเวลาที่กำหนด( 01:15:00 นาที )", parts: true },
                { tag: "Reading out of time", part: reading, kind: quiz, onTime: U.no, score: "5",
                  line: "เวลาที่เหลือ = 00:40:10 นาที -> มากกว่าเวลาที่กำหนด( 01:15:00 นาที )", parts: false }
            ];
        }
        function test_scoreScreen(data) {
            const page = scoreWith(data.part, data.kind, data.onTime, [["Question 1", 1, 2], ["Question 2", 0, 2]]);
            compare(findChild(page, "sectionScore").text, data.score);
            compare(findChild(page, "correctCount").text, "จำนวนข้อถูก = 1");
            const line = findChild(page, "onTimeLine");
            compare(line.visible, data.line !== null);
            if (data.line !== null)
                compare(line.text, data.line);
            compare(findChild(page, "partScoresButton").visible, data.parts);
        }

        function test_seeAnswersTurnsToTheFirstPage() {
            const page = scoreWith(TestPart.TestPart.reading, ActionType.ActionType.test,
                                   UserOnTimeReading.UserOnTimeReading.notTimer, []);
            TestAndQuizProvider.currentPage = 7;
            mouseClick(findChild(page, "seeAnswersButton"));
            compare(TestAndQuizProvider.currentPage, 0);
        }

        function test_escapeGoesBackToTheAnswersToo() {
            const page = scoreWith(TestPart.TestPart.reading, ActionType.ActionType.test,
                                   UserOnTimeReading.UserOnTimeReading.notTimer, []);
            TestAndQuizProvider.currentPage = 7;
            page.forceActiveFocus();
            keyClick(Qt.Key_Escape);
            compare(TestAndQuizProvider.currentPage, 0);
        }

        function test_breakdownCellsBySection_data() {
            return [
                { tag: "Listening", part: TestPart.TestPart.listening, cells: 4, first: "1/6" },
                { tag: "Reading", part: TestPart.TestPart.reading, cells: 3, first: "1/30" }
            ];
        }
        function test_breakdownCellsBySection(data) {
            fakes.setStore({ testPart: data.part });
            TestAndQuizProvider.clearUserAnswer();
            TestAndQuizProvider.updateAnswerAndScore(1, 2, "Question 6");
            const page = createTemporaryObject(partsComponent, window);
            let cells = [];
            tryVerify(() => {
                cells = [];
                const stack = [page];
                while (stack.length) {
                    const item = stack.pop();
                    if (item instanceof ResultDetailCell && cells.indexOf(item) < 0)
                        cells.push(item);
                    const children = item.children || [];
                    for (let i = 0; i < children.length; ++i)
                        stack.push(children[i]);
                    if (item.contentItem && item.contentItem !== item)
                        stack.push(item.contentItem);
                }
                return cells.length === data.cells;
            });
            cells.sort((a, b) => a.y - b.y);
            compare(findChild(cells[0], "countText").text, data.first);
        }

        function test_cellPercentDropsTheRemainder() {
            const cell = createTemporaryObject(cellComponent, window, { correct: 2, total: 6, caption: "พาร์ท 1 ข้อ 1-6" });
            compare(findChild(cell, "countText").text, "2/6");
            compare(findChild(cell, "percentText").text, "33  % Accuracy Percentage");
        }
    }
}

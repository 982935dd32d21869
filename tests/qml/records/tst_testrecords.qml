import QtQuick
import QtQuick.Controls
import QtTest
import Kobalin

Item {
    id: window

    width: 1100
    height: 800

    // Records as the records screen receives them.
    function record(extra) {
        const r = {
            timeUse: { userOnTime: "UserOnTimeReading.yes", timeUse: "00:41:07" },
            timestamp: "0",
            lisofanswer: [{ title: "Question 1", choiceIndex: 2 }, { title: "Question 2", choiceIndex: 1 }],
            lisofscore: [{ title: "Question 1", score: 1 }, { title: "Question 2", score: 0 }]
        };
        for (const key in extra)
            r[key] = extra[key];
        return r;
    }
    readonly property var readingTest: ({ title: "Reading Test 1", displayTitle: "Reading 1", rcOrLCID: "Reading",
                                          detailsLink: "RC-1" })
    Component {
        id: recordsComponent

        TestRecordCollectionView {
            anchors.fill: parent
            test: window.readingTest
        }
    }
    StackView {
        id: stack

        anchors.fill: parent
    }
    Component {
        id: recordsScreen

        TestRecord {
            test: window.readingTest
        }
    }
    Component {
        id: blank

        Item {}
    }

    TestCase {
        name: "TestRecords"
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
        function visibleTexts(item) {
            return findAll(item, i => i instanceof Text && i.visible && i.text !== "").map(i => i.text);
        }
        function cards(list) {
            return findAll(list, i => i instanceof AbstractButton && i.Accessible.role === Accessible.Button
                                      && i.ListView.view === list);
        }
        function initTestCase() {
            Navigation.stack = stack;
        }
        function init() {
            server.answerPending(); // a case that failed while the server held its answers leaves none held
            server.respond(200, JSON.stringify({ timestamp: [] }));
            stack.clear();
            stack.push(blank);
            fakes.reset({});
            TestAndQuizProvider.clearUserAnswer();
            fakes.setStore({
                testStatus: TestStatus.TestStatus.justFinished,
                actionType: ActionType.ActionType.test,
                testPart: TestPart.TestPart.reading,
                sectionName: "Reading",
                expectedTime: "01:15:00"
            });
        }

        function recordList(records) {
            const list = createTemporaryObject(recordsComponent, window, { model: records });
            tryCompare(list, "count", records.length);
            return list;
        }

        function test_cardsOfReadingRecords_data() {
            return [
                { tag: "on time", record: record({}),
                  lines: ["5 คะแนน ", "จำนวนข้อถูก 1",
                          "เวลาที่เหลือ = 00:41:07 นาที -> น้อยกว่าเวลาที่กำหนด( 01:15:00 นาที )", "1970-01-01 00:00:00"],
                  colour: "#2e7d32" },
                { tag: "over time", record: record({ timeUse: { userOnTime: "UserOnTimeReading.no", timeUse: "00:00:00" } }),
                  lines: ["5 คะแนน ", "จำนวนข้อถูก 1",
                          "เวลาที่เหลือ = 00:00:00 นาที -> มากกว่าเวลาที่กำหนด( 01:15:00 นาที )", "1970-01-01 00:00:00"],
                  colour: "#c62828" },
                { tag: "no clock, no timestamp",
                  record: record({ timeUse: { userOnTime: "UserOnTimeReading.notTimer", timeUse: "" }, timestamp: undefined }),
                  lines: ["5 คะแนน ", "จำนวนข้อถูก 1", "ไม่ได้กดจับเวลา", "\u2013"], colour: "" },
                { tag: "waiting to be saved", record: record({ pending: true, timestamp: undefined }),
                  lines: ["5 คะแนน ", "จำนวนข้อถูก 1",
                          "เวลาที่เหลือ = 00:41:07 นาที -> น้อยกว่าเวลาที่กำหนด( 01:15:00 นาที )", "ยังไม่ได้บันทึก"],
                  colour: "#2e7d32" }
            ];
        }
        function test_cardsOfReadingRecords(data) {
            const list = recordList([data.record]);
            const card = cards(list)[0];
            compare(visibleTexts(card.contentItem), data.lines);
            compare(card.Accessible.name, data.lines.join(", "));
            if (data.colour !== "") {
                const line = findAll(card.contentItem, i => i instanceof Text && i.text === data.lines[2])[0];
                verify(Qt.colorEqual(line.color, data.colour));
            }
        }

        function test_listeningRecordsShowNoClockLine() {
            fakes.setStore({ testPart: TestPart.TestPart.listening, sectionName: "Listening" });
            const list = recordList([record({ timeUse: { userOnTime: "" } })]);
            compare(visibleTexts(cards(list)[0].contentItem), ["5 คะแนน ", "จำนวนข้อถูก 1", "1970-01-01 00:00:00"]);
        }

        function test_optionsOfferDeleteOnlyForASavedRecordWithAMoment_data() {
            return [
                { tag: "saved record", record: record({}), canDelete: true },
                { tag: "no timestamp", record: record({ timestamp: undefined }), canDelete: false },
                { tag: "unusable timestamp", record: record({ timestamp: "soon" }), canDelete: false },
                { tag: "waiting to be saved", record: record({ pending: true, timestamp: undefined }), canDelete: false }
            ];
        }
        function test_optionsOfferDeleteOnlyForASavedRecordWithAMoment(data) {
            const list = recordList([data.record]);
            mouseClick(cards(list)[0]);
            const dialog = findChild(list, "recordOptionsDialog");
            tryCompare(dialog, "opened", true);
            compare(dialog.title, "ดูบันทึก หรือลบบันทึก");
            const actions = findAll(dialog.contentItem, i => i instanceof Button && i.visible).map(a => a.text);
            const expected = data.canDelete ? ["ดูบันทึกคำตอบ", "ดูคะแนนแต่ละพาร์ท", "ลบบันทึกคำตอบ", "ยกเลิก"]
                                            : ["ดูบันทึกคำตอบ", "ดูคะแนนแต่ละพาร์ท", "ยกเลิก"];
            compare(actions, expected);
            compare(dialog.closePolicy & Popup.CloseOnPressOutside, 0);
            findChild(dialog.contentItem, "cancelRecordAction").accessiblePressAction();
            tryCompare(dialog, "visible", false);
        }

        function test_reviewActionsReplaceOneList_data() {
            return [
                { tag: "answers", action: "reviewAnswersAction", answers: true },
                { tag: "per-part scores", action: "partScoresAction", answers: false }
            ];
        }
        function test_reviewActionsReplaceOneList(data) {
            TestAndQuizProvider.updateAnswerAndScore(3, 1, "Question 9"); // the attempt before
            const chosen = record({});
            const list = recordList([record({ timestamp: "1" }), chosen]);
            list.forceActiveFocus();
            keyClick(Qt.Key_Down);
            keyClick(Qt.Key_Return);
            const dialog = findChild(list, "recordOptionsDialog");
            tryCompare(dialog, "opened", true);
            compare(list.chosen, chosen);
            mouseClick(findChild(dialog.contentItem, data.action));
            tryCompare(dialog, "visible", false);
            compare(TestAndQuizProvider.testStatus, TestStatus.TestStatus.onlySeeAnswer);
            compare(TestAndQuizProvider.userAnswers, data.answers ? chosen.lisofanswer : []);
            compare(TestAndQuizProvider.userScores, data.answers ? [] : chosen.lisofscore);
        }

        function test_deleteAsksForConfirmation() {
            const list = recordList([record({})]);
            mouseClick(cards(list)[0]);
            const dialog = findChild(list, "recordOptionsDialog");
            tryCompare(dialog, "opened", true);
            mouseClick(findChild(dialog.contentItem, "deleteRecordAction"));
            const confirm = findChild(list, "deleteConfirmDialog");
            tryCompare(confirm, "opened", true);
            compare(confirm.title, "ยืนยันการลบบันทึก");
            compare(findAll(confirm.footer, i => i instanceof Button).map(b => b.text), ["ยืนยัน", "ยกเลิก"]);
            keyClick(Qt.Key_Escape);
            tryCompare(confirm, "visible", false);
        }

        // The records screen on the record store's list, the server answering `status` with `records`.
        function openRecordsScreen(status, records) {
            server.respond(status, JSON.stringify({ timestamp: records }));
            const screen = stack.push(recordsScreen);
            tryVerify(() => !stack.busy && !RecordAnswerProvider.recordList.loading, 5000);
            return screen;
        }
        function recordFetches() {
            return server.requestPaths().filter(path => path.endsWith("/answer-and-score/get")).length;
        }

        // A failed fetch says so and offers "ลองอีกครั้ง", which fetches once more; an empty list says it is empty.
        function test_recordsScreenFailsThenRetries_data() {
            return [
                { tag: "records come on retry", records: [record({})], cards: 1 },
                { tag: "no records on retry", records: [], cards: 0 }
            ];
        }
        function test_recordsScreenFailsThenRetries(data) {
            const before = recordFetches();
            const screen = openRecordsScreen(500, [record({})]);
            compare(recordFetches(), before + 1);
            const failure = findChild(screen, "listFailureText");
            verify(failure.visible);
            compare(failure.text, "โหลดบันทึกคำตอบไม่สำเร็จ");
            const list = findChild(screen, "recordList");
            compare(list.visible, false);

            server.respond(200, JSON.stringify({ timestamp: data.records }));
            findChild(screen, "listRetryButton").accessiblePressAction();
            tryVerify(() => !RecordAnswerProvider.recordList.loading && RecordAnswerProvider.recordList.error === "",
                      5000);
            compare(recordFetches(), before + 2);
            compare(failure.visible, false);
            verify(list.visible);
            tryCompare(list, "count", data.cards);
            tryVerify(() => cards(list).length === data.cards); // the list lays its cards out once shown
            compare(findChild(screen, "emptyListText").visible, data.cards === 0);
            if (data.cards > 0)
                compare(visibleTexts(cards(list)[0].contentItem)[3], "1970-01-01 00:00:00");
        }

        // The confirmation stays, locked, while its delete runs; Escape or "ยกเลิก" leaves it: the request is
        // aborted, nothing follows from it, and the screen stays with its list.
        function test_leavingADeleteCancelsIt_data() {
            return [{ tag: "Escape", key: true }, { tag: "ยกเลิก", key: false }];
        }
        function test_leavingADeleteCancelsIt(data) {
            const screen = openRecordsScreen(200, [record({})]);
            const list = findChild(screen, "recordList");
            tryCompare(list, "count", 1);
            mouseClick(cards(list)[0]);
            const options = findChild(list, "recordOptionsDialog");
            tryCompare(options, "opened", true);
            mouseClick(findChild(options.contentItem, "deleteRecordAction"));
            const confirm = findChild(list, "deleteConfirmDialog");
            tryCompare(confirm, "opened", true);

            server.withhold();
            server.respond(200, "{}");
            const deletes = () => server.requestPaths().filter(path => path.endsWith("/answer-and-score/delete")).length;
            const fetchesBefore = recordFetches();
            const deletesBefore = deletes();
            mouseClick(findChild(confirm.footer, "confirmDeleteAction"));
            tryCompare(list, "deleting", true);
            tryVerify(() => deletes() === deletesBefore + 1, 5000);
            compare(server.heldOpen, 1);
            wait(100);
            verify(confirm.visible); // locked while the delete runs
            compare(findChild(confirm.footer, "confirmDeleteAction").enabled, false);
            const cancel = findAll(confirm.footer, i => i instanceof Button && i.text === "ยกเลิก")[0];
            verify(cancel.enabled);

            if (data.key)
                keyClick(Qt.Key_Escape);
            else
                mouseClick(cancel);
            tryCompare(confirm, "visible", false);
            compare(list.deleting, false);
            // The request was aborted: its connection closed, with the service still silent.
            tryCompare(server, "heldOpen", 0, 5000);
            server.answerPending();
            wait(300);
            compare(stack.currentItem, screen); // nothing followed: the screen did not close
            compare(list.count, 1);
            compare(recordFetches(), fetchesBefore);
        }
    }
}

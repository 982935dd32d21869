import QtQuick
import QtQuick.Controls
import QtTest
import Kobalin

Item {
    id: window

    width: 1280
    height: 800

    StackView {
        id: stack

        anchors.fill: parent
    }

    Component {
        id: pageComponent

        AnalyticPage {}
    }
    Component {
        id: chartComponent

        ScoreTrendChart {
            width: 900
            height: 320
        }
    }

    TestCase {
        name: "Analytics"
        when: windowShown

        function initTestCase() {
            records.connectAnalytics();
            Navigation.stack = stack;
        }

        // The Analytics tab for `userId` (none: signed out), once its figures have loaded.
        function openAnalytics(userId) {
            fakes.reset(userId ? { userId: userId, userSession: records.session(userId) } : {});
            stack.clear();
            return stack.push(pageComponent);
        }
        function loaded(page) {
            let view = null;
            tryVerify(() => {
                view = findChild(page, "scoreAnalytics");
                return view !== null && view.ready;
            }, 10000);
            return view;
        }
        function valueOf(view, figure) {
            return findChild(view, figure + "Value").text;
        }
        // Every item under `item`, itself included.
        function itemsUnder(item) {
            let count = 1;
            for (let i = 0; i < item.children.length; ++i)
                count += itemsUnder(item.children[i]);
            return count;
        }
        // What the trend cursor reads at each attempt, oldest first, and where it stands.
        function walkTrend(chart) {
            const cursor = findChild(chart, "trendCursor");
            cursor.forceActiveFocus();
            keyClick(Qt.Key_Home);
            const stops = [];
            for (let i = 0; i < findChild(chart, "trendLayout").count; ++i) {
                stops.push({ name: cursor.Accessible.name, x: cursor.x, y: cursor.y });
                keyClick(Qt.Key_Right);
            }
            return stops;
        }

        function test_signedOutSeesTheSignInPrompt() {
            const page = openAnalytics(null);
            tryVerify(() => findChild(page, "loginRequest") !== null);
            compare(findChild(page, "scoreAnalytics"), null);
        }

        function test_figuresPartsAndTrend() {
            verify(records.save("qml-a", "RC-Test-01", "Reading", 62, false));
            verify(records.save("qml-a", "LC-Test-01", "Listening", 70, false));
            verify(records.save("qml-a", "RC-Test-02", "Reading", 50, false));
            const view = loaded(openAnalytics("qml-a"));

            compare(findChild(view, "noRecordData").visible, false);
            compare(valueOf(view, "totalScore"), "575 /990"); // Reading 56 → 220, Listening 70 → 355
            compare(valueOf(view, "listeningScore"), "355 / 495");
            compare(valueOf(view, "readingScore"), "220 / 495");
            compare(valueOf(view, "listeningAccuracy"), "70 %");
            compare(valueOf(view, "readingAccuracy"), "56 %");
            compare(valueOf(view, "testDone"), "3");

            // The trend: three points in the order of saving, left to right, read by the cursor.
            const chart = findChild(view, "scoreTrend");
            compare(findChild(chart, "noHistory").visible, false);
            const stops = walkTrend(chart);
            compare(stops.length, 3);
            compare(stops.map(stop => stop.name.replace(/^.*, /, "")),
                    ["Reading 260 / 495", "Listening 355 / 495", "Reading 175 / 495"]);
            verify(stops.every(stop => /^\d+ \w+ \d{4}, \d\d:\d\d, [LR]C-Test-0[12], /.test(stop.name)));
            verify(stops[0].x < stops[1].x && stops[1].x < stops[2].x);
            verify(stops[0].y > stops[1].y); // 260 lies below 355

            // The part results: averages per part of both sections.
            mouseClick(findChild(view, "partScoresButton"));
            tryCompare(stack, "busy", false);
            compare(stack.currentItem.objectName, "analyticEachPartScreen");
            const cells = findChild(stack.currentItem, "analyticEachPartBody");
            const counts = [];
            for (let i = 0; i < 7; ++i) {
                cells.positionViewAtIndex(i, ListView.Contain);
                counts.push(findChild(cells.itemAtIndex(i), "countText").text);
            }
            // Part 7 (47-100) holds 16 and 4 right answers: 10 on average.
            compare(counts, ["6/6", "25/25", "39/39", "0/30", "30/30", "16/16", "10/54"]);
        }

        function twoAttempts() {
            return createTemporaryObject(chartComponent, window, {
                points: [
                    { section: "Reading", time: 1000, when: "10 Jun 2024, 19:00", testId: "RC-Test-01", correct: 62, score: 260 },
                    { section: "Listening", time: 5000, when: "10 Jun 2024, 20:00", testId: "LC-Test-01", correct: 70, score: 355 }
                ]
            });
        }

        function test_theCursorReadsEachAttemptAndShowsItsTip() {
            const chart = twoAttempts();
            const cursor = findChild(chart, "trendCursor");
            const tip = findChild(chart, "pointTip");
            compare(tip.visible, false);
            // It starts at the newest attempt and reads it before it has the keyboard.
            compare(cursor.Accessible.name, "10 Jun 2024, 20:00, LC-Test-01, Listening 355 / 495");
            cursor.forceActiveFocus();
            verify(tip.visible);
            compare(tip.text, "10 Jun 2024, 20:00\nLC-Test-01\nListening 355 / 495");
            keyClick(Qt.Key_Left);
            compare(cursor.Accessible.name, "10 Jun 2024, 19:00, RC-Test-01, Reading 260 / 495");
            compare(tip.text, "10 Jun 2024, 19:00\nRC-Test-01\nReading 260 / 495");
            keyClick(Qt.Key_Left); // stays at the oldest
            compare(cursor.Accessible.name, "10 Jun 2024, 19:00, RC-Test-01, Reading 260 / 495");
            keyClick(Qt.Key_End);
            compare(cursor.Accessible.name, "10 Jun 2024, 20:00, LC-Test-01, Listening 355 / 495");
            cursor.focus = false;
            tryVerify(() => !tip.visible);
        }

        function test_theAttemptUnderThePointerShowsItsTip() {
            const chart = twoAttempts();
            const layout = findChild(chart, "trendLayout");
            const tip = findChild(chart, "pointTip");
            const oldest = layout.positionOf(0);
            mouseMove(chart, oldest.x + 3, oldest.y - 3);
            tryVerify(() => tip.visible);
            compare(tip.text, "10 Jun 2024, 19:00\nRC-Test-01\nReading 260 / 495");
            mouseMove(chart, oldest.x + 60, oldest.y - 60); // nothing there
            tryVerify(() => !tip.visible);

            // A tap takes the keyboard to the attempt tapped, where no pointer hovers.
            const newest = layout.positionOf(1);
            mouseClick(chart, newest.x, newest.y);
            const cursor = findChild(chart, "trendCursor");
            verify(cursor.activeFocus);
            compare(cursor.Accessible.name, "10 Jun 2024, 20:00, LC-Test-01, Listening 355 / 495");
            mouseClick(chart, oldest.x, oldest.y);
            compare(cursor.Accessible.name, "10 Jun 2024, 19:00, RC-Test-01, Reading 260 / 495");
        }

        function test_oneAttemptShowsItsPointAndNoneSaysSo() {
            const one = createTemporaryObject(chartComponent, window, {
                points: [{ section: "Reading", time: 1000, when: "10 Jun 2024, 19:00", testId: "RC-Test-01", correct: 62, score: 260 }]
            });
            const cursor = findChild(one, "trendCursor");
            verify(cursor.visible);
            compare(cursor.x + cursor.width / 2, one.leftMargin + one.plotWidth / 2);
            compare(findChild(one, "noHistory").visible, false);

            const none = createTemporaryObject(chartComponent, window, { points: [] });
            compare(findChild(none, "trendCursor").visible, false);
            verify(findChild(none, "noHistory").visible);
            compare(findChild(none, "noHistory").text, "ยังไม่มีประวัติการทำข้อสอบ");
        }

        function test_manyAttemptsCostNoItemEach() {
            // `count` attempts over the same span of time (so the same time labels).
            const attempts = count => {
                const list = [];
                for (let i = 0; i < count; ++i)
                    list.push({ section: i % 3 === 0 ? "Listening" : "Reading", time: 1000 + i * 4999 * 60000 / (count - 1),
                                when: "w" + i, testId: "T" + i, correct: i % 100, score: (i * 37) % 496 });
                return list;
            };
            const small = createTemporaryObject(chartComponent, window, { points: attempts(10) });
            const large = createTemporaryObject(chartComponent, window, { points: attempts(5000) });
            const layout = findChild(large, "trendLayout");
            compare(layout.count, 5000);
            compare(itemsUnder(large), itemsUnder(small)); // the same items, whatever the number of attempts
            // Every line is drawn with at most one corner per pixel column.
            for (const line of [layout.listeningLine, layout.readingLine, layout.listeningAverage,
                                layout.readingAverage]) {
                verify(line.length > 100);
                verify(line.length <= large.plotWidth, line.length);
            }
            // Page Down and Page Up step a tenth of the way.
            const cursor = findChild(large, "trendCursor");
            cursor.forceActiveFocus();
            keyClick(Qt.Key_Home);
            keyClick(Qt.Key_PageDown);
            compare(cursor.Accessible.name, "w500, T500, Reading " + (500 * 37) % 496 + " / 495");
            keyClick(Qt.Key_PageUp);
            compare(cursor.Accessible.name, "w0, T0, Listening 0 / 495");
        }

        // A test the service confirms saved while the tab is shown counts at once, with one request for its section
        // and the figures in place meanwhile; once the tab has gone, a confirmed save asks for nothing.
        function test_aConfirmedSaveShowsWithOneFetch_data() {
            return [
                { tag: "Reading", testId: "RC-Test-01", part: "Reading", figure: "readingAccuracy", value: "45 %" },
                { tag: "Listening", testId: "LC-Test-01", part: "Listening", figure: "listeningAccuracy", value: "30 %" }
            ];
        }
        function test_aConfirmedSaveShowsWithOneFetch(data) {
            const user = "qml-live-" + data.tag;
            verify(records.save(user, "RC-Test-02", "Reading", 50, false));
            verify(records.save(user, "LC-Test-02", "Listening", 40, false));
            const view = loaded(openAnalytics(user));
            compare(valueOf(view, "testDone"), "2");
            const fetches = () => records.requests("/answer-and-score/get-all");
            const before = fetches();
            let figuresHidden = false;
            const watchFigures = () => figuresHidden = figuresHidden || !findChild(view, "scoreCard").visible;
            view.busyChanged.connect(watchFigures);
            view.readyChanged.connect(watchFigures);

            verify(records.saveThroughQueue(user, data.testId, data.part, data.tag === "Reading" ? 40 : 20));
            tryCompare(findChild(view, "testDoneValue"), "text", "3", 10000);
            compare(valueOf(view, data.figure), data.value);
            wait(500); // a second request would be answered by now
            compare(fetches() - before, 1);
            compare(figuresHidden, false);

            stack.clear();
            wait(100); // the page has gone
            verify(records.saveThroughQueue(user, data.testId, data.part, 10));
            wait(500);
            compare(fetches() - before, 1);
        }

        function test_aUserWithoutAttempts() {
            const view = loaded(openAnalytics("qml-empty"));
            compare(valueOf(view, "testDone"), "0");
            verify(findChild(view, "noHistory").visible);
            compare(findChild(view, "exportButton").enabled, false);
        }

        function test_anEntryWithoutNumberShowsNoRecordData() {
            verify(records.save("qml-b", "LC-Test-02", "Listening", 40, true));
            const view = loaded(openAnalytics("qml-b"));
            verify(findChild(view, "noRecordData").visible);
            compare(findChild(view, "scoreCard").visible, false);
        }

        function test_exportWritesTheChosenFile_data() {
            return [
                { tag: "saved", file: "history.csv", rows: 3, message: "บันทึกไฟล์ CSV แล้ว" },
                { tag: "cannot write", file: "missing/history.csv", rows: -1, message: "บันทึกไฟล์ CSV ไม่สำเร็จ: " }
            ];
        }
        function test_exportWritesTheChosenFile(data) {
            const user = "qml-export-" + data.tag;
            verify(records.save(user, "RC-Test-01", "Reading", 30, false));
            verify(records.save(user, "RC-Test-01", "Reading", 40, false));
            verify(records.save(user, "LC-Test-01", "Listening", 50, false));
            const view = loaded(openAnalytics(user));
            const button = findChild(view, "exportButton");
            verify(button.enabled);
            mouseClick(button);
            const dialog = findChild(view, "saveDialog");
            tryVerify(() => dialog.visible);
            // The file the learner picked; the dialog's own file list is the platform's, not tested here.
            dialog.selectedFile = records.exportFile(data.file);
            dialog.accepted();
            dialog.close();

            const text = records.readFile(records.exportFile(data.file));
            if (data.rows < 0)
                compare(text, "<missing>");
            else
                compare(text.split("\r\n").length - 2, data.rows); // less the header and the end
            let snack = null;
            tryVerify(() => {
                snack = findChild(window.Overlay.overlay, "snackMessage");
                return snack !== null;
            });
            verify(snack.text.startsWith(data.message));
            snack.close();
            tryVerify(() => findChild(window.Overlay.overlay, "snackMessage") === null);
        }
    }
}

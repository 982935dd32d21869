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
        function markersOf(item) {
            const markers = [];
            const visit = node => {
                for (let i = 0; i < node.children.length; ++i) {
                    const child = node.children[i];
                    if (child.objectName === "trendPoint")
                        markers.push(child);
                    visit(child);
                }
            };
            visit(item);
            return markers.sort((a, b) => a.x - b.x);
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

            // The trend: three points in the order of saving, left to right.
            const chart = findChild(view, "scoreTrend");
            compare(findChild(chart, "noHistory").visible, false);
            const markers = markersOf(chart);
            compare(markers.length, 3);
            compare(markers.map(marker => marker.modelData.section + " " + marker.modelData.score),
                    ["Reading 260", "Listening 355", "Reading 175"]);
            verify(markers[0].x < markers[1].x && markers[1].x < markers[2].x);
            verify(markers[0].y > markers[1].y); // 260 lies below 355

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

        function tipOf(marker) {
            return findChild(marker, "pointTip");
        }

        function test_aPointShowsItsDetailsOnFocusAndHover() {
            const chart = createTemporaryObject(chartComponent, window, {
                points: [
                    { section: "Reading", time: 1000, when: "10 Jun 2024, 19:00", testId: "RC-Test-01", correct: 62, score: 260 },
                    { section: "Listening", time: 5000, when: "10 Jun 2024, 20:00", testId: "LC-Test-01", correct: 70, score: 355 }
                ]
            });
            const markers = markersOf(chart);
            compare(markers.length, 2);
            compare(tipOf(markers[0]).visible, false);
            markers[0].forceActiveFocus();
            verify(tipOf(markers[0]).visible);
            compare(tipOf(markers[0]).text, "10 Jun 2024, 19:00\nRC-Test-01\nReading 260 / 495");
            compare(markers[0].Accessible.name, "10 Jun 2024, 19:00, RC-Test-01, Reading 260 / 495");
            keyClick(Qt.Key_Tab);
            verify(markers[1].activeFocus);

            markers[1].focus = false;
            mouseMove(markers[0], markers[0].width / 2, markers[0].height / 2);
            tryVerify(() => markers[0].showing);
            verify(tipOf(markers[0]).visible);

            // A tap takes the keyboard and shows the tip where no pointer hovers.
            mouseClick(markers[1], markers[1].width / 2, markers[1].height / 2);
            verify(markers[1].activeFocus);
            verify(tipOf(markers[1]).visible);
        }

        function test_oneAttemptShowsItsPointAndNoneSaysSo() {
            const one = createTemporaryObject(chartComponent, window, {
                points: [{ section: "Reading", time: 1000, when: "10 Jun 2024, 19:00", testId: "RC-Test-01", correct: 62, score: 260 }]
            });
            const markers = markersOf(one);
            compare(markers.length, 1);
            compare(markers[0].x + markers[0].width / 2, one.leftMargin + one.plotWidth / 2);
            compare(findChild(one, "noHistory").visible, false);

            const none = createTemporaryObject(chartComponent, window, { points: [] });
            compare(markersOf(none).length, 0);
            verify(findChild(none, "noHistory").visible);
            compare(findChild(none, "noHistory").text, "ยังไม่มีประวัติการทำข้อสอบ");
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

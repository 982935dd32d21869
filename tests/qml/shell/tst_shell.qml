import QtQuick
import QtQuick.Controls
import QtTest
import Kobalin

Item {
    id: window

    width: 1024
    height: 800

    Component {
        id: appComponent

        MyApp {
            anchors.fill: parent
        }
    }

    // A waiting view whose runs each wait on a promise the test settles.
    Component {
        id: awaitComponent

        AwaitView {
            property var settle: []

            start: () => new Promise(resolve => settle.push(resolve))
        }
    }

    TestCase {
        name: "Shell"
        when: windowShown

        function findAll(item, predicate, found) {
            found = found || [];
            if (predicate(item))
                found.push(item);
            for (let i = 0; i < item.children.length; ++i)
                findAll(item.children[i], predicate, found);
            return found;
        }

        function createApp() {
            const app = createTemporaryObject(appComponent, window);
            verify(app);
            tryVerify(() => Navigation.stack !== null && Navigation.stack.currentItem !== null);
            return app;
        }

        function menuCards(app) {
            const menu = findChild(app, "homeMenu");
            verify(menu);
            tryCompare(menu, "count", 5);
            // Every card made and kept, the ones below the window's edge included.
            menu.cacheBuffer = 2000;
            const cards = [];
            for (let i = menu.count - 1; i >= 0; --i) {
                menu.positionViewAtIndex(i, ListView.Contain);
                menu.forceLayout();
                cards.unshift(menu.itemAtIndex(i));
            }
            return cards;
        }

        function test_homeMenuHasTheAreasAndTheReviewInOrder() {
            const app = createApp();
            const cards = menuCards(app);
            compare(cards.map(card => card.text), ["ข้อสอบ", "Quiz", "คำศัพท์", "คำตอบที่บันทึกไว้", "ทบทวนวันนี้"]);
            for (const card of cards) {
                compare(card.Accessible.name, card.text);
                compare(card.height, 146); // a 130-pixel card with its 8-pixel margins
            }
            // Only the review's card carries the due count, read as it shows.
            const badges = findAll(app, item => item.objectName === "dueBadge");
            compare(badges.length, 1);
            verify(cards[4].contains(cards[4].mapFromItem(badges[0], 1, 1)));
            const count = findAll(badges[0], item => item instanceof Text)[0];
            verify(/^ถึงกำหนด \d+ ใบ$/.test(count.text), count.text);
            compare(count.Accessible.name, count.text);
        }

        function test_cardsOpenTheirScreens() {
            const app = createApp();
            const cards = menuCards(app);
            compare(cards.map(card => card.enabled), [true, true, true, true, true]);
            mouseClick(cards[0]);
            compare(Navigation.stack.depth, 2);
            verify(findChild(Navigation.stack.currentItem, "sectionMenu"));
            Navigation.back();
            tryCompare(Navigation.stack, "depth", 1);
            tryCompare(Navigation.stack, "busy", false);
            mouseClick(cards[1]);
            compare(Navigation.stack.depth, 2);
            verify(findChild(Navigation.stack.currentItem, "partMenu"));
            Navigation.back();
            tryCompare(Navigation.stack, "depth", 1);
        }

        function test_bannerTitleAndTabs() {
            const app = createApp();
            const texts = findAll(app, item => item instanceof Text && item.text === "Kobalin โทอิค");
            compare(texts.length, 1);
            compare(texts[0].Accessible.name, "Kobalin โทอิค");
            compare(texts[0].font.pixelSize, 30);
            compare(texts[0].font.family, "Prompt");

            const tabs = findAll(app, item => item instanceof TabButton);
            compare(tabs.map(tab => tab.text), ["Home", "Learn", "Analytics", "Profile"]);
            for (const tab of tabs)
                compare(tab.Accessible.name, tab.text);
        }

        function test_tappingTheSelectedTabKeepsThePage() {
            const app = createApp();
            const shell = Navigation.stack.currentItem;
            const pageBefore = findChild(app, "homeMenu");
            const home = findAll(app, item => item instanceof TabButton && item.text === "Home")[0];
            mouseClick(home);
            compare(shell.selectedIndex, 0);
            compare(findChild(app, "homeMenu"), pageBefore);
        }

        function test_resetToHomeShowsHomeTab() {
            const app = createApp();
            Navigation.stack.currentItem.selectedIndex = 0;
            Navigation.push(Qt.createComponent("qrc:/Kobalin/shell/TopHomeBG.qml"), { title: "x" });
            compare(Navigation.stack.depth, 2);
            Navigation.resetToHome();
            tryCompare(Navigation.stack, "depth", 1);
            tryVerify(() => Navigation.stack.currentItem.selectedIndex === 0 && !Navigation.stack.busy);
            verify(findChild(app, "homeMenu"));
        }

        function test_dialogShowsTitleContentAndActionsInOrder() {
            const app = createApp();
            let chosen = "";
            const dialog = CustomDialog.showCustomDialog([
                { text: "ทำแบบทดสอบ", onTriggered: d => { chosen = "take"; d.close(); } },
                { text: "ดูเฉลย", onTriggered: d => { chosen = "read"; d.close(); } }
            ], "เลือกสิ่งที่ต้องการ", app, "Quiz 1");
            tryCompare(dialog, "opened", true);
            compare(dialog.title, "Quiz 1");
            const buttons = findAll(dialog.footer, item => item instanceof Button);
            compare(buttons.map(b => b.text), ["ทำแบบทดสอบ", "ดูเฉลย"]);
            mouseClick(buttons[1]);
            compare(chosen, "read");
            tryVerify(() => dialog.visible !== true);
        }

        // A long text wraps within 480 pixels, and the dialog is as narrow as its text, not as wide as the window.
        function test_dialogWithALongTextStaysNarrow() {
            const app = createApp();
            const dialog = CustomDialog.showCustomDialog([{ text: "ตกลง", onTriggered: d => d.close() }],
                                                         "ข้อความยาว ".repeat(60), app, "หัวเรื่อง");
            tryCompare(dialog, "opened", true);
            compare(dialog.contentWidth, 480);
            compare(dialog.width, 480 + dialog.leftPadding + dialog.rightPadding);
            dialog.close();
            tryVerify(() => dialog.visible !== true);
        }

        // Whichever answer arrives last, the view shows the answer of its latest run.
        function test_awaitViewShowsTheLatestRun_data() {
            return [
                { tag: "the replaced run answers last", order: [1, 0] },
                { tag: "the replaced run answers first", order: [0, 1] }
            ];
        }
        function test_awaitViewShowsTheLatestRun(data) {
            const view = createTemporaryObject(awaitComponent, window);
            compare(view.settle.length, 1);
            view.run();
            compare(view.settle.length, 2);
            compare(view.ready, false);
            let latestAnswered = false;
            for (const run of data.order) {
                view.settle[run]("run " + run);
                wait(50); // the promise's callbacks have run
                latestAnswered = latestAnswered || run === 1;
                compare(view.ready, latestAnswered, "after run " + run + " answered");
                compare(view.result, latestAnswered ? "run 1" : undefined);
            }
        }
    }
}

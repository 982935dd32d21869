import QtQuick
import QtQuick.Controls
import QtTest
import Kobalin

// The Learn screens on the offscreen platform, against the reference service (`service.baseUrl`), with the fake
// link opener and wake lock. The embedded player of video-site links is served by the test's own page server
// (`videoSite`), whose page tries to leave the player in the way its video id names.
Item {
    id: root

    width: 1280
    height: 800

    readonly property string partFiveTitle: "TOEIC Part 5 Strategy Course - Kobalin"

    StackView {
        id: stack

        anchors.fill: parent
    }

    Component {
        id: learnPage

        LearnPage {}
    }
    Component {
        id: courseScreen

        CourseScreen {}
    }
    Component {
        id: courseList

        CourseDetailTwo {}
    }
    Component {
        id: episodeScreen

        VdoScreen {}
    }
    Component {
        id: ebookScreen

        EbookScreen {}
    }
    Component {
        id: siteView

        SiteVideoView {}
    }

    // The first object named `name` under `item`, through children and non-visual members.
    function find(item, name) {
        if (!item)
            return null;
        if (item.objectName === name)
            return item;
        const members = item.data !== undefined ? item.data : [];
        for (let i = 0; i < members.length; ++i) {
            const found = find(members[i], name);
            if (found)
                return found;
        }
        if (item.contentItem && item.contentItem !== item) {
            const inContent = find(item.contentItem, name);
            if (inContent)
                return inContent;
        }
        return null;
    }

    // A visible text item under `item` showing `text`.
    function findText(item, text) {
        if (!item)
            return null;
        if (item.visible && item.text === text && item.font !== undefined)
            return item;
        for (let i = 0; i < item.children.length; ++i) {
            const found = findText(item.children[i], text);
            if (found)
                return found;
        }
        return null;
    }

    TestCase {
        name: "Learn"
        when: windowShown

        function initTestCase() {
            verify(service.baseUrl !== "", "the reference service did not start");
            Navigation.stack = stack;
            GetCourse.webApiBaseUrl = service.baseUrl;
        }
        function init() {
            fakes.reset({ userId: "learner-0001" });
            videoSite.servePlayerFrom("");
        }
        function cleanup() {
            stack.clear();
        }

        // The episode screen of the first Part 5 episode, as the course list opens it.
        function openPartFiveEpisode() {
            let detail = undefined;
            GetCourse.open("part5-ep01", root.partFiveTitle).then(value => detail = value);
            tryVerify(() => detail !== undefined, 10000);
            verify(detail, "the service gave no episode");
            return stack.push(episodeScreen, { courseTitle: root.partFiveTitle, detail: detail }, StackView.Immediate);
        }

        function test_learnMenuOpensItsThreeScreens_data() {
            return [
                { tag: "grammar", index: 0, screen: "courseScreen", title: "เรียนแกรมม่า" },
                { tag: "part 5", index: 1, screen: "courseScreen", title: "เรียนตะลุยโจทย์พาร์ท 5" },
                { tag: "e-book", index: 2, screen: "ebookScreen", title: undefined }
            ];
        }
        function test_learnMenuOpensItsThreeScreens(data) {
            stack.push(learnPage, {}, StackView.Immediate);
            const menu = find(stack.currentItem, "learnMenu");
            verify(menu);
            compare(menu.count, 3);
            compare(menu.labels, ["คลาสเรียนแกรมม่า", "คลาสเรียนตะลุยโจทย์โทอิคพาร์ทห้า", "E-book"]);
            const card = menu.itemAtIndex(data.index);
            verify(card.enabled);
            compare(card.Accessible.name, menu.labels[data.index]);
            mouseClick(card);
            tryCompare(stack, "depth", 2);
            compare(stack.currentItem.objectName, data.screen);
            compare(stack.currentItem.screenTitle, data.title);
        }

        function test_ebookCardsOpenTheirPagesAsWritten() {
            stack.push(learnPage, {}, StackView.Immediate);
            stack.push(ebookScreen, {}, StackView.Immediate);
            const list = find(stack.currentItem, "ebookList");
            compare(list.count, 6);
            for (let i = 0; i < 6; ++i) {
                const card = list.itemAtIndex(i);
                compare(card.Accessible.name, LearnLinks.ebookLabels[i]);
                mouseClick(card);
                tryVerify(() => fakes.launchedEncoded().length === i + 1);
                compare(fakes.launchedEncoded()[i], LearnLinks.ebookAddress(i));
            }
            const opened = fakes.launchedEncoded();
            verify(opened[0].endsWith("/all-toeic-post-knowledge/"));
            verify(opened[3].endsWith("/all-toeic-knowledge/"));
            verify(opened[4].endsWith("/%E0%B9%81%E0%B8%88%E0%B8%81%E0%B8%81%E0%B8%A3%E0%B8%B0%E0%B8%94%E0%B8%B2%E0%B8%A9"
                                      + "%E0%B8%84%E0%B8%B3%E0%B8%95%E0%B8%AD%E0%B8%9A-%E0%B9%82%E0%B8%97%E0%B8%AD%E0%B8%84"
                                      + "-toeic-answer-sheet/"));
        }

        function test_courseListFromTheService() {
            stack.push(courseScreen, { screenTitle: "เรียนตะลุยโจทย์พาร์ท 5" }, StackView.Immediate);
            const list = find(stack.currentItem, "courseList");
            tryCompare(list, "count", 4, 10000);
            compare(list.courseTitle, root.partFiveTitle);
            verify(findText(list.itemAtIndex(0), root.partFiveTitle));
            const cards = [1, 2, 3].map(i => find(list.itemAtIndex(i), "episodeCard"));
            compare(cards.map(card => card.label), ["ep 1", "ep 2", "ep 3"]);
            compare(cards[0].Accessible.name, "ep 1 ดูตัวเลือกก่อนอ่านประโยค");
            verify(!find(list.itemAtIndex(0), "episodeCard").visible);
        }

        function test_noCourseOffersAWayBack() {
            stack.push(learnPage, {}, StackView.Immediate);
            stack.push(courseScreen, { screenTitle: "คอร์สที่ไม่มีอยู่" }, StackView.Immediate);
            const message = find(stack.currentItem, "noCourseText");
            tryVerify(() => message.visible, 5000);
            compare(message.text, "ไม่พบคอร์สเรียน");
            mouseClick(find(stack.currentItem, "backButton"));
            compare(stack.depth, 1);
        }

        function test_episodeOpensAfterTheDialog() {
            stack.push(courseScreen, { screenTitle: "เรียนตะลุยโจทย์พาร์ท 5" }, StackView.Immediate);
            const list = find(stack.currentItem, "courseList");
            tryCompare(list, "count", 4, 10000);
            mouseClick(list.itemAtIndex(1));
            verify(list.loading);
            tryVerify(() => list.loadingDialog.opened);
            compare(list.loadingDialog.title, "ดาวน์โหลดคอร์สเรียน");
            wait(1000);
            compare(stack.depth, 1); // still waiting
            tryCompare(stack, "depth", 2, 10000);
            compare(stack.currentItem.objectName, "episodeScreen");
            compare(stack.currentItem.courseTitle, root.partFiveTitle);
            verify(stack.currentItem.detail.vdoLink.endsWith(".avi"));
            verify(!list.loading);
            tryVerify(() => !list.loadingDialog.visible);
        }

        function test_dismissingTheDialogOpensNothing() {
            stack.push(courseScreen, { screenTitle: "เรียนตะลุยโจทย์พาร์ท 5" }, StackView.Immediate);
            const list = find(stack.currentItem, "courseList");
            tryCompare(list, "count", 4, 10000);
            mouseClick(list.itemAtIndex(2));
            tryVerify(() => list.loadingDialog.opened);
            mouseClick(root, 10, 10); // outside the dialog
            tryVerify(() => !list.loadingDialog.visible);
            verify(!list.loading);
            wait(3000);
            compare(stack.depth, 1);
        }

        function test_episodeWithoutVideoShowsAMessage() {
            const list = createTemporaryObject(courseList, root, {
                width: 800, height: 600,
                rows: [{ header: true, label: "", title: root.partFiveTitle, description: "", link: "" },
                       { header: false, label: "ep 1", title: "ไม่มีตอนนี้", description: "", link: "no-such-episode" }]
            });
            mouseClick(list.itemAtIndex(1));
            tryVerify(() => list.loadingDialog.opened);
            tryVerify(() => !list.loadingDialog.visible, 10000);
            verify(findText(Overlay.overlay, "ไม่พบวิดีโอของตอนนี้"));
            compare(stack.depth, 0);
        }

        function test_directVideoPlaysPausesSeeksAndEnds() {
            const screen = openPartFiveEpisode();
            const loader = find(screen, "playerLoader");
            tryCompare(loader, "status", Loader.Ready);
            const playback = find(loader.item, "playback");
            tryVerify(() => playback.duration > 0, 30000);
            const time = find(loader.item, "timeText");
            verify(/^00:00 \/ 00:0[1-9]$/.test(time.text), time.text);
            wait(300);
            verify(!playback.playing); // not started by itself
            verify(!fakes.wakeLockEnabled());

            screen.forceActiveFocus();
            keyClick(Qt.Key_Space);
            tryVerify(() => playback.playing);
            verify(fakes.wakeLockEnabled());
            tryVerify(() => playback.position > 300, 5000);
            keyClick(Qt.Key_Space);
            tryVerify(() => !playback.playing);
            verify(!fakes.wakeLockEnabled());

            const seekBar = find(loader.item, "seekBar");
            // The area is taller than the window shows: its controls stay on screen.
            const barBottom = seekBar.mapToItem(root, 0, seekBar.height).y;
            verify(barBottom <= root.height, barBottom);
            verify(playback.seekable);
            mouseClick(seekBar, seekBar.width * 0.8, seekBar.height / 2);
            tryVerify(() => playback.position > playback.duration * 0.6, 5000);
            verify(!time.text.startsWith("00:00"));

            mouseClick(find(loader.item, "playButton"));
            tryVerify(() => playback.playing);
            verify(fakes.wakeLockEnabled());
            tryVerify(() => playback.ended, 10000);
            verify(!playback.playing);
            verify(!fakes.wakeLockEnabled());
            wait(500);
            verify(!playback.playing); // no loop
            compare(fakes.wakeLockChanges(), ["enable", "disable", "enable", "disable"]);
        }

        function test_closingTheScreenReleasesThePlayer() {
            stack.push(learnPage, {}, StackView.Immediate);
            const screen = openPartFiveEpisode();
            const playback = find(find(screen, "playerLoader").item, "playback");
            tryVerify(() => playback.duration > 0, 30000);
            screen.forceActiveFocus();
            keyClick(Qt.Key_Space);
            tryVerify(() => playback.playing);
            verify(fakes.wakeLockEnabled());
            mouseClick(find(screen.header, "closeButton"));
            tryVerify(() => !fakes.wakeLockEnabled());
            compare(fakes.wakeLockChanges(), ["enable", "disable"]);
        }

        function test_episodeButtonsOpenTheCoursePageAndTheDocument() {
            const screen = openPartFiveEpisode();
            mouseClick(find(screen, "coursePageButton"));
            tryVerify(() => fakes.launched().length === 1);
            compare(fakes.launched()[0], LearnLinks.coursePage);
            mouseClick(find(screen, "documentButton"));
            tryVerify(() => fakes.launched().length === 2);
            compare(fakes.launched()[1], screen.detail.PDFlink);
        }

        function test_tabBringsTheButtonsUnderThePlayerIntoView() {
            const screen = openPartFiveEpisode();
            const column = find(screen, "episodeColumn");
            const documentButton = find(screen, "documentButton");
            const bottomOf = item => item.mapToItem(column, 0, item.height).y;
            tryVerify(() => bottomOf(documentButton) > column.height, 5000, "the button starts below the window's edge");
            screen.forceActiveFocus();
            for (let i = 0; i < 10 && !documentButton.activeFocus; ++i)
                keyClick(Qt.Key_Tab);
            verify(documentButton.visualFocus);
            verify(bottomOf(documentButton) <= column.height, bottomOf(documentButton));
            keyClick(Qt.Key_Return);
            tryVerify(() => fakes.launched().length === 1);
            compare(fakes.launched()[0], screen.detail.PDFlink);
        }

        function test_grammarEpisodeWithoutASiteLinkOffersTheBrowser() {
            const screen = stack.push(episodeScreen, {
                courseTitle: "English Grammar Course - Kobalin",
                detail: { vdoLink: "https://cdn.example.invalid/ep1.mp4", topDescription: "t", PDFlink: "", bottomDescription: "b" }
            }, StackView.Immediate);
            const loader = find(screen, "playerLoader");
            tryCompare(loader, "status", Loader.Ready);
            verify(loader.source.toString().endsWith("VideoUnavailable.qml"));
            mouseClick(find(loader.item, "openInBrowserButton"));
            tryVerify(() => fakes.launched().length === 1);
            compare(fakes.launched()[0], "https://cdn.example.invalid/ep1.mp4");
        }

        function test_embeddedViewOfflineOffersTheBrowser() {
            videoSite.servePlayerFrom("http://kobalin-offline.invalid");
            const view = createTemporaryObject(siteView, root, {
                width: 640, height: 320,
                watchLink: "https://www.youtube.com/watch?v=abc"
            });
            verify(find(view, "webView"));
            tryVerify(() => view.failed, 30000);
            verify(findText(view, "เปิดวิดีโอไม่ได้"));
            mouseClick(find(view, "openInBrowserButton"));
            tryVerify(() => fakes.launched().length === 1);
            compare(fakes.launched()[0], "https://www.youtube.com/watch?v=abc");
            verify(!fakes.wakeLockEnabled());
        }

        // The embedded view of the page server's player page for video `id`, once that page runs.
        function openPlayerPage(id) {
            const view = createTemporaryObject(siteView, root, {
                width: 640, height: 320,
                watchLink: "https://www.youtube.com/watch?v=" + id
            });
            waitForPage(find(view, "webView"), "window.pageToken", 20000);
            return view;
        }
        // The page's answer to `expression`.
        function askPage(web, expression) {
            const asked = { answered: false, value: undefined };
            web.runJavaScript(expression, value => {
                asked.value = value;
                asked.answered = true;
            });
            tryVerify(() => asked.answered, 5000, "the page did not answer " + expression);
            return asked.value;
        }
        // The page's first answer to `expression` that is not undefined, asking until `timeout` ms have passed.
        function waitForPage(web, expression, timeout) {
            let value = undefined;
            tryVerify(() => {
                web.runJavaScript(expression, answer => value = answer);
                return value !== undefined;
            }, timeout, "the page never answered " + expression);
            return value;
        }
        // What the page server received for the other site, as "host path".
        function otherSiteRequests() {
            return videoSite.requests().filter(request => request.startsWith("localhost:"));
        }

        function test_playerPageStaysInItsView_data() {
            return [
                { tag: "top.location to another site", attempt: "topLocation", click: false, opened: [], loaded: [] },
                { tag: "meta refresh", attempt: "metaRefresh", click: false, opened: [], loaded: [] },
                { tag: "script redirect", attempt: "scriptRedirect", click: false, opened: [], loaded: [] },
                { tag: "form submit", attempt: "formSubmit", click: false, opened: [], loaded: [] },
                { tag: "window.open without a click", attempt: "windowOpenWithoutClick", click: false, opened: [],
                  loaded: [] },
                { tag: "window.open on a click", attempt: "windowOpenOnClick", click: true,
                  opened: ["windowOpenOnClick"], loaded: [] },
                { tag: "new-window link clicked", attempt: "newWindowLinkOnClick", click: true,
                  opened: ["newWindowLinkOnClick"], loaded: [] },
                { tag: "same-window link clicked", attempt: "sameWindowLinkOnClick", click: true, opened: [],
                  loaded: [] },
                { tag: "frame inside the player", attempt: "frameInPlayer", click: false, opened: [],
                  loaded: ["frameInPlayer"] }
            ];
        }
        // The view stays on the player page: nothing the page does takes it elsewhere; only a window the learner
        // opens by a click reaches the link opener, and it never opens inside the application; frames inside the
        // page still load.
        function test_playerPageStaysInItsView(data) {
            const embed = videoSite.origin + "/embed/" + data.attempt + "?autoplay=0&loop=0&vq=hd720";
            const otherSite = "localhost:" + videoSite.origin.split(":")[2];
            const view = openPlayerPage(data.attempt);
            const web = find(view, "webView");
            const page = askPage(web, "window.pageToken");
            if (data.click)
                mouseClick(web);
            compare(waitForPage(web, "window.tried", 5000), true);
            wait(1500);
            tryVerify(() => !web.loading, 5000);
            compare(web.url.toString(), embed);
            compare(askPage(web, "window.pageToken"), page); // still the same document
            verify(!view.failed);
            compare(fakes.launched(), data.opened.map(what => "http://" + otherSite + "/away/" + what));
            compare(otherSiteRequests(), data.loaded.map(what => otherSite + " /away/" + what));
            compare(videoSite.requests().filter(request => request.includes("/embed/")).length, 1);
        }

        function test_playerPageGetsNoPermission() {
            const web = find(openPlayerPage("permissions"), "webView");
            const outcome = waitForPage(web, "JSON.stringify(window.outcome)", 10000);
            compare(outcome, JSON.stringify({ location: "refused 1", notifications: "denied",
                                              camera: "refused NotAllowedError" }));
        }
    }
}

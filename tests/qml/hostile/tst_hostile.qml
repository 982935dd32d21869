import QtQuick
import QtQuick.Controls
import QtQuick.Window
import QtTest
import Kobalin

// Server text with markup in it, through the real screens against the reference service (`hostile`): every such
// text is shown as written, and the pictures its markup names are never asked for. Pictures and video from links
// the services should not give: only http and https reach a player; anything else shows the placeholder and
// writes one line. Remote pictures are decoded no larger than the screen needs.
// (One file: the runner's fake plug-ins belong to the first test file's engine.)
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
    Component {
        id: readingPages

        ReadingGetTestDataFuture {
            width: window.width
            height: window.height
            attempt: TestAndQuizProvider.attempt
        }
    }
    Component {
        id: catalogue

        TestTitleCollectionView {
            width: window.width
            height: window.height
        }
    }
    Component {
        id: plainProbe

        Text {
            textFormat: Text.PlainText
            visible: false
        }
    }

    Component {
        id: networkImage

        NetworkImage {
            width: 300
            height: 200
        }
    }
    Component {
        id: videoPlayer

        DirectVideoPlayer {
            width: 640
            height: 360
        }
    }

    TestCase {
        name: "ServerText"
        when: windowShown

        readonly property var learner: ({ userId: "learner-hostile-01", userName: "ผู้เรียน", userImage: "",
                                          userSession: "tok-1", testId: "RC-Test-01" })

        function init() {
            hostile.clear();
        }

        function findAll(item, predicate, found) {
            found = found || [];
            if (predicate(item))
                found.push(item);
            const children = item.children || [];
            for (let i = 0; i < children.length; ++i)
                findAll(children[i], predicate, found);
            return found;
        }

        // The visible text elements under `root` whose text holds `text`.
        function textElements(root, text) {
            return findAll(root, item => item.visible && item.textFormat !== undefined && item.contentWidth !== undefined
                           && typeof item.text === "string" && item.text.indexOf(text) >= 0);
        }

        // The text element laid out as a plain text of the same text, font, width and wrapping would be: markup
        // read as rich text lays out differently (the tag is not shown, a picture takes its place).
        function showsLiterally(item) {
            const probe = createTemporaryObject(plainProbe, window, {
                text: item.text, font: item.font, wrapMode: item.wrapMode, elide: item.elide,
                maximumLineCount: item.maximumLineCount
            });
            probe.width = item.width;
            return Math.abs(probe.contentWidth - item.contentWidth) < 0.5 && probe.lineCount === item.lineCount;
        }

        // `text` (a hostile text, or a longer text holding it) is on screen under `root`, as written, and after a
        // moment no picture has been asked for.
        function verifyShownAsWritten(root, text) {
            tryVerify(() => textElements(root, text).length > 0, 10000, "not shown: " + text);
            for (const item of textElements(root, text))
                verify(showsLiterally(item), "laid out as markup: " + item.text);
            wait(300);
            compare(hostile.requests(), []);
        }

        function createApp(values) {
            fakes.reset(values);
            const app = createTemporaryObject(appComponent, window);
            verify(app);
            tryVerify(() => Navigation.stack !== null && Navigation.stack.currentItem !== null);
            return app;
        }

        function waitForScreen(name) {
            tryVerify(() => !Navigation.stack.busy && Navigation.stack.currentItem.objectName === name, 10000,
                      name + "; now " + Navigation.stack.currentItem.objectName);
            return Navigation.stack.currentItem;
        }

        function openTab(app, label) {
            const tab = findAll(app, item => item instanceof TabButton && item.text === label)[0];
            verify(tab, label);
            mouseClick(tab);
        }

        // The recording server sees a picture that is asked for: the checks above cannot pass for want of one.
        function test_aPictureAskedForIsRecorded() {
            const frame = createTemporaryQmlObject("import Kobalin; NetworkImage { width: 40; height: 40 }", window);
            frame.source = hostile.pictureServer() + "seen.png";
            tryCompare(frame, "status", Image.Error, 5000); // the server answers 404
            compare(hostile.requests(), ["/seen.png"]);
        }

        function test_answerChoices() {
            fakes.reset(learner);
            fakes.setStore({ testPart: TestPart.TestPart.reading, testStatus: TestStatus.TestStatus.newTest,
                             actionType: ActionType.ActionType.test,
                             sectionName: "Reading" });
            const view = createTemporaryObject(readingPages, window, { test: hostile.readingTest("RC-Test-01") });
            tryVerify(() => view.shown, 20000);
            verifyShownAsWritten(view, hostile.text("choice"));
        }

        function test_aFailureQuotingTheReply() {
            fakes.reset(learner);
            fakes.setStore({ testPart: TestPart.TestPart.reading, testStatus: TestStatus.TestStatus.newTest,
                             actionType: ActionType.ActionType.test,
                             sectionName: "Reading" });
            const id = hostile.text("testId");
            const view = createTemporaryObject(readingPages, window, { test: hostile.readingTest(id) });
            tryVerify(() => view.failed, 20000);
            const reason = findChild(view, "loadFailureReason");
            verify(reason.text.indexOf("404") >= 0, reason.text);
            verifyShownAsWritten(view, id);
        }

        function test_testTitles() {
            const title = hostile.text("testTitle");
            const list = createTemporaryObject(catalogue, window, {
                tests: [{ testID: "RC-Test-01", displayTitle: title, imageLink: "nil", detailsLink: "", index: 1 }]
            });
            tryCompare(list, "count", 1);
            verifyShownAsWritten(list, title);
        }

        function test_pairedUserName() {
            const app = createApp({});
            Navigation.push(Qt.resolvedUrl("qrc:/Kobalin/session/LoginPage.qml"));
            const page = waitForScreen("loginPage");
            const pairing = findChild(page, "pairing");
            tryVerify(() => pairing.qrText !== "", 5000);
            verify(hostile.pair(JSON.parse(pairing.qrText).qrcode), "the phone side of pairing failed");
            tryVerify(() => fakes.values().userName === hostile.text("userName"), 10000,
                      "not stored: " + JSON.stringify(fakes.values()) + "\n" + hostile.logLines().join("\n"));
            tryVerify(() => !Navigation.stack.busy && Navigation.stack.depth === 1, 10000);
            openTab(app, "Profile");
            tryVerify(() => findChild(app, "profileImage") !== null && findChild(app, "profileImage").visible, 5000);
            const card = findChild(app, "profileImage");
            verifyShownAsWritten(card, hostile.text("userName"));
            // The picture the relay gave is a local file: refused, so the card keeps its blue circle.
            const picture = findChild(card, "picture");
            compare(picture.status, Image.Null);
            verify(!picture.visible);
            verify(hostile.logLines().indexOf("Refused media link: " + hostile.text("userImage")) >= 0,
                   hostile.logLines().join("\n"));
        }

        function test_vocabularyEntries() {
            const app = createApp(learner);
            const menu = findChild(app, "homeMenu");
            tryCompare(menu, "count", 5); // the four areas and today's review
            menu.forceLayout();
            mouseClick(menu.itemAtIndex(2));
            const collections = waitForScreen("webVocabScreen");
            mouseClick(findChild(collections, "collection TOEIC Vocab"));
            const lists = waitForScreen("vocabTitle");
            verifyShownAsWritten(lists, hostile.text("listTitle"));

            Navigation.push(Qt.resolvedUrl("qrc:/Kobalin/vocab/VocabMeaningScreen.qml"), { word: "agenda" });
            const meaning = waitForScreen("vocabMeaningScreen");
            verifyShownAsWritten(meaning, hostile.text("translation"));
            verifyShownAsWritten(meaning, hostile.text("synonym"));
        }

        function test_courseDescriptionAndEpisodeTitle() {
            createApp(learner);
            Navigation.push(Qt.resolvedUrl("qrc:/Kobalin/learn/CourseScreen.qml"),
                            { screenTitle: "เรียนตะลุยโจทย์พาร์ท 5" });
            const screen = waitForScreen("courseScreen");
            verifyShownAsWritten(screen, hostile.text("courseDescription"));
            verifyShownAsWritten(screen, hostile.text("episodeTitle"));
        }
    }

    TestCase {
        name: "MediaLinks"
        when: windowShown

        function init() {
            hostile.clear();
        }

        function test_refusedPictureShowsThePlaceholder_data() {
            return [
                { tag: "local file", link: hostile.localPicture() },
                { tag: "data", link: "data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk+M9QDwADhgGAWjR9awAAAABJRU5ErkJggg==" },
                { tag: "relative", link: "../shell/missing.png" },
                { tag: "image provider", link: "image://kobalinqr/123456" }
            ];
        }
        function test_refusedPictureShowsThePlaceholder(data) {
            const frame = createTemporaryObject(networkImage, window, { source: data.link });
            wait(200);
            compare(frame.status, Image.Error);
            verify(frame.implicitWidth === 0 && frame.implicitHeight === 0, "nothing was decoded");
            const placeholder = findAll(frame, item => item.text === "Failed to load image")[0];
            verify(placeholder && placeholder.visible, "the failure text shows");
            compare(hostile.logLines(), ["Refused media link: " + data.link]);
        }

        function test_remotePictureIsDecodedNoLargerThanTheScreen_data() {
            return [
                { tag: "larger than the screen", width: 4000, height: 3000 },
                { tag: "taller than four screens", width: 300, height: 20000 },
                { tag: "small: its own size", width: 40, height: 30 }
            ];
        }
        function test_remotePictureIsDecodedNoLargerThanTheScreen(data) {
            const frame = createTemporaryObject(networkImage, window,
                                                { source: hostile.remotePicture(data.width, data.height) });
            tryCompare(frame, "status", Image.Ready, 10000);
            const widest = Math.ceil(Screen.width * Screen.devicePixelRatio);
            const tallest = Math.ceil(4 * Screen.height * Screen.devicePixelRatio);
            verify(Screen.width > 0 && Screen.width < 4000, "screen " + Screen.width);
            verify(frame.implicitWidth <= widest && frame.implicitHeight <= tallest,
                   frame.implicitWidth + " × " + frame.implicitHeight + " px on a " + widest + " px wide screen");
            if (data.width <= widest && data.height <= tallest) {
                compare(frame.implicitWidth, data.width);
                compare(frame.implicitHeight, data.height);
            }
            // The picture keeps its shape, and is shown whole in the frame.
            fuzzyCompare(frame.implicitWidth / frame.implicitHeight, data.width / data.height, 0.02);
            const picture = findAll(frame, item => item instanceof Image)[0];
            verify(picture.width <= frame.width + 0.5 && picture.height <= frame.height + 0.5);
            compare(hostile.logLines(), []);
        }

        // A catalogue card decodes its cover at about the size it draws it (twice its 120 x 80 frame at most), not
        // at the screen's, and the cover still covers the frame.
        function test_catalogueCoverIsDecodedAtThumbnailSize() {
            const list = createTemporaryObject(catalogue, window, {
                tests: [{ testID: "RC-Test-01", displayTitle: "Test 1", imageLink: hostile.remotePicture(600, 400),
                          detailsLink: "", index: 1 }]
            });
            tryCompare(list, "count", 1);
            const frame = findAll(list, item => item instanceof NetworkImage)[0];
            tryCompare(frame, "status", Image.Ready, 10000);
            verify(frame.implicitWidth <= Math.ceil(240 * Screen.devicePixelRatio)
                   && frame.implicitHeight <= Math.ceil(160 * Screen.devicePixelRatio),
                   "decoded at " + frame.implicitWidth + " × " + frame.implicitHeight);
            fuzzyCompare(frame.implicitWidth / frame.implicitHeight, 600 / 400, 0.02);
            const picture = findAll(frame, item => item instanceof Image)[0];
            verify(picture.width >= frame.width - 0.5 && picture.height >= frame.height - 0.5,
                   "drawn " + picture.width + " × " + picture.height + " in " + frame.width + " × " + frame.height);
        }

        function test_refusedVideoShowsItCannotPlay() {
            const player = createTemporaryObject(videoPlayer, window, { source: hostile.localPicture() });
            const error = findChild(player, "playerError");
            tryVerify(() => error.visible, 2000);
            verify(!findChild(player, "playback").playing);
            compare(hostile.logLines(), ["Refused media link: " + hostile.localPicture()]);
        }

        function findAll(item, predicate, found) {
            found = found || [];
            if (predicate(item))
                found.push(item);
            const children = item.children || [];
            for (let i = 0; i < children.length; ++i)
                findAll(children[i], predicate, found);
            return found;
        }
    }
}

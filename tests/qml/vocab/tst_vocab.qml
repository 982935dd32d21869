import QtQuick
import QtQuick.Controls
import QtTest
import Kobalin

// The vocabulary screens in the real navigation stack, against the reference service the runner started.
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
        id: spyComponent

        SignalSpy {}
    }

    TestCase {
        name: "Vocabulary"
        when: windowShown

        readonly property var learner: ({ userId: "learner-qml-01", userName: "ผู้เรียน", userImage: "",
                                          userSession: service.session("learner-qml-01") })

        function findAll(item, predicate, found) {
            found = found || [];
            if (predicate(item))
                found.push(item);
            const children = item.children || [];
            for (let i = 0; i < children.length; ++i)
                findAll(children[i], predicate, found);
            return found;
        }

        function textItem(root, text) {
            return findAll(root, item => item.text === text && item.visible)[0];
        }

        function button(root, text) {
            // Any visible item with a click signal (instanceof misses the styled tool buttons).
            const found = findAll(root, item => item.text === text && item.visible && typeof item.clicked === "function")[0];
            verify(found, text);
            compare(found.Accessible.name, text);
            return found;
        }

        function createApp(values) {
            fakes.reset(values);
            const app = createTemporaryObject(appComponent, window);
            verify(app);
            tryVerify(() => Navigation.stack !== null && Navigation.stack.currentItem !== null);
            return app;
        }

        function waitForScreen(name) {
            tryVerify(() => !Navigation.stack.busy && Navigation.stack.currentItem.objectName === name, 5000,
                      name + "; now " + Navigation.stack.currentItem.objectName);
            return Navigation.stack.currentItem;
        }

        // The texts of a list view's items, each scrolled into view in turn.
        function listTexts(list, count) {
            tryCompare(list, "count", count, 5000);
            const texts = [];
            for (let i = 0; i < list.count; ++i)
                texts.push(listItem(list, i).text);
            return texts;
        }

        // Item `index` of a list view, scrolled into view (delegates out of view are recycled).
        function listItem(list, index) {
            list.forceLayout();
            list.positionViewAtIndex(index, ListView.Contain);
            const item = list.itemAtIndex(index);
            verify(item, "item " + index);
            return item;
        }

        function openCollections(values) {
            const app = createApp(values);
            const menu = findChild(app, "homeMenu");
            tryCompare(menu, "count", 5); // the four areas and today's review
            menu.forceLayout();
            mouseClick(menu.itemAtIndex(2));
            return waitForScreen("webVocabScreen");
        }

        function openCollection(values, label) {
            const screen = openCollections(values);
            mouseClick(findChild(screen, "collection " + label));
        }

        // The first list of a collection, opened from its catalogue.
        function openFirstList(label, listCount) {
            openCollection(learner, label);
            const catalogue = waitForScreen("vocabTitle");
            const cards = findAll(catalogue, item => item instanceof ListView)[0];
            tryCompare(cards, "count", listCount, 5000);
            mouseClick(listItem(cards, 0));
            return waitForScreen("webVocabListScreen");
        }

        function wordCards(screen) {
            const list = findChild(screen, "wordCards");
            tryVerify(() => list.count > 0, 5000);
            return list;
        }

        function openMeaning(word, fromSavedWords) {
            Navigation.push(Qt.resolvedUrl("qrc:/Kobalin/vocab/VocabMeaningScreen.qml"),
                            { word: word, fromSavedWords: fromSavedWords });
            const screen = waitForScreen("vocabMeaningScreen");
            tryVerify(() => findChild(screen, "headword") !== null && findChild(screen, "headword").text === word,
                      5000);
            return screen;
        }

        function openedDialog(root, name) {
            tryVerify(() => findChild(root, name) !== null, 5000, name);
            const dialog = findChild(root, name);
            tryCompare(dialog, "opened", true);
            return dialog;
        }

        function dialogButton(dialog, text) {
            const found = findAll(dialog.footer, item => item instanceof Button && item.text === text)[0];
            verify(found, text);
            compare(found.Accessible.name, text);
            return found;
        }

        function test_collections_data() {
            return [
                { tag: "no identifier: the sign-in dialog", values: {}, opens: "loginDialog" },
                { tag: "5 characters: nothing", values: { userId: "abcde" }, opens: "" },
                { tag: "signed in: the catalogue", values: { userId: "learner-qml-01" }, opens: "vocabTitle" }
            ];
        }

        function test_collections(data) {
            const screen = openCollections(data.values);
            const list = findAll(screen, item => item instanceof ListView)[0];
            compare(listTexts(list, 3), ["Your Vocab", "TOEIC Vocab", "Oxford Vocab"]);
            for (let i = 0; i < 3; ++i) {
                compare(listItem(list, i).Accessible.name, listItem(list, i).text);
                compare(listItem(list, i).height, 70);
            }
            compare(textItem(screen.header, "คำศัพท์จากข้อสอบ").Accessible.name, "คำศัพท์จากข้อสอบ");
            mouseClick(listItem(list, 1));
            if (data.opens === "loginDialog") {
                const dialog = openedDialog(list, "loginDialog"); // shown over the list that asked
                compare(dialog.message, "เหตุผลคือ Fail : User Not Login โปรดลอคอิน / ติดต่อแอดมิน");
                keyClick(Qt.Key_Escape); // closes the dialog only
                tryVerify(() => !dialog.visible);
            } else if (data.opens === "vocabTitle") {
                const catalogue = waitForScreen("vocabTitle");
                compare(catalogue.title, "TOEIC Vocab");
            }
            wait(300); // nothing else may open in the meantime
            compare(Navigation.stack.depth, data.opens === "vocabTitle" ? 3 : 2);
            keyClick(Qt.Key_Escape); // and then goes back
            tryCompare(Navigation.stack, "depth", data.opens === "vocabTitle" ? 2 : 1);
        }

        function test_catalogueAndList() {
            openCollection(learner, "TOEIC Vocab");
            const catalogue = waitForScreen("vocabTitle");
            const cards = findAll(catalogue, item => item instanceof ListView)[0];
            compare(listTexts(cards, 7)[0], "Business & Office");
            compare(listItem(cards, 0).height, 130);
            const picture = findAll(listItem(cards, 0), item => item instanceof NetworkImage)[0];
            tryCompare(picture, "status", Image.Ready, 10000);
            mouseClick(listItem(cards, 0));

            const screen = waitForScreen("webVocabListScreen");
            compare(screen.header.title, "Business & Office");
            const list = wordCards(screen);
            compare(listTexts(list, 24)[0], "agenda");
            compare(listItem(list, 0).Accessible.name, "agenda");
            const pdf = findChild(screen, "pdfAction");
            const quiz = findChild(screen, "quizAction");
            verify(pdf.visible && quiz.visible);
            compare([pdf.text, quiz.text], [" PDF", " Quiz"]);
            compare(findChild(screen, "wordListActionBar").height, 80);
            mouseClick(pdf);
            tryCompare(fakes.launched(), "length", 1);
            compare(fakes.launched()[0], WebVocab.vocabularyPageUrl);
        }

        function test_filterNarrowsTheCards() {
            const screen = openFirstList("TOEIC Vocab", 7);
            const list = wordCards(screen);
            tryCompare(list, "count", 24);
            const filter = findChild(screen, "wordFilter");
            compare(filter.Accessible.name, filter.placeholderText);
            keySequence("Ctrl+F");
            tryVerify(() => filter.activeFocus);
            keyClick("A");
            keyClick("t");
            compare(filter.text, "At");
            // Every word that contains the letters, in list order.
            compare(listTexts(list, 5), ["allocate", "attach", "attend", "presentation", "update"]);
            keyClick("t");
            compare(listTexts(list, 2), ["attach", "attend"]);
            keyClick(Qt.Key_Escape); // clears the filter, stays on the list
            compare(filter.text, "");
            tryCompare(list, "count", 24);
            compare(Navigation.stack.currentItem, screen);
            keyClick(Qt.Key_Escape); // an empty filter lets Escape go back
            waitForScreen("vocabTitle");
        }

        function test_tabKeepsTheFocusedCardInViewAboveTheBar() {
            const screen = openFirstList("TOEIC Vocab", 7);
            const list = wordCards(screen);
            tryCompare(list, "count", 24);
            const barTop = findChild(screen, "wordListActionBar").mapToItem(list, 0, 0).y;
            const reached = [];
            for (let i = 0; i < 40 && reached.indexOf("update") < 0; ++i) {
                keyClick(Qt.Key_Tab);
                const card = window.Window.activeFocusItem;
                if (card.parent !== list.contentItem)
                    continue;
                reached.push(card.text);
                verify(card.visualFocus);
                const top = card.mapToItem(list, 0, 0).y;
                verify(top >= 0 && top + card.height <= barTop, card.text + " at " + top);
            }
            // Every card after the first, which has the keyboard when the list opens, down to the last word.
            compare(reached.length, 23);
            compare(reached[22], "update");
        }

        function test_oxfordListOffersOnlyTheQuiz() {
            const screen = openFirstList("Oxford Vocab", 3);
            verify(screen.header.title.indexOf("Oxford") >= 0);
            wordCards(screen);
            const quiz = findChild(screen, "quizAction");
            verify(!findChild(screen, "pdfAction").visible);
            verify(quiz.visible);
            const centre = quiz.mapToItem(screen, quiz.width / 2, 0).x;
            verify(Math.abs(centre - screen.width / 2) < 2, "centre at " + centre);
        }

        function test_wordCardOpensItsMeaningWithSave() {
            const screen = openFirstList("TOEIC Vocab", 7);
            const list = wordCards(screen);
            tryCompare(list, "count", 24);
            mouseClick(listItem(list, 1));
            const meaning = waitForScreen("vocabMeaningScreen");
            compare(meaning.header.title, "allocate");
            compare(meaning.word, "allocate");
            verify(!meaning.fromSavedWords);
            verify(findChild(meaning, "meaningSaveBtn").visible);
            verify(!findChild(meaning, "meaningDeleteBtn").visible);
        }

        function test_meaningScreen() {
            createApp(learner);
            const screen = openMeaning("agenda", false);
            const headword = findChild(screen, "headword");
            compare(headword.font.pixelSize, 40);
            compare(headword.Accessible.name, "agenda");
            const line = findChild(screen, "pronunciationLine");
            verify(/^.+ \| \/.+\/ \| $/.test(line.text), line.text);
            const translation = findChild(screen, "translation");
            compare(translation.text, "วาระการประชุม");
            compare(translation.Accessible.name, "วาระการประชุม");
            verify(textItem(screen, "part of speech : noun"));
            verify(textItem(screen, "synonym : schedule, program"));
            verify(textItem(screen, "example : The first item on the agenda is the budget."));

            const buttons = ["openWebMeaningBtn", "meaningSaveBtn", "meaningSpeakBtn"].map(name => findChild(screen, name));
            compare(buttons.map(item => item.width), [70, 70, 70]);
            // In a row from left to right, 10 pixels from the right edge.
            verify(buttons[0].mapToItem(screen, 0, 0).x < buttons[1].mapToItem(screen, 0, 0).x);
            verify(buttons[1].mapToItem(screen, 0, 0).x < buttons[2].mapToItem(screen, 0, 0).x);
            compare(buttons[2].mapToItem(screen, 70, 0).x, screen.width - 10);
            for (const item of buttons)
                compare(item.Accessible.name, item.text);

            mouseClick(buttons[2]);
            mouseClick(buttons[2]);
            const settings = ["volume 10", "pitch 1", "rate 0.55", "language en-US"];
            compare(fakes.speechCalls(), settings.concat(["speak agenda"], settings, ["speak agenda"]));

            mouseClick(buttons[0]);
            tryCompare(fakes.launched(), "length", 1);
            compare(fakes.launched()[0], VocabMeaningProvider.webTranslatorLink("agenda"));
            verify(fakes.launched()[0].endsWith("/?sl=en&tl=th&text=agenda&op=translate"));

            keyClick(Qt.Key_Escape);
            tryVerify(() => !Navigation.stack.busy && Navigation.stack.depth === 1);
        }

        function test_wordWithoutEntriesStillOffersTheButtons() {
            createApp(learner);
            Navigation.push(Qt.resolvedUrl("qrc:/Kobalin/vocab/VocabMeaningScreen.qml"), { word: "zzzzqx" });
            const screen = waitForScreen("vocabMeaningScreen");
            const entries = findChild(screen, "meaningEntries");
            tryVerify(() => entries.visible);
            compare(entries.count, 0);
            for (const name of ["openWebMeaningBtn", "meaningSaveBtn", "meaningSpeakBtn"])
                verify(findChild(screen, name).visible, name);
        }

        function test_saveWithoutSignIn() {
            createApp({});
            const screen = openMeaning("budget", false);
            mouseClick(findChild(screen, "meaningSaveBtn"));
            const dialog = openedDialog(screen, "notSignedInDialog");
            compare(dialog.title, "ไม่สำเร็จ");
            compare(dialog.message, "กรุณาลอคอินเข้าสู่ระบบก่อนบันทึก");
            verify(!findChild(screen, "saveProgressDialog").opened);
            mouseClick(dialogButton(dialog, "ปิด"));
            tryVerify(() => !dialog.visible);
            compare(Navigation.stack.currentItem, screen);
        }

        function test_saveFindAndDeleteAWord() {
            createApp(learner);
            const meaning = openMeaning("deadline", false);
            mouseClick(findChild(meaning, "meaningSaveBtn"));
            const saved = openedDialog(meaning, "saveSuccessDialog");
            compare(saved.title, "สำเร็จ");
            verify(!findChild(meaning, "saveProgressDialog").visible);
            mouseClick(dialogButton(saved, "ปิด"));
            tryVerify(() => !saved.visible);
            compare(Navigation.stack.currentItem, meaning); // a word from a list stays open
            Navigation.back();

            // "Your Vocab" lists it; opened from there it offers delete.
            Navigation.push(Qt.resolvedUrl("qrc:/Kobalin/vocab/WebVocabScreen.qml"));
            mouseClick(findChild(waitForScreen("webVocabScreen"), "collection Your Vocab"));
            const list = waitForScreen("saveWordScreen");
            compare(list.header.title, "คำศัพท์ที่บันทึกไว้");
            const cards = wordCards(list);
            const index = listTexts(cards, cards.count).indexOf("deadline");
            verify(index >= 0, "deadline in Your Vocab");
            mouseClick(listItem(cards, index));
            const opened = waitForScreen("vocabMeaningScreen");
            verify(opened.fromSavedWords);
            const remove = findChild(opened, "meaningDeleteBtn");
            verify(remove.visible);
            verify(!findChild(opened, "meaningSaveBtn").visible);
            // "สำเร็จ" shows first; the saved words are fetched behind it, once.
            const fetches = () => service.requests("/api/app/saveword/get-saveword");
            const fetchesBefore = fetches();
            const refreshes = createTemporaryObject(spyComponent, window,
                                                    { target: VocabMeaningProvider, signalName: "savedWordsChanged" });
            const deleted = findChild(opened, "saveSuccessDialog");
            let refreshesWhenShown = -1;
            deleted.aboutToShow.connect(() => refreshesWhenShown = refreshes.count);
            mouseClick(remove);
            openedDialog(opened, "saveSuccessDialog");
            compare(refreshesWhenShown, 0);
            mouseClick(dialogButton(deleted, "ปิด"));
            waitForScreen("saveWordScreen");
            tryVerify(() => VocabMeaningProvider.savedWords.indexOf("deadline") < 0, 5000);
            const left = VocabMeaningProvider.savedWords;
            tryCompare(cards, "count", left.length);
            compare(listTexts(cards, left.length), left);
            tryVerify(() => fetches() > fetchesBefore, 5000);
            wait(500); // any later fetch would be logged by now
            compare(fetches() - fetchesBefore, 1);
            compare(refreshes.count, 1);
        }

        // The saved words cannot be fetched: the screen says so and "ลองอีกครั้ง" fetches them again.
        function test_savedWordsFailThenRetry() {
            createApp(learner);
            const meaning = openMeaning("quarter", false);
            mouseClick(findChild(meaning, "meaningSaveBtn"));
            const saved = openedDialog(meaning, "saveSuccessDialog");
            mouseClick(dialogButton(saved, "ปิด"));
            tryVerify(() => !saved.visible);
            Navigation.back();

            service.failWebRequests(true);
            Navigation.push(Qt.resolvedUrl("qrc:/Kobalin/vocab/SaveWordScreen.qml"));
            const screen = waitForScreen("saveWordScreen");
            const failure = findChild(screen, "listFailureText");
            tryVerify(() => failure.visible, 5000);
            compare(failure.text, "โหลดคำศัพท์ที่บันทึกไว้ไม่สำเร็จ");
            const cards = findChild(screen, "wordCards");
            compare(cards.visible, false);

            service.failWebRequests(false);
            const fetches = service.requests("/api/app/saveword/get-saveword");
            findChild(screen, "listRetryButton").accessiblePressAction();
            tryVerify(() => cards.visible, 5000);
            compare(failure.visible, false);
            verify(listTexts(cards, VocabMeaningProvider.savedWords.length).indexOf("quarter") >= 0);
            compare(service.requests("/api/app/saveword/get-saveword"), fetches + 1);
        }

        // The service holds the save without answering; the learner leaves the progress dialog. The request is
        // aborted (the store is no longer busy) and nothing follows from it.
        function test_leavingTheProgressDialogCancelsTheSave_data() {
            return [{ tag: "Escape", key: true, word: "budget" }, { tag: "ยกเลิก", key: false, word: "agenda" }];
        }
        function test_leavingTheProgressDialogCancelsTheSave(data) {
            createApp(learner);
            const meaning = openMeaning(data.word, false);
            const held = () => service.requests("/held/api/app/word/save");
            const heldBefore = held();
            service.holdWebRequests(true);
            mouseClick(findChild(meaning, "meaningSaveBtn"));
            const progress = openedDialog(meaning, "saveProgressDialog");
            tryVerify(() => held() === heldBefore + 1, 5000);
            verify(VocabMeaningProvider.isBusy);
            if (data.key)
                keyClick(Qt.Key_Escape);
            else
                mouseClick(dialogButton(progress, "ยกเลิก"));
            tryVerify(() => !progress.visible);
            service.holdWebRequests(false);
            tryCompare(VocabMeaningProvider, "isBusy", false, 5000);
            wait(200);
            for (const name of ["saveSuccessDialog", "saveFailureDialog", "notSignedInDialog"])
                verify(!findChild(meaning, name).visible, name);
            compare(Navigation.stack.currentItem, meaning);
            // The button works again, and the keyboard is back on the screen: Escape goes back.
            mouseClick(findChild(meaning, "meaningSaveBtn"));
            const saved = openedDialog(meaning, "saveSuccessDialog");
            mouseClick(dialogButton(saved, "ปิด"));
            tryVerify(() => !saved.visible);
            const depth = Navigation.stack.depth;
            keyClick(Qt.Key_Escape);
            tryCompare(Navigation.stack, "depth", depth - 1);
        }

        // Each meaning screen keeps its own word and origin, whatever is opened after it: its button acts on them.
        function test_eachMeaningScreenActsOnItsOwnWord() {
            createApp(learner);
            const first = openMeaning("agenda", false);
            mouseClick(findChild(first, "meaningSaveBtn"));
            const saved = openedDialog(first, "saveSuccessDialog");
            mouseClick(dialogButton(saved, "ปิด"));
            tryVerify(() => !saved.visible);
            const fromSavedWords = openMeaning("agenda", true);
            openMeaning("budget", false);
            Navigation.back();
            waitForScreen("vocabMeaningScreen");
            compare(Navigation.stack.currentItem, fromSavedWords);
            compare(fromSavedWords.header.title, "agenda");
            const remove = findChild(fromSavedWords, "meaningDeleteBtn");
            verify(remove.visible);
            mouseClick(remove);
            openedDialog(fromSavedWords, "saveSuccessDialog");
            VocabMeaningProvider.openSavedWords(null);
            tryVerify(() => VocabMeaningProvider.savedWordList.loaded, 5000);
            const words = VocabMeaningProvider.savedWords;
            verify(words.indexOf("agenda") < 0, words.join(", "));
        }

        function test_failedSaveNamesTheReasonAndTheChat() {
            createApp(learner);
            const first = openMeaning("invoice", false);
            mouseClick(findChild(first, "meaningSaveBtn"));
            const ok = openedDialog(first, "saveSuccessDialog");
            keyClick(Qt.Key_Escape); // ends the dialog the way "ปิด" does
            tryVerify(() => !ok.visible);
            compare(Navigation.stack.currentItem, first);
            // The same word again: the service refuses it with its own reason.
            mouseClick(findChild(first, "meaningSaveBtn"));
            const failure = openedDialog(first, "saveFailureDialog");
            compare(failure.title, "ไม่สำเร็จ");
            verify(failure.status.length > 0 && failure.status !== "success");
            compare(failure.message, "ไม่สำเร็จ กรุณาติดต่อแอดมิน : " + failure.status);
            mouseClick(dialogButton(failure, "ติดต่อแอดมิน"));
            tryVerify(() => !failure.visible);
            tryCompare(fakes.launched(), "length", 1);
            compare(fakes.launched()[0], VocabMeaningProvider.vocabChatUrl());
            // The keyboard is back on the screen: Escape goes back.
            const depth = Navigation.stack.depth;
            keyClick(Qt.Key_Escape);
            tryCompare(Navigation.stack, "depth", depth - 1);
        }

        function choices(screen) {
            return [0, 1, 2].map(i => findChild(screen, "quizChoice" + i));
        }

        function waitForQuestion(screen) {
            tryVerify(() => findChild(screen, "quizQuestion").text.length > 0, 5000);
            tryVerify(() => choices(screen).every(choice => choice.text.length > 0), 5000);
            // Each text lies over the middle of its box, painted above it.
            for (const choice of choices(screen)) {
                const box = findAll(choice, item => item instanceof Rectangle && item.width === 250)[0];
                const centre = box.mapToItem(choice, box.width / 2, box.height / 2);
                compare(paintedOnTop(choice, centre.x, centre.y).objectName, "choiceLookup");
            }
        }

        // The child of `parent` painted last at (x, y): the highest z, then the latest child.
        function paintedOnTop(parent, x, y) {
            let top = null;
            for (let i = 0; i < parent.children.length; ++i) {
                const child = parent.children[i];
                const inside = child.visible && x >= child.x && x < child.x + child.width
                    && y >= child.y && y < child.y + child.height;
                if (inside && (top === null || child.z >= top.z))
                    top = child;
            }
            return top;
        }

        // Runs first (test functions run in alphabetical order), while the pool is still empty.
        function test_quiz1_tooFewWords() {
            compare(VocabQuizProvider.wordPool.length, 0);
            createApp(learner);
            VocabQuizProvider.appendToPool(["agenda", "budget"]);
            Navigation.push(Qt.resolvedUrl("qrc:/Kobalin/vocab/VocabQuizScreen.qml"));
            const screen = waitForScreen("vocabQuizScreen");
            const message = findChild(screen, "quizDrawFailure");
            verify(message.visible);
            compare(message.text, "ต้องมีคำศัพท์อย่างน้อย 3 คำ");
            compare(message.Accessible.name, message.text);
            verify(!findChild(screen, "vocabQuizSummitBtn").visible);
            verify(findChild(screen, "quizChoice0") === null); // nothing is looked up without a question
        }

        function test_quiz2_fiveQuestionsFromAList() {
            const list = openFirstList("TOEIC Vocab", 7);
            wordCards(list);
            const poolBefore = VocabQuizProvider.wordPool.length;
            mouseClick(findChild(list, "quizAction"));
            const screen = waitForScreen("vocabQuizScreen");
            compare(VocabQuizProvider.wordPool.length, poolBefore + 24);
            verify(!screen.fromSavedWords);

            for (let question = 0; question < 5; ++question) {
                waitForQuestion(screen);
                const items = choices(screen);
                verify(VocabQuizProvider.choiceWords.indexOf(VocabQuizProvider.answerWord) >= 0);
                compare(findChild(screen, "quizQuestion").text, VocabQuizProvider.answerWord);
                for (const choice of items)
                    compare(findChild(choice, "mark").text, "");
                if (question % 2 === 0)
                    keyClick(Qt.Key_1 + question % 3);
                else
                    mouseClick(items[question % 3]);
                compare(VocabQuizProvider.selectedIndex, question % 3);
                if (question % 2 === 0)
                    keyClick(Qt.Key_Return);
                else
                    mouseClick(findChild(screen, "vocabQuizSummitBtn"));
                verify(VocabQuizProvider.isSubmitted);
                verify(findChild(screen, "vocabQuizAnswerButtonGroup").visible);
                const marks = items.map(choice => findChild(choice, "mark").text);
                const expected = VocabQuizProvider.choiceWords.map(
                    word => word === VocabQuizProvider.answerWord ? "check_circle" : "cancel");
                compare(marks, expected);
                if (question % 2 === 0)
                    keyClick(Qt.Key_Right);
                else
                    mouseClick(findChild(screen, "quizNext"));
                verify(!VocabQuizProvider.isSubmitted);
                compare(VocabQuizProvider.selectedIndex, 10);
            }
        }

        function test_quiz3_translateAndOpenAChoice() {
            createApp(learner);
            VocabQuizProvider.appendToPool(["agenda", "budget", "venue"]);
            Navigation.push(Qt.resolvedUrl("qrc:/Kobalin/vocab/VocabQuizScreen.qml"));
            const screen = waitForScreen("vocabQuizScreen");
            waitForQuestion(screen);
            const items = choices(screen);
            // Submitting without a pick reveals the marks and leaves every box blue-grey.
            mouseClick(findChild(screen, "vocabQuizSummitBtn"));
            compare(VocabQuizProvider.selectedIndex, 10);
            verify(items.every(choice => !choice.selected));
            const thai = items.map(choice => choice.text);
            keyClick(Qt.Key_T);
            verify(VocabQuizProvider.showEnglish);
            compare(items.map(choice => choice.text), VocabQuizProvider.choiceWords);
            mouseClick(findChild(screen, "quizTranslate"));
            compare(items.map(choice => choice.text), thai);
            mouseClick(findChild(screen, "quizTranslate"));

            // The meaning link opens the answer word; a choice opens its own word.
            mouseClick(findChild(screen, "quizMeaningLink"));
            compare(waitForScreen("vocabMeaningScreen").header.title, VocabQuizProvider.answerWord);
            Navigation.back();
            waitForScreen("vocabQuizScreen");
            mouseClick(items[2]);
            const choiceMeaning = waitForScreen("vocabMeaningScreen");
            compare(choiceMeaning.header.title, VocabQuizProvider.choiceWords[2]);
            verify(!choiceMeaning.fromSavedWords);
            Navigation.back();
            waitForScreen("vocabQuizScreen");
            // The forward arrow switches back to translations.
            mouseClick(findChild(screen, "quizNext"));
            verify(!VocabQuizProvider.showEnglish);
        }

        function test_wordsFromAPassage() {
            createApp(learner);
            Navigation.push("qrc:/Kobalin/vocab/VocabAnswerScreen.qml",
                            { text: "The agenda of the meeting. Please attach the invoice of the agenda" });
            const screen = waitForScreen("vocabAnswerScreen");
            const rows = findChild(screen, "wordRows");
            compare(listTexts(rows, 5), ["agenda", "of", "please", "attach", "invoice"]);
            compare(listItem(rows, 0).height, 40);
            compare(listItem(rows, 0).Accessible.name, "agenda");
            mouseClick(listItem(rows, 3));
            const meaning = waitForScreen("vocabMeaningScreen");
            compare(meaning.header.title, "attach");
            verify(!meaning.fromSavedWords);
            keyClick(Qt.Key_Escape);
            waitForScreen("vocabAnswerScreen");
            mouseClick(button(screen, "ปิด"));
            tryVerify(() => !Navigation.stack.busy && Navigation.stack.depth === 1);
        }

        function test_passageWithoutWordsShowsOnlyTheCloseButton() {
            createApp(learner);
            Navigation.push("qrc:/Kobalin/vocab/VocabAnswerScreen.qml", { text: "2024 ... 15:30" });
            const screen = waitForScreen("vocabAnswerScreen");
            compare(findChild(screen, "wordRows").count, 0);
            verify(!findChild(screen, "wordFilter").visible);
            verify(button(screen, "ปิด").visible);
        }
    }
}

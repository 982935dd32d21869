import QtQuick
import QtQuick.Controls
import QtTest
import Kobalin

Item {
    id: window

    width: 1100
    height: 800

    // A Reading question as the review receives it.
    function question(extra) {
        const q = {
            quizContentID: "RC-Test-01",
            title: "Question 12",
            correctChoiceIndex: 3,
            correctChoice: "(C) decision",
            quizQuestion: "The board will announce its final -------.",
            answerScript: "Answer: (C)\\nA noun is needed.",
            questionAudio: "nil",
            choice: { A: "decide", B: "decisive", C: "decision", D: "decisively" }
        };
        for (const key in extra)
            q[key] = extra[key];
        return q;
    }

    Component {
        id: readingReview

        ReadingAnswer {
            anchors.fill: parent
        }
    }
    Component {
        id: listeningReview

        ListeningAnswer {
            anchors.fill: parent
        }
    }
    TestCase {
        name: "AnswerReview"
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
        // What a screen reader reads of a view (the choice rows read as their buttons).
        function shownTexts(item) {
            return findAll(item, i => i instanceof Text && i.visible && i.text !== "" && !i.Accessible.ignored)
                .map(i => i.text);
        }
        function choiceRows(item) {
            return findAll(item, i => i instanceof RadioButton && i.visible);
        }

        function init() {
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

        function test_readingReviewShowsWhatIsPresent_data() {
            return [
                { tag: "full question", extra: {}, choices: 4,
                  texts: ["Question 12", "The board will announce its final -------.", "คำตอบที่ถูกต้องคือ (C) decision",
                          "อธิบาย", "Answer: (C)\nA noun is needed."] },
                { tag: "no question text, a missing choice", extra: { quizQuestion: "nil",
                  choice: { A: "decide", B: "decisive", C: "decision" } }, choices: 3,
                  texts: ["Question 12", "คำตอบที่ถูกต้องคือ (C) decision", "อธิบาย", "Answer: (C)\nA noun is needed."] },
                { tag: "no title", extra: { title: undefined, quesionNumber: "Question 12", answerScript: undefined },
                  choices: 4, texts: ["Question 12", "The board will announce its final -------.",
                                      "คำตอบที่ถูกต้องคือ (C) decision", "อธิบาย"] }
            ];
        }
        function test_readingReviewShowsWhatIsPresent(data) {
            const review = createTemporaryObject(readingReview, window,
                                                 { question: question(data.extra), isSaved: false, fromSavedAnswers: false });
            const detail = findAll(review, i => i instanceof AnswerDetail)[0];
            const rows = choiceRows(detail);
            compare(rows.length, data.choices);
            compare(rows.map(r => r.text)[2], "C. decision");
            const shown = shownTexts(detail).filter(t => t !== "check_circle" && t !== "highlight_off");
            compare(shown, data.texts);
            compare(findAll(detail, i => i instanceof Text && i.text === "check_circle" && i.visible).length, 1);
            // No player in a Reading review.
            compare(findAll(review, i => i instanceof AnswerScriptPlayerView).length, 0);
        }

        function test_listeningReviewOfAThreeChoiceQuestion() {
            fakes.setStore({ testPart: TestPart.TestPart.listening, sectionName: "Listening" });
            const review = createTemporaryObject(listeningReview, window, {
                question: question({ quizQuestion: "Mark your answer on your answer sheet.",
                                     questionAudio: "http://127.0.0.1:9/q12.ogg" }),
                isSaved: true, fromSavedAnswers: false });
            compare(choiceRows(review).length, 3);
            compare(findAll(review, i => i instanceof AnswerScriptPlayerView && i.visible).length, 1);
            compare(findChild(review, "starButton").glyph, "star");
            const link = findChild(review, "vocabularyLink");
            compare(link.words, "Answer: (C)\\nA noun is neededdecidedecisivedecisiondecisively");
            verify(link.enabled);
        }

        function test_vocabularyLinkOpensTheWordsOfTheQuestion() {
            const stack = createTemporaryObject(stackComponent, window);
            const previous = Navigation.stack;
            Navigation.stack = stack;
            try {
                const review = createTemporaryObject(readingReview, window,
                                                     { question: question({}), isSaved: false, fromSavedAnswers: false });
                const opening = createTemporaryObject(spyComponent, window, { target: review, signalName: "wordsOpening" });
                const link = findChild(review, "vocabularyLink");
                compare(link.Accessible.role, Accessible.Link);
                link.accessiblePressAction();
                compare(opening.count, 1);
                tryVerify(() => !stack.busy && stack.depth === 2);
                compare(stack.currentItem.objectName, "vocabAnswerScreen");
                compare(stack.currentItem.text, ReviewText.vocabularyText(question({}), false));
                verify(stack.currentItem.text.indexOf("decisively") >= 0);
            } finally {
                Navigation.stack = previous;
            }
        }

        function test_pickShownOnlyForTheAttemptOnScreen_data() {
            return [
                { tag: "from the pages", fromSaved: false, checked: [false, true, false, false] },
                { tag: "from the saved answers", fromSaved: true, checked: [false, false, false, false] }
            ];
        }
        function test_pickShownOnlyForTheAttemptOnScreen(data) {
            TestAndQuizProvider.updateAnswerAndScore(1, 3, "Question 12");
            fakes.setStore({ testStatus: TestStatus.TestStatus.newTest }); // e.g. the saved answers opened at start
            const review = createTemporaryObject(readingReview, window,
                                                 { question: question({}), isSaved: data.fromSaved, fromSavedAnswers: data.fromSaved });
            const rows = choiceRows(review);
            compare(rows.map(r => r.Accessible.checked), data.checked);
            mouseClick(rows[0]); // taps never change the answer sheet in a review
            compare(TestAndQuizProvider.userAnswers, [{ title: "Question 12", choiceIndex: 2 }]);
            compare(findAll(review, i => i instanceof Text && i.text === "check_circle" && i.visible).length, 1);
        }

        // However the review closes (Escape, then the sheet closing behind it), a Listening programme that had
        // been started plays on once, whether or not the question has a clip of its own.
        function test_closingHandsTheProgrammeBack_data() {
            return [
                { tag: "Listening, no clip, programme started", listening: true, audio: "nil", started: true,
                  calls: ["play"] },
                { tag: "Listening, a clip, programme started", listening: true, audio: "http://127.0.0.1:9/q12.ogg",
                  started: true, calls: ["play"] },
                { tag: "Listening, no clip, programme not started", listening: true, audio: "nil", started: false,
                  calls: [] },
                { tag: "Reading, programme started", listening: false, audio: "nil", started: true, calls: [] }
            ];
        }
        function test_closingHandsTheProgrammeBack(data) {
            fakes.setProgramme(data.started);
            if (data.listening)
                fakes.setStore({ testPart: TestPart.TestPart.listening, sectionName: "Listening" });
            const review = createTemporaryObject(data.listening ? listeningReview : readingReview, window, {
                question: question({ questionAudio: data.audio }), isSaved: false, fromSavedAnswers: false });
            compare(findAll(review, i => i instanceof AnswerScriptPlayerView).length, data.audio === "nil" ? 0 : 1);
            review.forceActiveFocus();
            keyClick(Qt.Key_Escape);
            compare(fakes.programmeCalls(), data.calls);
            review.finish(); // the sheet finishing the review again as it closes
            compare(fakes.programmeCalls(), data.calls);
        }

        // The test pages open the review sheet from its address (the review stands above practice).
        function test_reviewButtonOpensTheSheet() {
            const bar = createTemporaryObject(reviewButton, window, { question: question({}) });
            findChild(bar, "reviewButton").accessiblePressAction();
            verify(bar.sheet !== null);
            compare(bar.sheet.objectName, "answerReviewSheet");
            tryVerify(() => bar.sheet.opened);
            bar.sheet.close();
            tryVerify(() => bar.sheet === null);
        }

        function test_escapeClosesTheReview() {
            const review = createTemporaryObject(readingReview, window,
                                                 { question: question({}), isSaved: false, fromSavedAnswers: false });
            const closing = createTemporaryObject(spyComponent, window, { target: review, signalName: "closeRequested" });
            review.forceActiveFocus();
            keyClick(Qt.Key_Escape);
            compare(closing.count, 1);
            findChild(review, "closeReviewButton").accessiblePressAction();
            compare(closing.count, 2);
        }

    }

    Component {
        id: reviewButton

        ReviewButton {
            width: 400
        }
    }
    Component {
        id: stackComponent

        StackView {
            anchors.fill: parent
            initialItem: Item {}
        }
    }
    Component {
        id: spyComponent

        SignalSpy {}
    }
}

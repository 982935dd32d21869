import QtQuick
import QtTest
import Kobalin

Item {
    id: root

    width: 1024
    height: 800

    Component {
        id: textView

        ShowText {}
    }

    Component {
        id: imageView

        ShowImage {}
    }

    Component {
        id: answerView

        ShowAnswerText {}
    }

    Component {
        id: hintView

        ShowNextQuestionText {}
    }

    function textChild(item) {
        for (let i = 0; i < item.children.length; ++i) {
            if (item.children[i] instanceof Text)
                return item.children[i];
        }
        return null;
    }

    TestCase {
        name: "Practice"
        when: windowShown

        function test_textNilShowsNothing_data() {
            return [
                { tag: "nil", content: "nil" },
                { tag: "no value", content: undefined },
                { tag: "null", content: null }
            ];
        }

        function test_textNilShowsNothing(data) {
            const view = createTemporaryObject(textView, root, { content: data.content, width: 600 });
            verify(view);
            compare(view.implicitHeight, 0);
            compare(view.implicitWidth, 0);
            verify(!textChild(view).visible);
        }

        function test_backslashNBreaksTheLine() {
            const view = createTemporaryObject(textView, root, { content: "first\\nsecond", width: 600 });
            const label = textChild(view);
            compare(label.text, "first\nsecond");
            compare(label.lineCount, 2);
            verify(view.implicitHeight > 0);
            const oneLine = createTemporaryObject(textView, root, { content: "first second", width: 600 });
            compare(textChild(oneLine).lineCount, 1);
            verify(view.implicitHeight > oneLine.implicitHeight);
        }

        function test_boldAndPlainStyles() {
            const bold = textChild(createTemporaryObject(textView, root, { content: "Q", bold: true }));
            compare(bold.font.weight, 700);
            compare(bold.font.pixelSize, 21);
            compare(bold.font.family, "Prompt");
            compare(bold.color, "#000000");
            const plain = textChild(createTemporaryObject(textView, root, { content: "Q", bold: false }));
            compare(plain.font.pixelSize, Theme.displayMedium.pixelSize);
            compare(plain.font.weight, Theme.displayMedium.weight);
            compare(plain.color, Theme.displayMediumColor);
        }

        function test_answerLine() {
            const view = createTemporaryObject(answerView, root, { answer: "(B) He is reading.", width: 600 });
            const label = textChild(view);
            compare(label.text, "คำตอบที่ถูกต้องคือ (B) He is reading.");
            compare(label.y, 15);
            compare(label.font.pixelSize, Theme.displayMedium.pixelSize);
        }

        function test_nextQuestionHint_data() {
            return [
                { tag: "Question 99", label: "Question 99", hint: true },
                { tag: "Question 1", label: "Question 1", hint: true },
                { tag: "Question 100", label: "Question 100", hint: false },
                { tag: "Question 10", label: "Question 10", hint: true }
            ];
        }

        function test_nextQuestionHint(data) {
            const view = createTemporaryObject(hintView, root, { label: data.label, width: 600 });
            const hint = textChild(view);
            compare(hint.visible, data.hint);
            compare(hint.text, "เลื่อนขวาเพื่อดูข้อถัดไป");
            if (data.hint) {
                compare(hint.y, 25);
                verify(view.implicitHeight > 25);
            } else {
                compare(view.implicitHeight, 25);
            }
        }

        function test_imageNilShowsNothing() {
            const view = createTemporaryObject(imageView, root, { url: "nil" });
            compare(view.implicitWidth, 0);
            compare(view.implicitHeight, 0);
        }

        function test_imageBoxIsAtMost400() {
            const view = createTemporaryObject(imageView, root, { url: "file:///nonexistent/kobalin-picture.png" });
            compare(view.implicitWidth, Math.min(view.Window.width - 50, 400));
            verify(view.implicitHeight <= 400);
        }

        function test_imageFailureText() {
            const view = createTemporaryObject(imageView, root, { url: "file:///nonexistent/kobalin-picture.png" });
            tryVerify(() => {
                const texts = [];
                const stack = [view];
                while (stack.length > 0) {
                    const item = stack.pop();
                    if (item instanceof Text && item.visible)
                        texts.push(item.text);
                    for (let i = 0; i < item.children.length; ++i)
                        stack.push(item.children[i]);
                }
                return texts.indexOf("Failed to load image") >= 0;
            }, 5000);
        }

        function cleanup() {
            TestAndQuizProvider.clearUserAnswer();
            fakes.setStore({
                testPart: TestPart.TestPart.notSelect,
                testStatus: TestStatus.TestStatus.newTest,
                actionType: ActionType.ActionType.notSelect
            });
        }

        function test_enumerationsByName() {
            compare(TestAndQuizProvider.testStatus, TestStatus.TestStatus.newTest);
            compare(TestAndQuizProvider.actionType, ActionType.ActionType.notSelect);
            compare(TestAndQuizProvider.onTimeStatus, UserOnTimeReading.UserOnTimeReading.notTimer);
            compare(TestAndQuizProvider.testPart, TestPart.TestPart.notSelect);
            fakes.setStore({ testStatus: TestStatus.TestStatus.onlySeeAnswer });
            compare(TestAndQuizProvider.testStatus, TestStatus.TestStatus.onlySeeAnswer);
            verify(TestAndQuizProvider.testStatus !== TestStatus.TestStatus.justFinished);
            fakes.setStore({ actionType: ActionType.ActionType.quizFromTest });
            compare(TestAndQuizProvider.actionType, ActionType.ActionType.quizFromTest);
            verify(TestAndQuizProvider.actionType !== ActionType.ActionType.normalQuiz);
        }

        function test_tapsAndScoreFromQml() {
            fakes.setStore({ testPart: TestPart.TestPart.listening });
            TestAndQuizProvider.updateAnswerAndScore(1, 2, "Question 2");
            TestAndQuizProvider.updateAnswerAndScore(0, 2, "Question 10");
            compare(TestAndQuizProvider.userAnswers.length, 2);
            compare(TestAndQuizProvider.userAnswers[0].title, "Question 10");
            compare(TestAndQuizProvider.userAnswers[1].choiceIndex, 2);
            compare(TestAndQuizProvider.calculateTotalCorrect(TestAndQuizProvider.userScores), 1);
            compare(TestAndQuizProvider.calculateScore(TestAndQuizProvider.userScores), "5");
            compare(TestAndQuizProvider.timeDurationToString(4500 * 1000), "01:15:00");
        }
    }
}

import QtQuick
import Kobalin

// The quizzes cut from a test as cards. Not done: "Quiz" over the quiz's title, to take or to read. Done:
// "Score " and the correct answers over the title, to read (without the learner's choices) or to delete.
QuizGrid {
    id: view

    // The cards as QuizActions.fetchQuizFromTest gives them.
    property var quizzes: []
    property bool done: false

    firstLineSize: 15
    cardInset: 8
    cards: quizzes.map(quiz => ({
        firstLine: view.done ? "Score " + quiz.correct : "Quiz",
        secondLine: quiz.title
    }))
    onActivated: index => {
        const quiz = view.quizzes[index];
        const cancel = { text: "ยกเลิก", onTriggered: dialog => dialog.close() };
        const read = { text: "ดูเฉลย", onTriggered: dialog => QuizDialogs.closeThen(dialog, () => view.read(quiz)) };
        if (view.done) {
            QuizDialogs.offer(view, [read, { text: "ลบบันทึก", onTriggered: dialog => {
                dialog.close();
                view.confirmDelete(quiz.title);
            } }, cancel]);
        } else {
            QuizDialogs.offer(view, [{ text: "ทำควิซ", onTriggered: dialog => {
                QuizActions.startQuizFromTest(quiz.title);
                QuizDialogs.closeThen(dialog, () => Navigation.push(runner, { input: quiz.input }));
            } }, read, cancel]);
        }
    }

    function read(quiz) {
        if (quiz.input === undefined) {
            Snack.show(view, "ไม่พบข้อสอบของควิซนี้");
            return;
        }
        QuizActions.readQuizAnswers();
        Navigation.push(runner, { input: quiz.input });
    }

    // After the confirmation the done screen and the not-done screen close, back to the test, and the record goes.
    function confirmDelete(title) {
        QuizDialogs.confirmDelete(view, () => {
            const stack = Navigation.stack;
            if (stack && stack.depth > 3)
                stack.pop(stack.get(stack.depth - 3));
            RecordAnswerProvider.deleteQuizFromTest(title);
        });
    }

    Component {
        id: runner

        QuizFromTestSection {}
    }
}

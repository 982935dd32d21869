import QtQuick
import Kobalin

// The finished quizzes as cards: the quiz's number and its correct answers. A card offers to delete the quiz's
// record (after a confirmation; the quiz then returns to the list) or to read its answers with the learner's
// recorded choices; a record without an attempt cannot be read.
QuizGrid {
    id: view

    readonly property var finished: QuizActions.finishedQuizCards

    cards: finished.map(card => ({ firstLine: "Quiz " + card.number, secondLine: "จำนวนข้อถูก " + card.correct }))
    onActivated: index => {
        const card = view.finished[index];
        const actions = [{ text: "ลบบันทึก", onTriggered: dialog => {
            dialog.close();
            view.confirmDelete(card.id);
        } }];
        if (card.reviewable)
            actions.push({ text: "ดูบันทึกคำตอบ", onTriggered: dialog => QuizDialogs.closeThen(dialog, () => view.review(card.id)) });
        actions.push({ text: "ยกเลิก", onTriggered: dialog => dialog.close() });
        QuizDialogs.offer(view, actions);
    }

    // The runner opens in place of this screen, so closing it returns to the quiz list.
    function review(id) {
        const quiz = QuizActions.reviewFinishedQuiz(id);
        if (quiz === undefined) {
            Snack.show(view, "ไม่พบข้อสอบของควิซนี้");
            return;
        }
        Navigation.back();
        Navigation.push(Qt.resolvedUrl("QuizSectionPage.qml"), { quiz: quiz });
    }

    function confirmDelete(id) {
        const context = view;
        QuizDialogs.confirmDelete(context, () => {
            Navigation.back();
            QuizActions.deleteFinishedQuizFor(id);
        });
    }
}

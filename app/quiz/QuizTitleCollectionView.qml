import QtQuick
import Kobalin

// The quizzes of a part as cards: "Quiz " and the number over the quiz's description. A tapped card asks whether
// to take the quiz or only read its answers, then opens the quiz.
QuizGrid {
    id: view

    // The quizzes as QuizCatalogue gives them.
    property var quizzes: []

    cards: quizzes.map(quiz => ({ firstLine: "Quiz " + quiz.quizNumber, secondLine: quiz.testSection }))
    onActivated: index => {
        const quiz = view.quizzes[index];
        QuizDialogs.offer(view, [
            { text: "ทำควิซ", onTriggered: dialog => {
                QuizActions.takeQuiz();
                QuizDialogs.closeThen(dialog, () => Navigation.push(quizPage, { quiz: quiz }));
            } },
            { text: "ดูเฉลย", onTriggered: dialog => {
                QuizActions.readQuizAnswers();
                QuizDialogs.closeThen(dialog, () => Navigation.push(quizPage, { quiz: quiz }));
            } },
            { text: "ยกเลิก", onTriggered: dialog => dialog.close() }
        ]);
    }

    Component {
        id: quizPage

        QuizSectionPage {}
    }
}

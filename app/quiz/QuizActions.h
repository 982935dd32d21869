// What the quiz screens set up on the prepared attempt (TestAndQuizProvider::prepareAttempt) before the quiz screen
// starts its own from it, and ask of the services: choosing a part, taking a quiz or reading its answers,
// reviewing and deleting a finished quiz, and taking a test as a series of quizzes. QML calls these operations;
// the attempt's fields stay read-only to it.
#pragma once

#include "content/QuizTopSectionDataAndQuestionDetailsModel.h"
#include "content/TestPart.h"
#include "core/ServerVariable.h"

#include <QCoroQmlTask>
#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace kobalin {

class PreferenceStore;
class QuizCatalogue;
class QuizFromTest;
class RecordAnswerProvider;
class TestAndQuizProvider;

class QuizActions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    // The store's finished quizzes as cards: [{"id", "number", "correct", "reviewable"}], in the server's order.
    Q_PROPERTY(QVariantList finishedQuizCards READ finishedQuizCards NOTIFY finishedQuizCardsChanged)

public:
    QuizActions(PreferenceStore* preferences, TestAndQuizProvider* store, QuizCatalogue* catalogue,
                QuizFromTest* quizFromTest, RecordAnswerProvider* records,
                ServerVariable server = ServerVariable::fromSettings(), QObject* parent = nullptr);
    static QuizActions* create(QQmlEngine* engine, QJSEngine*);

    // The section of a quiz part: Listening for "Part 1" to "Part 4", Reading otherwise.
    static TestPart partSection(const QString& partTitle);

    // The part list is shown: the attempts started from it are part quizzes.
    Q_INVOKABLE void showQuizParts();
    // A part card is tapped: the part becomes the section shown on the question pages.
    Q_INVOKABLE void choosePart(const QString& partTitle);
    // A part's quiz list opens: its quizzes and finished quizzes are the ones fetched.
    Q_INVOKABLE void openPartList(const QString& partTitle);

    // A new attempt: empty answer sheet, no clock.
    Q_INVOKABLE void takeQuiz();
    // The answers of a quiz are read: nothing is chosen or submitted.
    Q_INVOKABLE void readQuizAnswers();
    // The content of a part quiz for the runner, fetched for the store's section (which also stores the quiz's
    // identifier under "testId"): {"sections", "secondsAllowed", "links"}; "sections" is empty when nothing came.
    // The request ends when `owner` (the waiting view) goes.
    Q_INVOKABLE QCoro::QmlTask fetchPartQuiz(const QString& quizLink, QObject* owner = nullptr);

    QVariantList finishedQuizCards() const;
    // Reading the answers of the finished quiz `id` with the learner's recorded choices: the quiz to open (as the
    // quiz list gives it), or undefined when the catalogue has no such quiz or the record holds no attempt (the
    // store is then left as it was).
    Q_INVOKABLE QVariant reviewFinishedQuiz(const QString& id);
    // Deletes the records of the finished quiz `id` in the store's part; once the service answered, the quiz list
    // reloads itself. Completes with "success" or "fail".
    QCoro::Task<QString> deleteFinishedQuiz(QString id);
    Q_INVOKABLE QCoro::QmlTask deleteFinishedQuizFor(const QString& id);

    // The test's method dialog chose to take it as quizzes: a new visit, the test is downloaded afresh.
    Q_INVOKABLE void takeTestAsQuizzes();
    // A quiz cut from the test is taken: a new attempt saved under `quizTitle`.
    Q_INVOKABLE void startQuizFromTest(const QString& quizTitle);
    // The cards of a quiz-from-test grid, for the store's section: {"failure": text} when the test cannot be cut
    // into quizzes, else {"cards": [...]}. Not done: one card per section not taken, {"title", "input"}. Done: one
    // card per record of the test, {"title" (the record's id), "correct", "input"}, "input" undefined when none of
    // the done sections carries the record's title. "input" is what the runner is given. The test's request ends
    // when `owner` (the waiting view) goes.
    Q_INVOKABLE QCoro::QmlTask fetchQuizFromTest(const QString& detailsLink, bool done, QObject* owner = nullptr);
    // The cards of a grid as fetchQuizFromTest gives them, cut again from the test already held (after
    // QuizFromTest.takenChanged): nothing is asked of the service.
    Q_INVOKABLE QVariantMap heldQuizFromTestCards(bool done) const;

signals:
    void finishedQuizCardsChanged();

private:
    // {"cards": [...]} of `sections` with the record store's quiz-from-test records.
    QVariantMap cardsOf(const QList<QuizTopSectionDataAndQuestionDetailsModel>& sections, bool done) const;

    PreferenceStore* m_preferences;
    TestAndQuizProvider* m_store;
    QuizCatalogue* m_catalogue;
    QuizFromTest* m_quizFromTest;
    QPointer<RecordAnswerProvider> m_records;
    ServerVariable m_server;
};

} // namespace kobalin

// Quizzes against the reference service: a part's list loses the quizzes taken and saved through the test bars'
// submission and gets a quiz back when its record is deleted; a Listening test cut into quizzes loses the quiz
// taken from its not-done grid and shows it, with its score, in the done grid.
#include "FakePlugins.h"
#include "KobalinSettings.h"
#include "LogCapture.h"
#include "ReferenceServiceProcess.h"
#include "practice/AttemptSubmission.h"
#include "practice/TestAndQuizProvider.h"
#include "quiz/GetQuiz.h"
#include "quiz/QuizActions.h"
#include "quiz/QuizCatalogue.h"
#include "quiz/QuizFromTest.h"
#include "quiz/QuizRules.h"
#include "records/RecordAnswerProvider.h"
#include "session/PreferenceKeys.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace kobalin;

namespace {

// The stores and operations of one learner, signed in on the service.
struct Learner {
    // Members are constructed in declaration order, so each one receives pointers only to members
    // declared above it; reordering the fields would hand over pointers to objects not yet
    // constructed.
    Learner(const QString& userId, const test::ReferenceServiceProcess& service, const ServerVariable& server)
        : records(&preferences, server), quizFromTest(&preferences, &records, server),
          catalogue(&preferences, &store, server),
          actions(&preferences, &store, &catalogue, &quizFromTest, &records, server), submission(&preferences, server),
          m_server(server) {
        // The preferences are filled once everything is constructed but before any request is
        // made, so every request sees the signed-in user.
        preferences.values = {{prefkey::userId, userId}, {prefkey::userSession, service.signIn(userId)}};
        catalogue.followSaves(&submission);
        // Both objects follow the submission's saves: after a save, the catalogue reloads its list
        // and quizFromTest fetches the records again.
        quizFromTest.followSaves(&submission);
    }

    // Answers every question of `sections` in `attempt`, the first one right and the others wrong.
    static void answer(Attempt& attempt, const QList<quizrules::Section>& sections) {
        bool first = true;
        for (const quizrules::Section& section : sections) {
            for (const Questions& question : section.quizDetails) {
                const int correct = question.correctChoiceIndex.toInt();
                // correct − 1 is the right choice and correct % 4 never equals correct − 1
                // (correct 3 gives 2 against 3), so each quiz records exactly one correct answer,
                // as the cards checked later expect.
                attempt.updateAnswerAndScore(first ? correct - 1 : correct % 4, question.correctChoiceIndex,
                                             question.title.toString());
                first = false;
            }
        }
    }

    QList<quizrules::Section> load(const TitlePageDataModel& quiz) {
        GetQuiz request(&preferences, m_server);
        // Every call builds a new request, for the part currently held by the store.
        return QCoro::waitFor(request.getQuiz(quiz.quizLink, store.testPart()));
    }

    test::FakePreferences preferences;
    TestAndQuizProvider store;
    RecordAnswerProvider records;
    QuizFromTest quizFromTest;
    QuizCatalogue catalogue;
    QuizActions actions;
    AttemptSubmission submission;

private:
    ServerVariable m_server;
};

QList<qint64> numbersOf(const QList<TitlePageDataModel>& quizzes) {
    QList<qint64> numbers;
    for (const TitlePageDataModel& quiz : quizzes)
        numbers << quiz.quizNumber.value_or(-1);
    return numbers;
}

QStringList titlesOf(const QVariantList& cards) {
    QStringList titles;
    for (const QVariant& card : cards)
        titles << card.toMap().value("title").toString();
    return titles;
}

} // namespace

class QuizServiceTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void partQuizzesLeaveAndReturn_data();
    void partQuizzesLeaveAndReturn();
    void listeningTestTakenAsQuizzes();

private:
    QTemporaryDir m_cache;
    test::ReferenceServiceProcess m_service;
    ServerVariable m_server;
};

void QuizServiceTest::initTestCase() {
    QVERIFY(m_service.start({}, m_cache.path()));
    m_server.mainBaseUrl = m_service.baseUrl();
}

void QuizServiceTest::partQuizzesLeaveAndReturn_data() {
    QTest::addColumn<QString>("part");
    QTest::addColumn<bool>("listeningBar");
    QTest::addColumn<QString>("userOnTime");
    // Part 5 runs on the Reading bar and records "notTimer". Part 2 runs on the Listening bar with
    // audio and records an empty userOnTime.
    QTest::newRow("Part 5 against its clock") << "Part 5" << false << "UserOnTimeReading.notTimer";
    QTest::newRow("Part 2 with its audio") << "Part 2" << true << "";
}

void QuizServiceTest::partQuizzesLeaveAndReturn() {
    QFETCH(QString, part);
    QFETCH(bool, listeningBar);
    QFETCH(QString, userOnTime);
    // The last character of the part gives each row its own user ("learner-quiz-5",
    // "learner-quiz-2"), so each row starts without records.
    Learner learner("learner-quiz-" + part.right(1), m_service, m_server);
    learner.actions.showQuizParts();
    learner.actions.choosePart(part);
    learner.actions.openPartList(part);
    // Opening the part's list decides which bar the store uses.
    QCOMPARE(learner.store.testPart(), listeningBar ? TestPart::listening : TestPart::reading);

    const QList<TitlePageDataModel> quizzes = QCoro::waitFor(learner.catalogue.getQuizData());
    // A fresh user sees all three quizzes of the part.
    QCOMPARE(numbersOf(quizzes), (QList<qint64>{1, 2, 3}));
    QCOMPARE(learner.store.quizTitles().size(), 3);
    QVERIFY(learner.store.finishedQuizzes().isEmpty());

    // Quizzes 1 and 3 are taken, so only quiz 2 should remain.
    for (const TitlePageDataModel& quiz : {quizzes.at(0), quizzes.at(2)}) {
        learner.actions.takeQuiz();
        const QList<quizrules::Section> sections = learner.load(quiz);
        QVERIFY(!sections.isEmpty());
        // Loading a quiz stores its contest id as the test id.
        QCOMPARE(learner.preferences.values.value(prefkey::testId), quiz.quizContestID);
        const QVariantMap input = quizrules::runnerInput(sections, quizrules::partQuizClips(sections));
        // The quiz allows 40 seconds for each question of its first section.
        QCOMPARE(input.value("secondsAllowed").toInt(), 40 * sections.first().quizDetails.size());
        if (listeningBar)
            QVERIFY(input.value("links").toStringList().first().startsWith("http://"));
        QObject screen;
        Attempt* attempt = learner.store.startAttempt(&screen); // the quiz screen's own attempt
        Learner::answer(*attempt, sections);
        // The attempt is finished before it is saved.
        learner.submission.finish(attempt);
        const qsizetype before = learner.catalogue.quizzes().size();
        QCOMPARE(QCoro::waitFor(learner.submission.save(*attempt, listeningBar)), QString("success"));
        // The saved quiz leaves the catalogue's list, which reloads itself.
        QTRY_COMPARE(learner.catalogue.quizzes().size(), before - 1);
        // The store's full title list keeps all three quizzes; only the catalogue's list of
        // quizzes still to take shrinks.
        QCOMPARE(learner.store.quizTitles().size(), 3);
    }
    QCOMPARE(learner.store.finishedQuizzes().size(), 2);
    QCOMPARE(numbersOf(QCoro::waitFor(learner.catalogue.getQuizData())), QList<qint64>{2});

    QStringList numbers;
    for (const QVariant& card : learner.actions.finishedQuizCards()) {
        numbers << card.toMap().value("number").toString();
        QCOMPARE(card.toMap().value("correct").toInt(), 1);
    }
    // The order of the finished cards is not fixed, so the numbers are sorted before comparing.
    numbers.sort();
    QCOMPARE(numbers, (QStringList{"1", "3"}));
    for (const FinishQuizModel& record : learner.store.finishedQuizzes())
        QCOMPARE(record.data.timestamp.first().timeUse.userOnTime, std::optional(userOnTime));

    // Reading a finished quiz again shows the recorded choices.
    const QJsonArray recorded = learner.store.finishedQuizzes().first().data.timestamp.first().lisofanswer;
    // Reviewing loads the record's answers into the store and switches it to answer-viewing
    // status.
    const QVariant review = learner.actions.reviewFinishedQuiz(learner.store.finishedQuizzes().first().id);
    QVERIFY(review.isValid());
    QCOMPARE(learner.store.userAnswers(), recorded);
    QCOMPARE(learner.store.testStatus(), TestStatus::onlySeeAnswer);

    // Deleting the first quiz's record brings it back to the list.
    QCOMPARE(QCoro::waitFor(learner.actions.deleteFinishedQuiz(quizzes.at(0).quizContestID)), QString("success"));
    // The finished list reloads asynchronously after the delete.
    QTRY_COMPARE(learner.store.finishedQuizzes().size(), 1);
    // Quiz 1 is available again next to quiz 2, and quiz 3 stays taken.
    QCOMPARE(numbersOf(QCoro::waitFor(learner.catalogue.getQuizData())), (QList<qint64>{1, 2}));
}

void QuizServiceTest::listeningTestTakenAsQuizzes() {
    Learner learner("learner-quiz-from-test", m_service, m_server);
    ActualTestTitleDataModel test;
    test.detailsLink = QString::fromUtf8(settings::legacyContentBaseUrl) + "/addNewListeningRealTest/LC-Test-01";
    learner.store.setSelectedTest({test});
    learner.store.chooseSection("Listening");
    // The test has to be selected and its section chosen before it can be taken as quizzes.
    learner.actions.takeTestAsQuizzes();

    const QuizFromTestResult fresh =
        QCoro::waitFor(learner.quizFromTest.getTestFromQuizData(test.detailsLink, false, TestPart::listening));
    QVERIFY2(fresh.ok(), qPrintable(fresh.failure));
    const QVariantList cards = quizrules::quizFromTestCards(fresh.sections, {}, false);
    const QStringList titles = titlesOf(cards);
    // One card for each of the 27 pages of LC-Test-01; the first page covers questions 1 to 6 and
    // has one link per question.
    QCOMPARE(titles.size(), 27);
    QCOMPARE(titles.first(), QString("Question 1 - Question 6"));
    QCOMPARE(cards.first().toMap().value("input").toMap().value("links").toStringList().size(), 6);
    // Questions 32 to 34 form the fifth page, after 6 + 8 + 7 + 10 = 31 questions, and share a
    // single link.
    const qsizetype taken = titles.indexOf("Question 32 - Question 34");
    QVERIFY(taken > 0);
    const QVariantMap input = cards.at(taken).toMap().value("input").toMap();
    QCOMPARE(input.value("links").toStringList().size(), 1);

    learner.actions.startQuizFromTest(titles.at(taken));
    QObject screen;
    Attempt* attempt = learner.store.startAttempt(&screen); // the quiz screen's own attempt
    // Only the taken page's questions are answered.
    Learner::answer(*attempt, {fresh.sections.at(taken)});
    learner.submission.finish(attempt);
    QSignalSpy takenChanged(&learner.quizFromTest, &QuizFromTest::takenChanged);
    QCOMPARE(QCoro::waitFor(learner.submission.save(*attempt, true)), QString("success"));
    QTRY_COMPARE(takenChanged.size(), 1); // the records were fetched again, the held test is cut anew
    QCOMPARE(learner.records.quizFromTestRecords().size(), 1);
    QStringList expected = titles;
    expected.removeAt(taken);
    // The held test, cut again, lacks exactly the taken card.
    QCOMPARE(titlesOf(quizrules::quizFromTestCards(learner.quizFromTest.heldSections(false), {}, false)), expected);

    const QuizFromTestResult notDone =
        QCoro::waitFor(learner.quizFromTest.getTestFromQuizData(test.detailsLink, false, TestPart::listening));
    // Fetching the not-done grid anew gives the same cards as the held test.
    QCOMPARE(titlesOf(quizrules::quizFromTestCards(notDone.sections, {}, false)), expected);

    const QuizFromTestResult done =
        QCoro::waitFor(learner.quizFromTest.getTestFromQuizData(test.detailsLink, true, TestPart::listening));
    // The done grid is built from the records, so it holds only the taken quiz, with its single
    // correct answer.
    const QVariantList doneCards =
        quizrules::quizFromTestCards(done.sections, learner.records.quizFromTestRecords(), true);
    QCOMPARE(doneCards.size(), 1);
    QCOMPARE(doneCards.first().toMap().value("title").toString(), QString("Question 32 - Question 34"));
    QCOMPARE(doneCards.first().toMap().value("correct").toInt(), 1);
    QVERIFY(doneCards.first().toMap().contains("input"));
}

// These tests need no window.
QTEST_GUILESS_MAIN(QuizServiceTest)
#include "QuizServiceTest.moc"

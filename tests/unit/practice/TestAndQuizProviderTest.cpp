// The front of the attempts: what it reads and announces of the current attempt, what the openers set up on the
// prepared attempt, and that an attempt a screen started is written by no one else.
#include "practice/TestAndQuizProvider.h"
#include "FakePlugins.h"
#include "LogCapture.h"
#include "RawHttpServer.h"
#include "SheetLists.h"
#include "practice/AttemptSubmission.h"
#include "practice/TestActions.h"
#include "quiz/QuizActions.h"
#include "session/PreferenceKeys.h"

#include <QJSEngine>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace kobalin;
using namespace Qt::StringLiterals;

using test::array;
using test::scores;

// Registering TestPart lets it serve as a QTest data column through addColumn<TestPart> and
// QFETCH.
Q_DECLARE_METATYPE(kobalin::TestPart)

class TestAndQuizProviderTest : public QObject {
    Q_OBJECT
private slots:
    void startsEmpty();
    void aStartedAttemptTakesThePreparedSetup();
    void theFrontFollowsTheCurrentAttempt();
    void aQuizOverATestsScoreLeavesTheTestAlone();
    void chooseSection_data();
    void chooseSection();
    void qmlChangesOnlyThroughOperations();
    void recordReviewFillsOneList_data();
    void recordReviewFillsOneList();
    void savedAnswerPart_data();
    void savedAnswerPart();
    void savedAnswerDisplayTitle_data();
    void savedAnswerDisplayTitle();
};

// A new provider reports the defaults of the attempt it starts with: an empty sheet, nothing
// selected, a new test, no timer and no player.
void TestAndQuizProviderTest::startsEmpty() {
    TestAndQuizProvider store;
    QVERIFY(store.userAnswers().isEmpty());
    QVERIFY(store.userScores().isEmpty());
    QCOMPARE(store.actionType(), ActionType::notSelect);
    QVERIFY(!store.readingTimer());
    QCOMPARE(store.onTimeStatus(), UserOnTimeReading::notTimer);
    QCOMPARE(store.secondsLeftText(), QString());
    QCOMPARE(store.timeUse(), QString());
    QCOMPARE(store.expectedTime(), QString());
    QCOMPARE(store.selectedQuizPart(), QString());
    QCOMPARE(store.testPart(), TestPart::notSelect);
    QCOMPARE(store.testStatus(), TestStatus::newTest);
    QVERIFY(!store.mainSoundPlayer());
    QVERIFY(!store.mainSoundStarted());
    QCOMPARE(store.audioPosition(), 0);
    QVERIFY(store.selectedTest().isEmpty());
    QCOMPARE(store.quizFromTestId(), QString());
    QCOMPARE(store.sectionName(), QString());
    QCOMPARE(store.currentPage(), 0);
    QVERIFY(!store.isResuming());
}

void TestAndQuizProviderTest::aStartedAttemptTakesThePreparedSetup() {
    TestAndQuizProvider store;
    test::LogCapture log;
    // prepareAttempt() returns the attempt that the openers set up; every setter is used here so
    // that the copy made by startAttempt can be checked field by field.
    Attempt* prepared = store.prepareAttempt();
    prepared->setActionType(ActionType::normalQuiz);
    prepared->setTestPart(TestPart::listening);
    prepared->setSectionName(u"Part 2"_s);
    prepared->setSelectedQuizPart(u"Part 2"_s);
    prepared->setQuizFromTestId(u"Question 1 - Question 3"_s);
    prepared->setTestStatus(TestStatus::onlySeeAnswer);
    prepared->setIsResuming(true);
    prepared->setOnTimeStatus(UserOnTimeReading::yes);
    prepared->setSecondsLeftText(u"12"_s);
    prepared->setTimeUse(u"00:00:12"_s);
    prepared->setExpectedTime(u"00:00:40"_s);
    prepared->updateAnswerAndScore(1, 2, u"Question 1"_s);
    // What belonged to the screen that ran the prepared attempt stays behind.
    QTimer clock;
    // The timer, audio position and page belong to the screen that ran the prepared attempt, so a
    // started attempt must not inherit them.
    prepared->setReadingTimer(&clock);
    prepared->setAudioPosition(4321);
    prepared->setCurrentPage(3);

    QObject screen;
    QSignalSpy current(&store, &TestAndQuizProvider::attemptChanged);
    // startAttempt builds a new Attempt with the screen as its QObject parent, copies the prepared
    // setup into it, makes it current and emits attemptChanged exactly once.
    Attempt* started = store.startAttempt(&screen);
    QCOMPARE(started->parent(), &screen); // the screen owns it
    QVERIFY(started != prepared);
    QCOMPARE(store.attempt(), started);
    QCOMPARE(current.size(), 1);
    QCOMPARE(started->actionType(), ActionType::normalQuiz);
    QCOMPARE(started->testPart(), TestPart::listening);
    QCOMPARE(started->sectionName(), u"Part 2"_s);
    QCOMPARE(started->selectedQuizPart(), u"Part 2"_s);
    QCOMPARE(started->quizFromTestId(), u"Question 1 - Question 3"_s);
    QCOMPARE(started->testStatus(), TestStatus::onlySeeAnswer);
    QVERIFY(started->isResuming());
    QCOMPARE(started->onTimeStatus(), UserOnTimeReading::yes);
    QCOMPARE(started->secondsLeftText(), u"12"_s);
    QCOMPARE(started->timeUse(), u"00:00:12"_s);
    QCOMPARE(started->expectedTime(), u"00:00:40"_s);
    // The answer and score lists written by updateAnswerAndScore on the prepared attempt are
    // carried over unchanged.
    QCOMPARE(started->userAnswers(), prepared->userAnswers());
    QCOMPARE(started->userScores(), prepared->userScores());
    // The fields tied to a screen start fresh on the new attempt: no timer, audio position 0 and
    // page 0.
    QVERIFY(!started->readingTimer());
    QCOMPARE(started->audioPosition(), 0);
    QCOMPARE(started->currentPage(), 0);
}

void TestAndQuizProviderTest::theFrontFollowsTheCurrentAttempt() {
    TestAndQuizProvider store;
    test::LogCapture log;
    auto screen = std::make_unique<QObject>();
    Attempt* running = store.startAttempt(screen.get());
    QSignalSpy answers(&store, &TestAndQuizProvider::userAnswersChanged);
    QSignalSpy announced(&store, &TestAndQuizProvider::changed);
    QSignalSpy current(&store, &TestAndQuizProvider::attemptChanged);
    // The attempt's own notifyListeners is passed on by the store as one userAnswersChanged and
    // one changed, and the store then reads the running attempt's answers.
    running->updateAnswerAndScore(0, 1, u"Question 1"_s);
    running->notifyListeners();
    QCOMPARE(answers.size(), 1);
    QCOMPARE(announced.size(), 1);
    QCOMPARE(store.userAnswers(), running->userAnswers());
    // Writing the page through the store reaches the current attempt, because the pager's page is
    // kept on the attempt and not on the store.
    store.setCurrentPage(2); // the pager's page is the running attempt's
    QCOMPARE(running->currentPage(), 2);

    // An opener prepares the next attempt: the front reads that one, and the running one no longer reaches it.
    store.reviewRecordScores(scores(1, 1));
    // An opener such as reviewRecordScores moves the store back to the prepared attempt and emits
    // attemptChanged once, even though no screen was started.
    QCOMPARE(current.size(), 1);
    QVERIFY(store.attempt() != running);
    QCOMPARE(store.userScores(), scores(1, 1));
    answers.clear();
    announced.clear();
    // Once the running attempt is no longer current, its signals are not passed on, and the store
    // shows the prepared attempt's empty answers.
    running->updateAnswerAndScore(1, 1, u"Question 2"_s);
    running->notifyListeners();
    QCOMPARE(answers.size(), 0);
    QCOMPARE(announced.size(), 0);
    QVERIFY(store.userAnswers().isEmpty());

    // A screen that goes takes its attempt along; the front falls back to the prepared one and says so.
    auto next = std::make_unique<QObject>();
    Attempt* reviewed = store.startAttempt(next.get());
    QCOMPARE(store.attempt(), reviewed);
    current.clear();
    answers.clear();
    // Deleting the screen deletes the attempt it owns; the store then falls back to the prepared
    // attempt and emits attemptChanged and userAnswersChanged. That attempt still has the scores
    // and the onlySeeAnswer status set by reviewRecordScores.
    next.reset();
    QCOMPARE(current.size(), 1);
    QCOMPARE(answers.size(), 1);
    QCOMPARE(store.userScores(), scores(1, 1));
    QCOMPARE(store.testStatus(), TestStatus::onlySeeAnswer);
}

// A part quiz opened and answered while a submitted test's score screen is still on the stack: the test's
// attempt keeps its sheet, kind, section and status, and sending it sends the test.
void TestAndQuizProviderTest::aQuizOverATestsScoreLeavesTheTestAlone() {
    // The local HTTP server records each request, and the preferences supply the user id and test
    // id that go into the saved body.
    test::RawHttpServer raw;
    test::FakePreferences preferences;
    preferences.values = {{prefkey::userId, "u-1"}, {prefkey::testId, "RC-Test-01"}};
    test::LogCapture log;
    TestAndQuizProvider store;
    TestActions actions(&store);
    // QuizActions is built with three null collaborators; this flow only needs the preferences and
    // the store.
    QuizActions quiz(&preferences, &store, nullptr, nullptr, nullptr);
    AttemptSubmission submission(&preferences, ServerVariable{raw.url().toString(QUrl::StripTrailingSlash)});

    // Choosing Reading and then startFullTest(false) prepares a Reading test, which the test
    // screen then starts as its own attempt.
    store.chooseSection(u"Reading"_s);
    actions.startFullTest(false);
    QObject testScreen;
    Attempt* test = store.startAttempt(&testScreen);
    test->updateAnswerAndScore(0, 1, u"Question 1"_s);
    // finish() marks the test justFinished and gives it a section score; the score is kept here to
    // show that the quiz does not change it.
    submission.finish(test);
    const QString score = test->sectionScore();

    quiz.showQuizParts();
    // This quiz flow prepares a Part 2 quiz, which the store reports as listening once it starts
    // over the test.
    quiz.openPartList(u"Part 2"_s);
    quiz.choosePart(u"Part 2"_s);
    quiz.takeQuiz();
    QObject quizScreen;
    Attempt* partQuiz = store.startAttempt(&quizScreen);
    // The first argument is a zero-based choice: 3 is stored as choiceIndex 4, as the check on
    // partQuiz's answers below shows.
    partQuiz->updateAnswerAndScore(3, 1, u"Question 7"_s);
    QCOMPARE(store.attempt(), partQuiz);
    QCOMPARE(store.testPart(), TestPart::listening);

    QCOMPARE(test->testStatus(), TestStatus::justFinished);
    QCOMPARE(test->actionType(), ActionType::test);
    QCOMPARE(test->testPart(), TestPart::reading);
    QCOMPARE(test->userAnswers(), array(R"([{"title":"Question 1","choiceIndex":1}])"));
    QCOMPARE(test->sectionScore(), score);
    QCOMPARE(partQuiz->userAnswers(), array(R"([{"title":"Question 7","choiceIndex":4}])"));

    // Saving the test sends only the test's own sheet and its Reading part. The timeUse object
    // holds notTimer and empty times because no clock ran for this attempt.
    QCOMPARE(QCoro::waitFor(submission.save(*test, false)), u"success"_s);
    QCOMPARE(raw.requests.first().body,
             QByteArray(R"({"request":{"testid":"RC-Test-01","id":"u-1","answer":[{"title":"Question 1",)"
                        R"("choiceIndex":1}],"score":[{"title":"Question 1","score":1}],"part":"Reading",)"
                        R"("timeUse":{"userOnTime":"UserOnTimeReading.notTimer","timeUse":"","expectedTime":""}}})"));
}

void TestAndQuizProviderTest::chooseSection_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<TestPart>("part");
    QTest::addColumn<QString>("sectionName");
    QTest::newRow("Reading") << u"Reading"_s << TestPart::reading << u"Reading"_s;
    QTest::newRow("Listening") << u"Listening"_s << TestPart::listening << u"Listening"_s;
    // Matching is case-sensitive: "reading" is not recognised, so the listening part and the "Part
    // 2" section set below are left as they were.
    QTest::newRow("another name keeps the earlier choice") << u"reading"_s << TestPart::listening << u"Part 2"_s;
}

void TestAndQuizProviderTest::chooseSection() {
    QFETCH(QString, name);
    QFETCH(TestPart, part);
    QFETCH(QString, sectionName);
    TestAndQuizProvider store;
    // Before any screen starts an attempt, store.attempt() is the prepared attempt, so these
    // setters change what chooseSection works on.
    store.attempt()->setTestPart(TestPart::listening);
    store.attempt()->setSectionName(u"Part 2"_s);
    store.chooseSection(name);
    QCOMPARE(store.testPart(), part);
    QCOMPARE(store.sectionName(), sectionName);
}

void TestAndQuizProviderTest::qmlChangesOnlyThroughOperations() {
    QJSEngine engine;
    // The engine is the store's parent and deletes it; newQObject exposes the store to scripts as
    // the global "store".
    auto* store = new TestAndQuizProvider(&engine);
    engine.globalObject().setProperty(u"store"_s, engine.newQObject(store));
    for (const QString& field : {u"testStatus"_s, u"actionType"_s, u"userAnswers"_s, u"expectedTime"_s,
                                 u"sectionName"_s, u"testPart"_s, u"selectedTest"_s, u"cachedTest"_s})
        QVERIFY2(engine.evaluate(u"'use strict'; store.%1 = store.%1;"_s.arg(field)).isError(), qPrintable(field));
    // currentPage is the one writable property, and a script write reaches the store's attempt.
    QVERIFY(!engine.evaluate(u"'use strict'; store.currentPage = 3;"_s).isError()); // the pager's own page
    QCOMPARE(store->currentPage(), 3);
}

void TestAndQuizProviderTest::recordReviewFillsOneList_data() {
    QTest::addColumn<bool>("answers"); // the records dialog's "ดูบันทึกคำตอบ", else its "ดูคะแนนแต่ละพาร์ท"
    QTest::newRow("answers on the pages") << true;
    QTest::newRow("per-part scores") << false;
}

void TestAndQuizProviderTest::recordReviewFillsOneList() {
    QFETCH(bool, answers);
    TestAndQuizProvider store;
    // The store forwards updateAnswerAndScore to its current attempt, so the prepared attempt
    // starts with an answer that the review must clear.
    store.updateAnswerAndScore(0, 1, u"Question 1"_s); // the attempt before
    store.attempt()->setIsResuming(true);
    store.attempt()->setTestStatus(TestStatus::newTest);
    const QJsonArray recordAnswers = array(R"([{"title":"Question 1","choiceIndex":3},{"title":"Question 2",)"
                                           R"("choiceIndex":1}])");
    const QJsonArray recordScores = scores(1, 2);
    // Each review call fills one list and empties the other, so the earlier Question 1 answer does
    // not remain in either case.
    if (answers)
        store.reviewRecordAnswers(recordAnswers);
    else
        store.reviewRecordScores(recordScores);
    // Both review paths set the status to onlySeeAnswer, which replaces the newTest status set
    // above.
    QCOMPARE(store.testStatus(), TestStatus::onlySeeAnswer);
    QCOMPARE(store.userAnswers(), answers ? recordAnswers : QJsonArray());
    QCOMPARE(store.userScores(), answers ? QJsonArray() : recordScores);
    QCOMPARE(store.isResuming(), !answers); // reading the answers on the pages never resumes
}

void TestAndQuizProviderTest::savedAnswerPart_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<TestPart>("part");
    QTest::addColumn<QString>("sectionName");
    QTest::newRow("Listening") << u"Listening"_s << TestPart::listening << u"Listening"_s;
    // The rows test the ends of each range: Part 1 and Part 4 map to listening, Part 5 and Part 7
    // map to reading, and each keeps its name as the section.
    QTest::newRow("Part 1") << u"Part 1"_s << TestPart::listening << u"Part 1"_s;
    QTest::newRow("Part 4") << u"Part 4"_s << TestPart::listening << u"Part 4"_s;
    QTest::newRow("Part 5") << u"Part 5"_s << TestPart::reading << u"Part 5"_s;
    QTest::newRow("Part 7") << u"Part 7"_s << TestPart::reading << u"Part 7"_s;
    QTest::newRow("Reading") << u"Reading"_s << TestPart::reading << u"Reading"_s;
    // A name that is not recognised clears the choice: the part becomes notSelect and the section
    // name becomes empty.
    QTest::newRow("unknown name") << u"Part 8"_s << TestPart::notSelect << u""_s;
}

void TestAndQuizProviderTest::savedAnswerPart() {
    QFETCH(QString, name);
    QFETCH(TestPart, part);
    QFETCH(QString, sectionName);
    TestAndQuizProvider store;
    store.chooseSavedAnswerPart(name);
    QCOMPARE(store.testPart(), part);
    QCOMPARE(store.sectionName(), sectionName);
}

void TestAndQuizProviderTest::savedAnswerDisplayTitle_data() {
    QTest::addColumn<bool>("quizzes");
    QTest::addColumn<bool>("testChosen");
    QTest::addColumn<QString>("title");
    QTest::newRow("part quiz: the label") << true << true << u"Question 3"_s;
    QTest::newRow("test: its display title") << false << true << u"Reading ชุดที่ 1"_s;
    QTest::newRow("no test chosen") << false << false << u""_s;
}

void TestAndQuizProviderTest::savedAnswerDisplayTitle() {
    QFETCH(bool, quizzes);
    QFETCH(bool, testChosen);
    QFETCH(QString, title);
    TestAndQuizProvider store;
    // browseSavedAnswers(true) sets the kind to normalQuiz; false sets it to test.
    store.browseSavedAnswers(quizzes);
    QCOMPARE(store.actionType(), quizzes ? ActionType::normalQuiz : ActionType::test);
    ActualTestTitleDataModel test;
    test.displayTitle = u"Reading ชุดที่ 1"_s;
    // setSelectedTest takes a list of titles; clearSelectedTest empties it again for the row with
    // no test chosen.
    store.setSelectedTest({test});
    if (!testChosen)
        store.clearSelectedTest();
    // For quizzes, the label passed in is returned even though a test is selected. For tests, the
    // selected test's displayTitle is returned, or an empty string when none is selected.
    QCOMPARE(store.savedAnswerDisplayTitle(u"Question 3"_s), title);
}

QTEST_GUILESS_MAIN(TestAndQuizProviderTest)
#include "TestAndQuizProviderTest.moc"

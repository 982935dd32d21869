// When the resume record is written, read and offered, the flags it keeps beside the answers, and what the test
// actions set up on the prepared attempt.
#include "practice/ResumeRecord.h"
#include "FakePlugins.h"
#include "practice/ReadingClock.h"
#include "practice/TestActions.h"
#include "practice/TestAndQuizProvider.h"
#include "session/PreferenceKeys.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>

using namespace kobalin;

namespace {
// Builds a test title model with only its title set, which is all the record needs from the
// selected test.
ActualTestTitleDataModel titled(const QString& title) {
    ActualTestTitleDataModel model;
    model.title = title;
    return model;
}

// Parses the record stored under prefkey::testCache. A missing or malformed value yields an empty
// object, so its title reads as empty.
QJsonObject storedRecord(const test::FakePreferences& preferences) {
    return QJsonDocument::fromJson(preferences.values.value(prefkey::testCache).toUtf8()).object();
}

// Lets the record's unawaited remove-then-save finish.
void settle(const test::FakePreferences& preferences, const QString& title) {
    // QTRY_COMPARE keeps processing events and retrying until the stored title matches or its
    // timeout passes.
    QTRY_COMPARE(storedRecord(preferences).value("title").toString(), title);
}
} // namespace

class ResumeRecordTest : public QObject {
    Q_OBJECT
private slots:
    void tapsRewriteTheRecordFromTheStore();
    void anotherTestReplacesTheRecordAndItsOffer();
    void flagsRoundTripThroughTheRecord();
    void recordWithoutFlagsResumesWithNone();
    void unreadableRecordKeepsTheEarlierOne_data();
    void unreadableRecordKeepsTheEarlierOne();
    void actionsPrepareTheStore();
    void readingClockStartsFromTheRecord_data();
    void readingClockStartsFromTheRecord();
};

// The record takes its title from the store's selected test, and its answers, scores and remaining
// time from the attempt passed to rewrite. 4500 seconds less 12 ticks is written as "4488", and
// the answer made on the store itself is left out. Question 1 at position 2 is choice 3, matching
// correct 3, so it scores 1. Question 2 at position 0 is choice 1 against 2, so it scores 0.
void ResumeRecordTest::tapsRewriteTheRecordFromTheStore() {
    test::FakePreferences preferences;
    TestAndQuizProvider store;
    ResumeRecord resume(&preferences, &store);
    store.setSelectedTest({titled("Reading Test 1")});
    Attempt attempt;
    ReadingClock clock;
    clock.setAttempt(&attempt);
    clock.setSecondsAllowed(4500);
    clock.start();
    for (int tick = 0; tick < 12; ++tick)
        clock.tick();
    attempt.updateAnswerAndScore(2, 3, "Question 1");
    attempt.updateAnswerAndScore(0, 2, "Question 2");
    store.updateAnswerAndScore(1, 1, "Question 9"); // another attempt's answer is not this record's
    resume.rewrite(&attempt);
    settle(preferences, "Reading Test 1");
    // The stored text must match exactly, with the keys in this order: title, realTestUserAnswer,
    // realTestUserScore, audioRemain, timeRemain.
    QCOMPARE(preferences.values.value(prefkey::testCache),
             QString(R"({"title":"Reading Test 1",)"
                     R"("realTestUserAnswer":[{"title":"Question 1","choiceIndex":3},)"
                     R"({"title":"Question 2","choiceIndex":1}],)"
                     R"("realTestUserScore":[{"title":"Question 1","score":1},{"title":"Question 2","score":0}],)"
                     R"("audioRemain":"0:00:00.000000","timeRemain":"4488"})"));
}

// offersResume answers from the last record read, not from what was written. It is false until a
// read, then true only for that record's title. Rewriting under title B replaces the stored
// record, so after the next read only B is offered.
void ResumeRecordTest::anotherTestReplacesTheRecordAndItsOffer() {
    test::FakePreferences preferences;
    TestAndQuizProvider store;
    ResumeRecord resume(&preferences, &store);
    store.setSelectedTest({titled("A")});
    Attempt attempt;
    attempt.updateAnswerAndScore(0, 1, "Question 1");
    resume.rewrite(&attempt);
    settle(preferences, "A");
    QVERIFY(!resume.offersResume("A")); // nothing has been read yet
    QCoro::waitFor(resume.read());
    QVERIFY(resume.offersResume("A"));
    QVERIFY(!resume.offersResume("B"));

    store.setSelectedTest({titled("B")});
    resume.rewrite(&attempt);
    settle(preferences, "B");
    QCoro::waitFor(resume.read());
    QVERIFY(!resume.offersResume("A"));
    QVERIFY(resume.offersResume("B"));
}

// Flags are written sorted, after the other keys, and with no reading clock timeRemain is empty.
// Reading puts the flags into the cached test. startFullTest(true) restores them and the one
// answer to the store's attempt, and startFullTest(false) leaves no flag.
void ResumeRecordTest::flagsRoundTripThroughTheRecord() {
    test::FakePreferences preferences;
    TestAndQuizProvider store;
    ResumeRecord resume(&preferences, &store);
    TestActions actions(&store);
    store.setSelectedTest({titled("Reading Test 1")});
    Attempt attempt;
    attempt.updateAnswerAndScore(0, 1, "Question 1");
    attempt.toggleFlag("Question 7");
    attempt.toggleFlag("Question 2");
    resume.rewrite(&attempt);
    settle(preferences, "Reading Test 1");
    // The flags come last, after the five keys a record always had.
    QVERIFY(preferences.values.value(prefkey::testCache)
                .endsWith(R"("timeRemain":"","flaggedQuestions":["Question 2","Question 7"]})"));

    QCoro::waitFor(resume.read());
    QCOMPARE(store.cachedTest().flags(), (QStringList{"Question 2", "Question 7"}));
    actions.startFullTest(true);
    QCOMPARE(store.attempt()->flaggedQuestions(), (QStringList{"Question 2", "Question 7"}));
    QCOMPARE(store.userAnswers().size(), 1);
    actions.startFullTest(false);
    QVERIFY(store.attempt()->flaggedQuestions().isEmpty());

    // Taking every flag away writes a record without the key again.
    attempt.toggleFlag("Question 7");
    attempt.toggleFlag("Question 2");
    resume.rewrite(&attempt);
    // QTRY_VERIFY waits for the rewrite. The title check then shows that a record is still stored,
    // not just removed.
    QTRY_VERIFY(!preferences.values.value(prefkey::testCache).contains("flaggedQuestions"));
    QCOMPARE(storedRecord(preferences).value("title").toString(), QString("Reading Test 1"));
}

// Flags from an earlier record must not carry into one that has no flag key. After it is read,
// flaggedQuestions is unset and resume is still offered. Starting again restores the answer but no
// flag.
void ResumeRecordTest::recordWithoutFlagsResumesWithNone() {
    test::FakePreferences preferences;
    TestAndQuizProvider store;
    ResumeRecord resume(&preferences, &store);
    TestActions actions(&store);
    // A flagged record read earlier, then a record written before flags existed.
    TestCache flagged;
    flagged.title = "A";
    flagged.flaggedQuestions = QJsonArray{"Question 1"};
    store.setCachedTest(flagged);
    actions.startFullTest(true);
    QCOMPARE(store.attempt()->flaggedQuestions(), QStringList{"Question 1"});
    preferences.values.insert(prefkey::testCache,
                              R"({"title":"A","realTestUserAnswer":[{"title":"Question 3","choiceIndex":2}],)"
                              R"("realTestUserScore":[{"title":"Question 3","score":1}],)"
                              R"("audioRemain":"0:00:00.000000","timeRemain":"4400"})");
    QCoro::waitFor(resume.read());
    QVERIFY(!store.cachedTest().flaggedQuestions.has_value());
    QVERIFY(resume.offersResume("A"));
    actions.startFullTest(true);
    QCOMPARE(store.userAnswers().size(), 1);
    QVERIFY(store.attempt()->flaggedQuestions().isEmpty());
    // An element that is not a label is left out; the record still resumes.
    preferences.values.insert(prefkey::testCache, R"({"title":"A","flaggedQuestions":["Question 4",4,null]})");
    QCoro::waitFor(resume.read());
    QCOMPARE(store.cachedTest().flags(), QStringList{"Question 4"});
}

// Three ways a stored record can fail to read: text that is not JSON, a member of the wrong type
// (timeRemain as a number), and flags that are not an array.
void ResumeRecordTest::unreadableRecordKeepsTheEarlierOne_data() {
    QTest::addColumn<QString>("stored");
    QTest::newRow("not JSON") << "{oops";
    QTest::newRow("wrong member type") << R"({"title":"B","timeRemain":12})";
    QTest::newRow("flags not a list") << R"({"title":"B","flaggedQuestions":"Question 1"})";
}

// The unreadable record is stored before ResumeRecord is built. After read, the cached test must
// still equal the earlier one.
void ResumeRecordTest::unreadableRecordKeepsTheEarlierOne() {
    QFETCH(QString, stored);
    test::FakePreferences preferences;
    TestAndQuizProvider store;
    TestCache earlier;
    earlier.title = "A";
    store.setCachedTest(earlier);
    preferences.values.insert(prefkey::testCache, stored);
    ResumeRecord resume(&preferences, &store);
    QCoro::waitFor(resume.read());
    QCOMPARE(store.cachedTest(), earlier);
}

// startFullTest(true) replaces the store's answers and scores with the record's, dropping the
// answer made for Question 9. It marks the store as resuming and resets the seconds-left text and
// the on-time status. startFullTest(false) then starts a new test with nothing carried over.
void ResumeRecordTest::actionsPrepareTheStore() {
    TestAndQuizProvider store;
    TestActions actions(&store);
    TestCache record;
    record.title = "A";
    record.realTestUserAnswer = QJsonArray{QJsonObject{{"title", "Question 3"}, {"choiceIndex", 2}}};
    record.realTestUserScore = QJsonArray{QJsonObject{{"title", "Question 3"}, {"score", 1}}};
    store.setCachedTest(record);
    store.attempt()->setSecondsLeftText("100");
    store.attempt()->setOnTimeStatus(UserOnTimeReading::yes);
    store.updateAnswerAndScore(1, 1, "Question 9");

    actions.startFullTest(true);
    QCOMPARE(store.userAnswers(), *record.realTestUserAnswer);
    QCOMPARE(store.userScores(), *record.realTestUserScore);
    QVERIFY(store.isResuming());
    QCOMPARE(store.secondsLeftText(), QString());
    QCOMPARE(store.onTimeStatus(), UserOnTimeReading::notTimer);

    actions.startFullTest(false);
    QVERIFY(store.userAnswers().isEmpty() && !store.isResuming());
    QCOMPARE(store.testStatus(), TestStatus::newTest);
    QCOMPARE(store.actionType(), ActionType::test);
    QCOMPARE(store.expectedTime(), QString());
    // expectedTime is filled only when the screen is prepared, not when the test starts.
    actions.prepareTestScreen(store.attempt());
    QCOMPARE(store.expectedTime(), QString("01:15:00"));

    // Reading the answer key switches to onlySeeAnswer, with no scores and no resume.
    actions.readAnswerKey();
    QCOMPARE(store.testStatus(), TestStatus::onlySeeAnswer);
    QVERIFY(store.userScores().isEmpty() && !store.isResuming());
}

// The record's timeRemain is used only when resuming a Reading attempt whose text is a number. An
// empty or unreadable value, a new attempt or a Listening test all start from the full 4500
// seconds.
void ResumeRecordTest::readingClockStartsFromTheRecord_data() {
    QTest::addColumn<bool>("resuming");
    QTest::addColumn<int>("part");
    QTest::addColumn<QString>("timeRemain");
    QTest::addColumn<int>("seconds");
    QTest::newRow("resumed with 1234 left") << true << int(TestPart::reading) << "1234" << 1234;
    QTest::newRow("resumed, clock never ticked") << true << int(TestPart::reading) << "" << 4500;
    QTest::newRow("new attempt") << false << int(TestPart::reading) << "1234" << 4500;
    QTest::newRow("Listening test") << true << int(TestPart::listening) << "1234" << 4500;
    QTest::newRow("unreadable seconds") << true << int(TestPart::reading) << "soon" << 4500;
}

void ResumeRecordTest::readingClockStartsFromTheRecord() {
    QFETCH(bool, resuming);
    QFETCH(int, part);
    QFETCH(QString, timeRemain);
    QFETCH(int, seconds);
    TestAndQuizProvider store;
    TestCache record;
    record.title = "Reading Test 1";
    record.timeRemain = timeRemain;
    store.setCachedTest(record);
    Attempt attempt;
    attempt.setIsResuming(resuming);
    attempt.setTestPart(TestPart(part));
    QCOMPARE(TestActions(&store).readingStartSeconds(&attempt), seconds);
    ReadingClock clock;
    clock.setSecondsAllowed(seconds);
    // 1234 seconds is 20 minutes 34 seconds, shown as 00:20:34, and 4500 seconds is shown as
    // 01:15:00.
    QCOMPARE(clock.clockText(), seconds == 1234 ? QString("00:20:34") : QString("01:15:00"));
}

QTEST_MAIN(ResumeRecordTest)
#include "ResumeRecordTest.moc"

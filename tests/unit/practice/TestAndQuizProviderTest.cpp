// The answer-sheet store: recording answers, scoring by section, announcing changes only on request.
#include "practice/TestAndQuizProvider.h"
#include "LogCapture.h"

#include <QJSEngine>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>

using namespace kobalin;
using namespace Qt::StringLiterals;

namespace {
QJsonArray array(const char* json) {
    return QJsonDocument::fromJson(json).array();
}

// A score list with `correct` entries scoring 1 among `total`.
QJsonArray scores(int correct, int total) {
    QJsonArray list;
    for (int i = 1; i <= total; ++i)
        list.append(QJsonObject{{u"title"_s, u"Question %1"_s.arg(i)}, {u"score"_s, i <= correct ? 1 : 0}});
    return list;
}
} // namespace

Q_DECLARE_METATYPE(kobalin::TestPart)

class TestAndQuizProviderTest : public QObject {
    Q_OBJECT
private slots:
    void startsEmpty();
    void tappingAgainReplacesTheAnswer();
    void aCorrectTapScoresOne_data();
    void aCorrectTapScoresOne();
    void answersAreHeldInLabelOrder();
    void everyTapLogsTheAnswerList();
    void recordingDoesNotAnnounce();
    void clearUserAnswerEmptiesBothLists();
    void calculateScoreUsesTheSectionTable_data();
    void calculateScoreUsesTheSectionTable();
    void calculateTotalCorrect();
    void badScoresCountZeroInQml();
    void settersNotifyOnlyOnChange();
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

void TestAndQuizProviderTest::tappingAgainReplacesTheAnswer() {
    TestAndQuizProvider store;
    test::LogCapture log;
    store.updateAnswerAndScore(1, 2, u"Question 5"_s); // B, correct
    store.updateAnswerAndScore(2, 2, u"Question 5"_s); // then C
    QCOMPARE(store.userAnswers(), array(R"([{"title":"Question 5","choiceIndex":3}])"));
    QCOMPARE(store.userScores(), array(R"([{"title":"Question 5","score":0}])"));
}

void TestAndQuizProviderTest::aCorrectTapScoresOne_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<QJsonValue>("correct");
    QTest::addColumn<int>("score");
    QTest::newRow("A of A") << 0 << QJsonValue(1) << 1;
    QTest::newRow("D of D") << 3 << QJsonValue(4) << 1;
    QTest::newRow("A of B") << 0 << QJsonValue(2) << 0;
    QTest::newRow("position is counted from 0") << 2 << QJsonValue(2) << 0;
    QTest::newRow("index given as text") << 1 << QJsonValue(u"2"_s) << 0;
    QTest::newRow("no index") << 0 << QJsonValue(QJsonValue::Undefined) << 0;
}

void TestAndQuizProviderTest::aCorrectTapScoresOne() {
    QFETCH(int, position);
    QFETCH(QJsonValue, correct);
    QFETCH(int, score);
    TestAndQuizProvider store;
    test::LogCapture log;
    store.updateAnswerAndScore(position, correct, u"Question 1"_s);
    QCOMPARE(store.userAnswers().at(0)[u"choiceIndex"_s].toInt(), position + 1);
    QCOMPARE(store.userScores().at(0)[u"score"_s].toInt(), score);
}

void TestAndQuizProviderTest::answersAreHeldInLabelOrder() {
    TestAndQuizProvider store;
    test::LogCapture log;
    store.updateAnswerAndScore(0, 1, u"Question 2"_s);
    store.updateAnswerAndScore(1, 1, u"Question 10"_s);
    store.updateAnswerAndScore(2, 1, u"Question 1"_s);
    QCOMPARE(store.userAnswers(), array(R"([{"title":"Question 1","choiceIndex":3},
        {"title":"Question 10","choiceIndex":2},{"title":"Question 2","choiceIndex":1}])"));
    QCOMPARE(store.userScores(), array(R"([{"title":"Question 1","score":0},{"title":"Question 10","score":0},
        {"title":"Question 2","score":1}])"));
}

void TestAndQuizProviderTest::everyTapLogsTheAnswerList() {
    TestAndQuizProvider store;
    test::LogCapture log;
    store.updateAnswerAndScore(0, 1, u"Question 2"_s);
    store.updateAnswerAndScore(3, 1, u"Question 1"_s);
    QCOMPARE(log.lines, (QStringList{u"[{\"title\":\"Question 2\",\"choiceIndex\":1}]"_s,
                                     u"[{\"title\":\"Question 1\",\"choiceIndex\":4},"
                                     u"{\"title\":\"Question 2\",\"choiceIndex\":1}]"_s}));
}

void TestAndQuizProviderTest::recordingDoesNotAnnounce() {
    TestAndQuizProvider store;
    test::LogCapture log;
    QSignalSpy announced(&store, &TestAndQuizProvider::changed);
    QSignalSpy answers(&store, &TestAndQuizProvider::userAnswersChanged);
    store.updateAnswerAndScore(0, 1, u"Question 1"_s);
    store.setTestStatus(TestStatus::justFinished);
    QCOMPARE(announced.count(), 0);
    QCOMPARE(answers.count(), 1); // bindings still see the new list
    store.notifyListeners();
    QCOMPARE(announced.count(), 1);
}

void TestAndQuizProviderTest::clearUserAnswerEmptiesBothLists() {
    TestAndQuizProvider store;
    test::LogCapture log;
    store.updateAnswerAndScore(0, 1, u"Question 1"_s);
    store.updateAnswerAndScore(0, 1, u"Question 2"_s);
    store.clearUserAnswer();
    QVERIFY(store.userAnswers().isEmpty());
    QVERIFY(store.userScores().isEmpty());
}

void TestAndQuizProviderTest::calculateScoreUsesTheSectionTable_data() {
    QTest::addColumn<TestPart>("part");
    QTest::addColumn<int>("correct");
    QTest::addColumn<QString>("score");
    // 18 and 43 correct answers score differently in the two sections.
    QTest::newRow("Listening 18") << TestPart::listening << 18 << u"10"_s;
    QTest::newRow("Reading 18") << TestPart::reading << 18 << u"5"_s;
    QTest::newRow("Listening 43") << TestPart::listening << 43 << u"175"_s;
    QTest::newRow("Reading 43") << TestPart::reading << 43 << u"130"_s;
    QTest::newRow("no section uses Reading") << TestPart::notSelect << 43 << u"130"_s;
    QTest::newRow("empty list, Listening") << TestPart::listening << 0 << u"0"_s;
    QTest::newRow("empty list, Reading") << TestPart::reading << 0 << u"0"_s;
}

void TestAndQuizProviderTest::calculateScoreUsesTheSectionTable() {
    QFETCH(TestPart, part);
    QFETCH(int, correct);
    QFETCH(QString, score);
    TestAndQuizProvider store;
    store.setTestPart(part);
    QCOMPARE(store.calculateScore(scores(correct, correct == 0 ? 0 : 100)), score);
}

void TestAndQuizProviderTest::calculateTotalCorrect() {
    TestAndQuizProvider store;
    QCOMPARE(store.calculateTotalCorrect({}), 0);
    QCOMPARE(store.calculateTotalCorrect(scores(37, 100)), 37);
}

void TestAndQuizProviderTest::badScoresCountZeroInQml() {
    QJSEngine engine;
    auto* store = new TestAndQuizProvider(&engine);
    engine.globalObject().setProperty(u"store"_s, engine.newQObject(store));
    test::LogCapture log;

    const QJSValue text = engine.evaluate(u"store.calculateScore([{title: 'Question 1', score: 'one'}])"_s);
    QVERIFY(!text.isError());
    QCOMPARE(text.toString(), u"0"_s);
    const QJSValue total =
        engine.evaluate(u"store.calculateTotalCorrect([{title: 'Question 1'}, {title: 'Question 2', score: 1},"
                        " {title: 'Question 3', score: 2147483647}, {title: 'Question 4', score: 2147483647}])"_s);
    QVERIFY(!total.isError());
    QCOMPARE(total.toInt(), 1);
    QCOMPARE(log.lines.size(), 2);
    const QJSValue good = engine.evaluate(u"store.calculateScore([{title: 'Question 1', score: 1}])"_s);
    QVERIFY(!good.isError());
    QCOMPARE(good.toString(), u"5"_s);
    QCOMPARE(log.lines.size(), 2);
}

void TestAndQuizProviderTest::settersNotifyOnlyOnChange() {
    TestAndQuizProvider store;
    QSignalSpy section(&store, &TestAndQuizProvider::sectionNameChanged);
    store.setSectionName(u"Part 5"_s);
    store.setSectionName(u"Part 5"_s);
    QCOMPARE(section.count(), 1);

    QSignalSpy timer(&store, &TestAndQuizProvider::readingTimerChanged);
    {
        QTimer clock;
        store.setReadingTimer(&clock);
        QCOMPARE(store.readingTimer(), &clock);
    }
    QVERIFY(!store.readingTimer()); // a clock that is gone is not left dangling
    QCOMPARE(timer.count(), 2);     // and its going is announced like any other change
}

void TestAndQuizProviderTest::chooseSection_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<TestPart>("part");
    QTest::addColumn<QString>("sectionName");
    QTest::newRow("Reading") << u"Reading"_s << TestPart::reading << u"Reading"_s;
    QTest::newRow("Listening") << u"Listening"_s << TestPart::listening << u"Listening"_s;
    QTest::newRow("another name keeps the earlier choice") << u"reading"_s << TestPart::listening << u"Part 2"_s;
}

void TestAndQuizProviderTest::chooseSection() {
    QFETCH(QString, name);
    QFETCH(TestPart, part);
    QFETCH(QString, sectionName);
    TestAndQuizProvider store;
    store.setTestPart(TestPart::listening);
    store.setSectionName(u"Part 2"_s);
    store.chooseSection(name);
    QCOMPARE(store.testPart(), part);
    QCOMPARE(store.sectionName(), sectionName);
}

void TestAndQuizProviderTest::qmlChangesOnlyThroughOperations() {
    QJSEngine engine;
    auto* store = new TestAndQuizProvider(&engine);
    engine.globalObject().setProperty(u"store"_s, engine.newQObject(store));
    for (const QString& field : {u"testStatus"_s, u"actionType"_s, u"userAnswers"_s, u"expectedTime"_s,
                                 u"sectionName"_s, u"testPart"_s, u"selectedTest"_s, u"cachedTest"_s})
        QVERIFY2(engine.evaluate(u"'use strict'; store.%1 = store.%1;"_s.arg(field)).isError(), qPrintable(field));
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
    store.updateAnswerAndScore(0, 1, u"Question 1"_s); // the attempt before
    store.setIsResuming(true);
    store.setTestStatus(TestStatus::newTest);
    const QJsonArray recordAnswers = array(R"([{"title":"Question 1","choiceIndex":3},{"title":"Question 2",)"
                                           R"("choiceIndex":1}])");
    const QJsonArray recordScores = scores(1, 2);
    if (answers)
        store.reviewRecordAnswers(recordAnswers);
    else
        store.reviewRecordScores(recordScores);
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
    QTest::newRow("Part 1") << u"Part 1"_s << TestPart::listening << u"Part 1"_s;
    QTest::newRow("Part 4") << u"Part 4"_s << TestPart::listening << u"Part 4"_s;
    QTest::newRow("Part 5") << u"Part 5"_s << TestPart::reading << u"Part 5"_s;
    QTest::newRow("Part 7") << u"Part 7"_s << TestPart::reading << u"Part 7"_s;
    QTest::newRow("Reading") << u"Reading"_s << TestPart::reading << u"Reading"_s;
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
    store.browseSavedAnswers(quizzes);
    QCOMPARE(store.actionType(), quizzes ? ActionType::normalQuiz : ActionType::test);
    ActualTestTitleDataModel test;
    test.displayTitle = u"Reading ชุดที่ 1"_s;
    store.setSelectedTest({test});
    if (!testChosen)
        store.clearSelectedTest();
    QCOMPARE(store.savedAnswerDisplayTitle(u"Question 3"_s), title);
}

QTEST_GUILESS_MAIN(TestAndQuizProviderTest)
#include "TestAndQuizProviderTest.moc"

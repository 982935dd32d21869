// One attempt's answer sheet: recording answers, flags, scoring by section, announcing changes only on request,
// and what QML may change of it.
#include "practice/Attempt.h"
#include "LogCapture.h"
#include "SheetLists.h"

#include <QJSEngine>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>

using namespace kobalin;
using namespace Qt::StringLiterals;

using test::array;
using test::scores;

// Registers TestPart with the meta-type system so calculateScoreUsesTheSectionTable can use it as
// a QTest data column and read it back with QFETCH.
Q_DECLARE_METATYPE(kobalin::TestPart)

class AttemptTest : public QObject {
    Q_OBJECT
private slots:
    void tappingAgainReplacesTheAnswer();
    void aCorrectTapScoresOne_data();
    void aCorrectTapScoresOne();
    void answersAreHeldInLabelOrder();
    void everyTapLogsTheAnswerList();
    void recordingDoesNotAnnounce();
    void clearUserAnswerEmptiesBothLists();
    void flagsToggleAndStayOrdered();
    void flagsGoWithTheSheet();
    void calculateScoreUsesTheSectionTable_data();
    void calculateScoreUsesTheSectionTable();
    void calculateTotalCorrect();
    void badScoresCountZeroInQml();
    void settersNotifyOnlyOnChange();
    void qmlChangesOnlyThePage();
};

// A second tap on the same label replaces its entry instead of adding one. Positions are 0-based
// and stored 1-based, so position 1 is stored as choice 2, which matches the correct index 2 and
// scores 1. Position 2 then becomes choice 3, and the score drops to 0.
void AttemptTest::tappingAgainReplacesTheAnswer() {
    Attempt attempt;
    // Collects log output into log.lines. Each tap logs the answer list, as
    // everyTapLogsTheAnswerList checks.
    test::LogCapture log;
    attempt.updateAnswerAndScore(1, 2, u"Question 5"_s); // B, correct
    attempt.updateAnswerAndScore(2, 2, u"Question 5"_s); // then C
    QCOMPARE(attempt.userAnswers(), array(R"([{"title":"Question 5","choiceIndex":3}])"));
    QCOMPARE(attempt.userScores(), array(R"([{"title":"Question 5","score":0}])"));
}

// Only a numeric correct index equal to position + 1 scores 1. Position 2 is choice 3, not 2. A
// correct index given as the text "2" or left undefined never scores, even where position 1 would
// match it.
void AttemptTest::aCorrectTapScoresOne_data() {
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

void AttemptTest::aCorrectTapScoresOne() {
    QFETCH(int, position);
    QFETCH(QJsonValue, correct);
    QFETCH(int, score);
    Attempt attempt;
    test::LogCapture log;
    attempt.updateAnswerAndScore(position, correct, u"Question 1"_s);
    // The stored choice is always position + 1, whatever the correct index, so a tap that scores 0
    // is still recorded.
    QCOMPARE(attempt.userAnswers().at(0)[u"choiceIndex"_s].toInt(), position + 1);
    QCOMPARE(attempt.userScores().at(0)[u"score"_s].toInt(), score);
}

// Both lists are sorted by label as text, not by the number in it, so "Question 1" < "Question 10"
// < "Question 2". The scores follow the same order. Only Question 2, tapped at position 0 against
// correct 1, scores 1.
void AttemptTest::answersAreHeldInLabelOrder() {
    Attempt attempt;
    test::LogCapture log;
    attempt.updateAnswerAndScore(0, 1, u"Question 2"_s);
    attempt.updateAnswerAndScore(1, 1, u"Question 10"_s);
    attempt.updateAnswerAndScore(2, 1, u"Question 1"_s);
    QCOMPARE(attempt.userAnswers(), array(R"([{"title":"Question 1","choiceIndex":3},
        {"title":"Question 10","choiceIndex":2},{"title":"Question 2","choiceIndex":1}])"));
    QCOMPARE(attempt.userScores(), array(R"([{"title":"Question 1","score":0},{"title":"Question 10","score":0},
        {"title":"Question 2","score":1}])"));
}

// Each tap logs one line holding the whole answer list as compact JSON, already in label order. So
// the second line starts with Question 1 although it was tapped last, and position 3 is logged as
// choice 4.
void AttemptTest::everyTapLogsTheAnswerList() {
    Attempt attempt;
    test::LogCapture log;
    attempt.updateAnswerAndScore(0, 1, u"Question 2"_s);
    attempt.updateAnswerAndScore(3, 1, u"Question 1"_s);
    QCOMPARE(log.lines, (QStringList{u"[{\"title\":\"Question 2\",\"choiceIndex\":1}]"_s,
                                     u"[{\"title\":\"Question 1\",\"choiceIndex\":4},"
                                     u"{\"title\":\"Question 2\",\"choiceIndex\":1}]"_s}));
}

// Recording an answer and setting the status emit userAnswersChanged for bindings but not changed.
// changed fires once, and only when notifyListeners is called.
void AttemptTest::recordingDoesNotAnnounce() {
    Attempt attempt;
    test::LogCapture log;
    QSignalSpy announced(&attempt, &Attempt::changed);
    QSignalSpy answers(&attempt, &Attempt::userAnswersChanged);
    attempt.updateAnswerAndScore(0, 1, u"Question 1"_s);
    attempt.setTestStatus(TestStatus::justFinished);
    QCOMPARE(announced.count(), 0);
    QCOMPARE(answers.count(), 1); // bindings still see the new list
    attempt.notifyListeners();
    QCOMPARE(announced.count(), 1);
}

// clearUserAnswer drops every entry from both the answer list and the score list, not just the
// last tap.
void AttemptTest::clearUserAnswerEmptiesBothLists() {
    Attempt attempt;
    test::LogCapture log;
    attempt.updateAnswerAndScore(0, 1, u"Question 1"_s);
    attempt.updateAnswerAndScore(0, 1, u"Question 2"_s);
    attempt.clearUserAnswer();
    QVERIFY(attempt.userAnswers().isEmpty());
    QVERIFY(attempt.userScores().isEmpty());
}

// Flags are kept sorted as text ("Question 100" before "Question 2"), and a second toggle removes
// a flag. Each of the four toggles emits flaggedQuestionsChanged. The count is taken before
// setFlaggedQuestions, so its signal is not counted here.
void AttemptTest::flagsToggleAndStayOrdered() {
    Attempt attempt;
    QSignalSpy flags(&attempt, &Attempt::flaggedQuestionsChanged);
    QSignalSpy announced(&attempt, &Attempt::changed);
    attempt.toggleFlag(u"Question 37"_s);
    attempt.toggleFlag(u"Question 2"_s);
    attempt.toggleFlag(u"Question 100"_s);
    QCOMPARE(attempt.flaggedQuestions(), (QStringList{u"Question 100"_s, u"Question 2"_s, u"Question 37"_s}));
    QVERIFY(attempt.isFlagged(u"Question 2"_s));
    attempt.toggleFlag(u"Question 2"_s);
    QCOMPARE(attempt.flaggedQuestions(), (QStringList{u"Question 100"_s, u"Question 37"_s}));
    QVERIFY(!attempt.isFlagged(u"Question 2"_s));
    QCOMPARE(flags.count(), 4);
    // A list given whole keeps each label once.
    attempt.setFlaggedQuestions({u"Question 5"_s, u"Question 1"_s, u"Question 5"_s});
    QCOMPARE(attempt.flaggedQuestions(), (QStringList{u"Question 1"_s, u"Question 5"_s}));
    // Because the duplicate was dropped, one toggle removes Question 5 entirely.
    attempt.toggleFlag(u"Question 5"_s);
    QCOMPARE(attempt.flaggedQuestions(), QStringList{u"Question 1"_s});
    // Flagging is not an answer and announces nothing.
    QVERIFY(attempt.userAnswers().isEmpty());
    QCOMPARE(announced.count(), 0);
}

// takeSetupOf copies the flags into the running attempt, and later toggles on either side stay
// separate. restart with newTest and clearUserAnswer each empty the flags of their own attempt.
void AttemptTest::flagsGoWithTheSheet() {
    test::LogCapture log;
    Attempt prepared;
    prepared.updateAnswerAndScore(0, 1, u"Question 1"_s);
    prepared.toggleFlag(u"Question 2"_s);
    Attempt running;
    running.takeSetupOf(prepared);
    QCOMPARE(running.flaggedQuestions(), QStringList{u"Question 2"_s});
    running.toggleFlag(u"Question 3"_s);
    QCOMPARE(prepared.flaggedQuestions(), QStringList{u"Question 2"_s}); // the screen's own copy
    running.restart(TestStatus::newTest);
    QVERIFY(running.flaggedQuestions().isEmpty());
    prepared.clearUserAnswer();
    QVERIFY(prepared.flaggedQuestions().isEmpty());
}

// Expected scores are the section tables' text values. 18 correct gives 10 in Listening and 5 in
// Reading, and 43 gives 175 and 130. notSelect falls back to the Reading table, and a list with no
// entries gives "0" in either section.
void AttemptTest::calculateScoreUsesTheSectionTable_data() {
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

void AttemptTest::calculateScoreUsesTheSectionTable() {
    QFETCH(TestPart, part);
    QFETCH(int, correct);
    QFETCH(QString, score);
    Attempt attempt;
    attempt.setTestPart(part);
    // The second argument is 0 rather than 100 when no answer is correct, which is the empty list
    // the last two rows name.
    QCOMPARE(attempt.calculateScore(scores(correct, correct == 0 ? 0 : 100)), score);
}

void AttemptTest::calculateTotalCorrect() {
    Attempt attempt;
    QCOMPARE(attempt.calculateTotalCorrect({}), 0);
    // scores(37, 100) holds 37 correct entries, so the total is 37.
    QCOMPARE(attempt.calculateTotalCorrect(scores(37, 100)), 37);
}

// Called from JavaScript, entries whose score is not a usable number count as 0 instead of raising
// an error. 'one' gives no correct answers and so "0". In the total only the score of 1 counts:
// the missing score and the two INT_MAX scores add nothing, so the total is 1.
void AttemptTest::badScoresCountZeroInQml() {
    QJSEngine engine;
    auto* attempt = new Attempt(&engine);
    engine.globalObject().setProperty(u"attempt"_s, engine.newQObject(attempt));
    test::LogCapture log;

    const QJSValue text = engine.evaluate(u"attempt.calculateScore([{title: 'Question 1', score: 'one'}])"_s);
    QVERIFY(!text.isError());
    QCOMPARE(text.toString(), u"0"_s);
    const QJSValue total =
        engine.evaluate(u"attempt.calculateTotalCorrect([{title: 'Question 1'}, {title: 'Question 2', score: 1},"
                        " {title: 'Question 3', score: 2147483647}, {title: 'Question 4', score: 2147483647}])"_s);
    QVERIFY(!total.isError());
    QCOMPARE(total.toInt(), 1);
    // The two calls with bad entries leave two log lines between them, and the well-formed call
    // below adds none.
    QCOMPARE(log.lines.size(), 2);
    const QJSValue good = engine.evaluate(u"attempt.calculateScore([{title: 'Question 1', score: 1}])"_s);
    QVERIFY(!good.isError());
    // One correct answer converts to "5".
    QCOMPARE(good.toString(), u"5"_s);
    QCOMPARE(log.lines.size(), 2);
}

// Setting the same section name twice emits sectionNameChanged only once.
void AttemptTest::settersNotifyOnlyOnChange() {
    Attempt attempt;
    QSignalSpy section(&attempt, &Attempt::sectionNameChanged);
    attempt.setSectionName(u"Part 5"_s);
    attempt.setSectionName(u"Part 5"_s);
    QCOMPARE(section.count(), 1);

    // The timer signal fires twice: once when the clock is set, and once when the clock is
    // destroyed at the end of the block and readingTimer becomes null.
    QSignalSpy timer(&attempt, &Attempt::readingTimerChanged);
    {
        QTimer clock;
        attempt.setReadingTimer(&clock);
        QCOMPARE(attempt.readingTimer(), &clock);
    }
    QVERIFY(!attempt.readingTimer()); // a clock that is gone is not left dangling
    QCOMPARE(timer.count(), 2);       // and its going is announced like any other change
}

// In strict mode, assigning to a read-only property throws. So each listed property must reject
// JavaScript writing back its own value. currentPage is the one property JavaScript is expected to
// set.
void AttemptTest::qmlChangesOnlyThePage() {
    QJSEngine engine;
    auto* attempt = new Attempt(&engine);
    engine.globalObject().setProperty(u"attempt"_s, engine.newQObject(attempt));
    for (const QString& field :
         {u"testStatus"_s, u"actionType"_s, u"userAnswers"_s, u"expectedTime"_s, u"sectionName"_s, u"testPart"_s,
          u"selectedQuizPart"_s, u"isResuming"_s, u"flaggedQuestions"_s})
        QVERIFY2(engine.evaluate(u"'use strict'; attempt.%1 = attempt.%1;"_s.arg(field)).isError(), qPrintable(field));
    QVERIFY(!engine.evaluate(u"'use strict'; attempt.currentPage = 3;"_s).isError()); // the pager's own page
    QCOMPARE(attempt->currentPage(), 3);
}

QTEST_GUILESS_MAIN(AttemptTest)
#include "AttemptTest.moc"

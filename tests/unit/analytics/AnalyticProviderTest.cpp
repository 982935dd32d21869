// The analytics rules on record fixtures: counts, rounded averages, converted scores and part averages; a section
// without records keeping its averages; the runs that end in "No Record Data"; the attempts in time order; the
// time an attempt took; the exported CSV read back.
#include "analytics/AnalyticProvider.h"
#include "LogCapture.h"
#include "analytics/HistoryCsv.h"

#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using namespace kobalin;

namespace {

// Questions 1..count; those numbered in `right` scored 1, the others 0.
QJsonArray scoreList(const QList<int>& right, int count = 100) {
    // Builds count entries titled "Question N", in order; with right {2} and count 3 the scores
    // are 0, 1, 0. The number in the title is what the provider reads, as the noRecordData rows
    // show.
    QJsonArray scores;
    for (int number = 1; number <= count; ++number)
        scores.append(QJsonObject{{"title", QStringLiteral("Question %1").arg(number)},
                                  {"score", right.contains(number) ? 1 : 0}});
    return scores;
}

// The first `correct` questions right, the rest wrong.
QJsonArray firstRight(int correct) {
    // firstRight(3) scores questions 1 to 3 as 1 and questions 4 to 100 as 0, always 100 entries.
    QList<int> right;
    for (int number = 1; number <= correct; ++number)
        right << number;
    return scoreList(right);
}

// Leaving timestamp unset gives an undated attempt, and leaving timeLeft unset means no time left
// was stored; the empty userOnTime matches a Listening record.
AnswerRecordModel record(const QJsonArray& scores, std::optional<QString> timestamp = std::nullopt,
                         std::optional<QString> timeLeft = std::nullopt, QString userOnTime = QString()) {
    AnswerRecordModel model;
    model.lisofscore = scores;
    model.timestamp = std::move(timestamp);
    model.timeUse.timeUse = std::move(timeLeft);
    model.timeUse.userOnTime = std::move(userOnTime);
    return model;
}

// The section comes from which list recompute gets the group in, not from the id: the CSV test
// exports a group named Mock, "A" as Reading.
FinishQuizModel group(const QString& id, const QList<AnswerRecordModel>& records) {
    FinishQuizModel model;
    model.id = id;
    model.data.timestamp = records;
    return model;
}

// The defaulted == lets a test check in one comparison that a repeated or failed run left every
// figure as it was.
struct Figures {
    QList<int> readingCounts, listeningCounts;
    int readingAverage = 0, listeningAverage = 0, readingScore = 0, listeningScore = 0;
    QList<int> partAverages;

    friend bool operator==(const Figures&, const Figures&) = default;
};

// Attempts and part sums are not part of the snapshot and are compared on their own.
Figures figuresOf(const AnalyticProvider& store) {
    return {store.readingCorrectCounts(),  store.listeningCorrectCounts(),
            store.readingAverageCorrect(), store.listeningAverageCorrect(),
            store.readingScore(),          store.listeningScore(),
            store.partAverages()};
}

// Returns a marker on open failure, so a missing file cannot match an expected empty file.
QByteArray readAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "<cannot read>";
    return file.readAll();
}

} // namespace

class AnalyticProviderTest : public QObject {
    Q_OBJECT
private slots:
    void oneReadingRecordAndNoListening();
    void meansRoundHalvesAwayFromZero();
    void allRightListeningFillsEveryPart();
    void sectionWithoutGroupsKeepsItsAverages();
    void noRecordData_data();
    void noRecordData();
    void scoresOtherThanZeroOrOneCountZero();
    void attemptsInTimeOrder();
    void timeUsed_data();
    void timeUsed();
    void csvRowsReadBack();
    void csvFailureLeavesNoFile_data();
    void csvFailureLeavesNoFile();
    void csvCellsNeverStartAFormula_data();
    void csvCellsNeverStartAFormula();
    void onTimeTakesOnlyItsKnownValues_data();
    void onTimeTakesOnlyItsKnownValues();
};

void AnalyticProviderTest::oneReadingRecordAndNoListening() {
    AnalyticProvider store(nullptr);
    QString error;
    // recompute takes the Reading groups, then the Listening groups, and returns true on success,
    // filling error otherwise.
    QVERIFY(store.recompute({group("RC-Test-01", {record(firstRight(62))})}, {}, &error));
    QCOMPARE(store.readingCorrectCounts(), QList<int>{62});
    QCOMPARE(store.calculateReadingScore(), 62.0);
    QCOMPARE(store.readingAverageCorrect(), 62);
    QCOMPARE(store.readingScore(), 260); // the Reading table's value for 62
    QCOMPARE(store.listeningScore(), 0);
    QCOMPARE(store.listeningAverageCorrect(), 0);
    QCOMPARE(store.listeningCorrectCounts(), QList<int>());
    // 62 first answers right: all of Part 5 (1-30) and Part 6 (31-46), questions 47-62 of Part 7.
    QCOMPARE(store.partAverages(), (QList<int>{0, 0, 0, 0, 30, 16, 16}));
    // partSums holds, for each part, one count per record; the four Listening parts are empty
    // lists because there is no Listening record.
    QCOMPARE(store.partSums(), (QList<QList<int>>{{}, {}, {}, {}, {30}, {16}, {16}}));
}

void AnalyticProviderTest::meansRoundHalvesAwayFromZero() {
    AnalyticProvider store(nullptr);
    QString error;
    // Two runs with 70 and 75 right give a mean of 72.5, which rounds up to 73.
    QVERIFY(store.recompute({}, {group("LC-Test-01", {record(firstRight(70)), record(firstRight(75))})}, &error));
    QCOMPARE(store.calculateListeningScore(), 72.5);
    QCOMPARE(store.listeningAverageCorrect(), 73);
    QCOMPARE(store.listeningScore(), 370); // the Listening table's value for 73, not 72's 365
    // Part 4 (71-100) holds 0 and 5 right answers: a mean of 2.5, shown as 3.
    QCOMPARE(store.partSums().at(3), (QList<int>{0, 5}));
    // Parts 1 to 3 are questions 1-6, 7-31 and 32-70, wholly right in both runs, so their means
    // are their full sizes 6, 25 and 39.
    QCOMPARE(store.partAverages(), (QList<int>{6, 25, 39, 3, 0, 0, 0}));
}

void AnalyticProviderTest::allRightListeningFillsEveryPart() {
    AnalyticProvider store(nullptr);
    QString error;
    QVERIFY(store.recompute({}, {group("LC-Test-02", {record(firstRight(100))})}, &error));
    // A Listening record maps questions 1 to 100 onto Parts 1 to 4 only, so 100 right fills those
    // four parts and leaves the Reading parts alone.
    QCOMPARE(store.partAverages().mid(0, 4), (QList<int>{6, 25, 39, 30}));
    QCOMPARE(store.listeningScore(), 495);
    // partResults gives seven maps, one per part, with the mean correct, the part's size and a
    // caption; Part 7 has 54 questions (47-100) and 0 correct here.
    const QVariantList cells = store.partResults();
    QCOMPARE(cells.size(), 7);
    QCOMPARE(cells.first().toMap(), (QVariantMap{{"correct", 6}, {"total", 6}, {"caption", "พาร์ท 1 ข้อ 1-6"}}));
    QCOMPARE(cells.at(3).toMap(), (QVariantMap{{"correct", 30}, {"total", 30}, {"caption", "พาร์ท 4 ข้อ 71-100"}}));
    QCOMPARE(cells.last().toMap(), (QVariantMap{{"correct", 0}, {"total", 54}, {"caption", "พาร์ท 7 ข้อ 47-100"}}));
}

void AnalyticProviderTest::sectionWithoutGroupsKeepsItsAverages() {
    AnalyticProvider store(nullptr);
    QString error;
    const QList<FinishQuizModel> reading{group("RC-Test-01", {record(firstRight(62), "1000")})};
    // The second list holds the Listening groups; the timestamps make each record a dated attempt.
    QVERIFY(store.recompute(reading, {group("LC-Test-01", {record(firstRight(70), "2000")})}, &error));
    const Figures first = figuresOf(store);

    // The same records again give the same figures.
    QVERIFY(store.recompute(reading, {group("LC-Test-01", {record(firstRight(70), "2000")})}, &error));
    QCOMPARE(figuresOf(store), first);

    // No Reading group now: its counts, part sums and attempts empty, its averages and score stay.
    QVERIFY(store.recompute({}, {group("LC-Test-01", {record(firstRight(80), "3000")})}, &error));
    QCOMPARE(store.readingCorrectCounts(), QList<int>());
    QCOMPARE(store.readingAverageCorrect(), 62);
    QCOMPARE(store.readingScore(), 260);
    QCOMPARE(store.partAverages().mid(4), (QList<int>{30, 16, 16}));
    QCOMPARE(store.partSums().mid(4), (QList<QList<int>>{{}, {}, {}}));
    QCOMPARE(store.listeningCorrectCounts(), QList<int>{80});
    QCOMPARE(store.listeningAverageCorrect(), 80);
    QCOMPARE(store.partAverages().mid(0, 4), (QList<int>{6, 25, 39, 10}));
    // attemptCount counts only the records of the latest run, here the single Listening one.
    QCOMPARE(store.attemptCount(), 1);

    // Neither section: every average stays, nothing is counted.
    QVERIFY(store.recompute({}, {}, &error));
    QCOMPARE(store.listeningAverageCorrect(), 80);
    QCOMPARE(store.readingAverageCorrect(), 62);
    QCOMPARE(store.listeningCorrectCounts().size() + store.readingCorrectCounts().size(), 0);
    QCOMPARE(store.attemptCount(), 0);
}

void AnalyticProviderTest::noRecordData_data() {
    QTest::addColumn<QList<FinishQuizModel>>("reading");
    QTest::addColumn<QList<FinishQuizModel>>("listening");

    // A valid Reading group, so the rows that use it fail because of the other group, not because
    // nothing was given.
    const FinishQuizModel good = group("RC-Test-02", {record(firstRight(40))});
    QJsonArray untitled = firstRight(10);
    untitled.append(QJsonObject{{"title", "Bonus"}, {"score", 1}});
    QJsonArray noTitle = firstRight(10);
    noTitle.append(QJsonObject{{"score", 0}});

    QTest::newRow("a Reading group without records")
        << QList<FinishQuizModel>{group("RC-Test-01", {})} << QList<FinishQuizModel>{};
    QTest::newRow("a Listening group without records")
        << QList<FinishQuizModel>{good} << QList<FinishQuizModel>{group("LC-Test-01", {})};
    // "Bonus" carries no question number, so this entry cannot be placed in a part.
    QTest::newRow("a score entry titled without a number")
        << QList<FinishQuizModel>{good, group("RC-Test-01", {record(untitled)})} << QList<FinishQuizModel>{};
    QTest::newRow("a score entry without a title")
        << QList<FinishQuizModel>{} << QList<FinishQuizModel>{group("LC-Test-01", {record(noTitle)})};
}

void AnalyticProviderTest::noRecordData() {
    QFETCH(QList<FinishQuizModel>, reading);
    QFETCH(QList<FinishQuizModel>, listening);
    AnalyticProvider store(nullptr);
    QString error;
    // A first successful run sets figures and attempts that the failing run must leave unchanged.
    QVERIFY(store.recompute({group("RC-Test-01", {record(firstRight(62), "1000")})},
                            {group("LC-Test-01", {record(firstRight(70), "2000")})}, &error));
    const Figures before = figuresOf(store);
    const QList<AttemptEntry> attemptsBefore = store.attempts();

    // A run that fails returns false and leaves a message in error.
    QVERIFY(!store.recompute(reading, listening, &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(figuresOf(store), before); // a failed run changes nothing
    QCOMPARE(store.attempts(), attemptsBefore);
}

void AnalyticProviderTest::scoresOtherThanZeroOrOneCountZero() {
    // Stored scores that would add up past any count (or below zero) count 0 each; the run completes and says so.
    QJsonArray hostile = firstRight(10);
    for (const QJsonValue& score :
         {QJsonValue(2147483647), QJsonValue(2147483647), QJsonValue(-3), QJsonValue("1"), QJsonValue(0.5)})
        hostile.append(QJsonObject{{"title", "Question 1"}, {"score", score}});
    AnalyticProvider store(nullptr);
    QString error;
    test::LogCapture log;
    QVERIFY2(store.recompute({group("RC-Test-01", {record(hostile, "1000")})}, {}, &error), qPrintable(error));
    QCOMPARE(store.readingCorrectCounts(), QList<int>{10});
    // Only the ten valid right answers count; the five odd entries add nothing, even though all
    // are titled Question 1.
    QCOMPARE(store.readingScore(), 5); // the Reading table's value for 10
    QCOMPARE(store.partAverages(), (QList<int>{0, 0, 0, 0, 10, 0, 0}));
    QCOMPARE(store.attempts().first().correct, 10);
    QVERIFY(!log.lines.isEmpty());
    // 100 entries from firstRight plus the five odd ones make 105, and the log names the five
    // rejected.
    QVERIFY(log.lines.first().contains("5 of 105 entries"));
}

void AnalyticProviderTest::attemptsInTimeOrder() {
    AnalyticProvider store(nullptr);
    QString error;
    // The RC-Test-02 record has no timestamp.
    QVERIFY(store.recompute({group("RC-Test-01", {record(firstRight(50), "3000"), record(firstRight(40), "1000")}),
                             group("RC-Test-02", {record(firstRight(30))})},
                            {group("LC-Test-01", {record(firstRight(60), "2000")})}, &error));
    QStringList order;
    for (const AttemptEntry& attempt : store.attempts())
        order << attempt.testId + ":" + QString::number(attempt.correct);
    // Dated attempts from both sections come in ascending time (1000, 2000, 3000), and the undated
    // one comes last.
    QCOMPARE(order, (QStringList{"RC-Test-01:40", "LC-Test-01:60", "RC-Test-01:50", "RC-Test-02:30"}));

    // The trend leaves out the attempt without a date.
    const QVariantList points = store.trendPoints();
    QCOMPARE(points.size(), 3);
    QStringList trend;
    for (const QVariant& point : points) {
        const QVariantMap map = point.toMap();
        // Each trend point is a map with section, time and the converted score.
        trend << map["section"].toString() + ":" + map["time"].toString() + ":" + map["score"].toString();
    }
    // Converted scores: Reading 40 → 115, Listening 60 → 295, Reading 50 → 175.
    QCOMPARE(trend, (QStringList{"Reading:1000:115", "Listening:2000:295", "Reading:3000:175"}));
}

void AnalyticProviderTest::timeUsed_data() {
    QTest::addColumn<QString>("onTime");
    // Time left as text, or an invalid QVariant when none is stored; the same goes for the
    // expected time used.
    QTest::addColumn<QVariant>("timeLeft"); // text, or invalid for none
    QTest::addColumn<QVariant>("timeUsed");

    // Time used is the full time minus the time left: 01:15:00 - 00:41:07 = 00:33:53; the next two
    // rows show 01:15:00 is the full time.
    QTest::newRow("on time") << "yes" << QVariant("00:41:07") << QVariant("00:33:53");
    QTest::newRow("out of time") << "no" << QVariant("00:00:00") << QVariant("01:15:00");
    QTest::newRow("started and submitted at once") << "yes" << QVariant("01:15:00") << QVariant("00:00:00");
    // There is no result when the clock never started, for Listening, for text not in hh:mm:ss
    // form, and when more than the full time is left.
    QTest::newRow("clock never started") << "notTimer" << QVariant("") << QVariant();
    QTest::newRow("Listening") << "" << QVariant() << QVariant();
    QTest::newRow("not a clock text") << "yes" << QVariant("41:07") << QVariant();
    QTest::newRow("more than the full time left") << "yes" << QVariant("02:00:00") << QVariant();
}

void AnalyticProviderTest::timeUsed() {
    QFETCH(QString, onTime);
    QFETCH(QVariant, timeLeft);
    QFETCH(QVariant, timeUsed);
    AttemptEntry attempt;
    attempt.onTime = onTime;
    // An invalid timeLeft leaves attempt.timeLeft unset rather than set to an empty string.
    if (timeLeft.isValid())
        attempt.timeLeft = timeLeft.toString();
    const std::optional<QString> used = history::timeUsed(attempt);
    QCOMPARE(used.has_value(), timeUsed.isValid());
    if (used)
        QCOMPARE(*used, timeUsed.toString());
}

void AnalyticProviderTest::csvRowsReadBack() {
    AnalyticProvider store(nullptr);
    QString error;
    // The id with a comma and quote marks must come out quoted, with its quotes doubled; the
    // millisecond part of the second timestamp does not appear in its cell.
    QVERIFY(store.recompute(
        {group(R"(Mock, "A")", {record(firstRight(62), "1718020800000", "00:41:07", "UserOnTimeReading.yes")}),
         group("RC-Test-02", {record(firstRight(10), std::nullopt, "", "UserOnTimeReading.notTimer")})},
        {group("LC-Test-01", {record(firstRight(75), "1718024400500", std::nullopt, "")})}, &error));
    QTemporaryDir dir;
    const QString path = dir.filePath("history.csv");
    // exportHistory returns an empty string on success and an error text on failure.
    QCOMPARE(store.exportHistory(QUrl::fromLocalFile(path)), QString());
    // Rows end in CRLF, in time order; the undated Reading row is last with an empty date, and the
    // Listening row has empty time_used and on_time cells.
    QCOMPARE(readAll(path), QByteArray("date_time,section,test_id,correct_answers,score,time_used,on_time\r\n"
                                       "2024-06-10T19:00:00+07:00,Reading,\"Mock, \"\"A\"\"\",62,260,00:33:53,yes\r\n"
                                       "2024-06-10T20:00:00+07:00,Listening,LC-Test-01,75,385,,\r\n"
                                       ",Reading,RC-Test-02,10,5,,notTimer\r\n"));

    // Writing again over a longer file leaves only the new rows.
    QVERIFY(store.recompute({}, {}, &error));
    QCOMPARE(store.exportHistory(QUrl::fromLocalFile(path)), QString());
    QCOMPARE(readAll(path), QByteArray("date_time,section,test_id,correct_answers,score,time_used,on_time\r\n"));
    // The folder ends up holding only the target file, with no temporary file left beside it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"history.csv"});
}

void AnalyticProviderTest::csvFailureLeavesNoFile_data() {
    // Each target is one the export cannot write to: a missing folder, a path under a plain file,
    // or the folder itself.
    QTest::addColumn<QString>("target"); // relative to a fresh folder that holds one file, "plain"
    QTest::newRow("in a folder that does not exist") << "missing/history.csv";
    QTest::newRow("under a file") << "plain/history.csv";
    QTest::newRow("onto a folder") << ".";
}

void AnalyticProviderTest::csvFailureLeavesNoFile() {
    QFETCH(QString, target);
    AnalyticProvider store(nullptr);
    QString error;
    QVERIFY(store.recompute({group("RC-Test-01", {record(firstRight(62), "1000")})}, {}, &error));
    QTemporaryDir dir;
    // An empty plain file, so that "plain/history.csv" has a file where a folder would have to be.
    QFile plain(dir.filePath("plain"));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();

    test::LogCapture log;
    // A non-empty return marks the failure; exactly one log line is expected with it.
    QVERIFY(!store.exportHistory(QUrl::fromLocalFile(dir.filePath(target))).isEmpty());
    QCOMPARE(log.lines.size(), 1);
    QVERIFY(log.lines.first().startsWith("Could not write "));
    // Hidden is included so that a leftover hidden temporary file would also fail this check.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{"plain"});
    // The plain file must still be empty after the failed write.
    QCOMPARE(readAll(dir.filePath("plain")), QByteArray());
}

void AnalyticProviderTest::csvCellsNeverStartAFormula_data() {
    QTest::addColumn<QString>("testId");
    QTest::addColumn<QByteArray>("cell"); // as written between the commas
    // A leading =, +, -, @, tab or carriage return gets an apostrophe in front; a cell holding a
    // comma, quote mark, carriage return or line feed is also quoted, with inner quotes doubled.
    QTest::newRow("equals") << "=HYPERLINK(\"http://x.test\")"
                            << QByteArray(R"csv("'=HYPERLINK(""http://x.test"")")csv");
    QTest::newRow("plus") << "+1+1" << QByteArray("'+1+1");
    QTest::newRow("minus") << "-2+3" << QByteArray("'-2+3");
    QTest::newRow("at") << "@SUM(A1:A9)" << QByteArray("'@SUM(A1:A9)");
    QTest::newRow("tab") << "\t=1" << QByteArray("'\t=1");
    QTest::newRow("carriage return") << "\r=1" << QByteArray("\"'\r=1\"");
    QTest::newRow("formula with a comma") << "=1,2" << QByteArray(R"("'=1,2")");
    // Only the first character decides: a sign inside the text, a leading space, an existing
    // apostrophe or a leading line feed gets no apostrophe.
    QTest::newRow("sign inside, not in front") << "RC-Test=1" << QByteArray("RC-Test=1");
    QTest::newRow("space in front") << " =1" << QByteArray(" =1");
    QTest::newRow("quote mark in front") << "'=1" << QByteArray("'=1");
    QTest::newRow("line feed in front") << "\n=1" << QByteArray("\"\n=1\"");
    QTest::newRow("empty") << "" << QByteArray("");
}

void AnalyticProviderTest::csvCellsNeverStartAFormula() {
    QFETCH(QString, testId);
    QFETCH(QByteArray, cell);
    AttemptEntry attempt;
    attempt.section = "Reading";
    attempt.testId = testId;
    attempt.correct = 1;
    attempt.score = 5;
    // The attempt has no timestamp, time left or on-time value, so those cells are empty around
    // the test_id cell being checked.
    const QByteArray csv = history::historyCsv({attempt});
    const QByteArray header = "date_time,section,test_id,correct_answers,score,time_used,on_time\r\n";
    QVERIFY(csv.startsWith(header));
    QCOMPARE(csv.mid(header.size()), ",Reading," + cell + ",1,5,,\r\n");
}

void AnalyticProviderTest::onTimeTakesOnlyItsKnownValues_data() {
    QTest::addColumn<QString>("userOnTime");
    QTest::addColumn<QString>("onTime");
    // Only "UserOnTimeReading." followed exactly by yes, no or notTimer is kept, as the bare name;
    // any other text, including another case, becomes empty.
    QTest::newRow("yes") << "UserOnTimeReading.yes"
                         << "yes";
    QTest::newRow("no") << "UserOnTimeReading.no"
                        << "no";
    QTest::newRow("no clock") << "UserOnTimeReading.notTimer"
                              << "notTimer";
    QTest::newRow("Listening") << ""
                               << "";
    QTest::newRow("a formula after the prefix") << "UserOnTimeReading.=cmd|' /C calc'!A0"
                                                << "";
    QTest::newRow("a formula alone") << "=1+1"
                                     << "";
    QTest::newRow("another enumeration") << "UserOnTimeReading.maybe"
                                         << "";
    QTest::newRow("a known name in other case") << "UserOnTimeReading.YES"
                                                << "";
}

void AnalyticProviderTest::onTimeTakesOnlyItsKnownValues() {
    QFETCH(QString, userOnTime);
    QFETCH(QString, onTime);
    AnalyticProvider store(nullptr);
    QString error;
    // The on-time value passes through recompute into the attempt and then into the exported row.
    QVERIFY(store.recompute({group("RC-Test-01", {record(firstRight(62), "1718020800000", "00:41:07", userOnTime)})},
                            {}, &error));
    QCOMPARE(store.attempts().size(), 1);
    QCOMPARE(store.attempts().first().onTime, onTime);
    QTemporaryDir dir;
    const QString path = dir.filePath("history.csv");
    QCOMPARE(store.exportHistory(QUrl::fromLocalFile(path)), QString());
    // on_time is the last cell, so the row must end with a comma, the expected value and CRLF.
    QVERIFY(readAll(path).endsWith("," + onTime.toUtf8() + "\r\n"));
}

// Runs the tests under a core application without a GUI.
QTEST_GUILESS_MAIN(AnalyticProviderTest)
#include "AnalyticProviderTest.moc"

// Catalogue order, identifiers from links, Listening pages, page order and the resume record's form.
#include "practice/TestContentRules.h"
#include "content/ActualListeningQuestionDetailModel.h"
#include "practice/PartBreakdown.h"
#include "practice/PlaybackText.h"
#include "practice/TestCache.h"
#include "practice/TestIdentifier.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

using namespace kobalin;

namespace {

// The legacy server base passed to every identifier call below. Only links that start with it lose
// their prefix, as the "other server kept" row shows.
const QString legacy = QStringLiteral("http://old.example.org");

// Builds a catalogue entry with only title and index set. An empty optional index marks an entry
// that has no position.
ActualTestTitleDataModel test(const QString& title, std::optional<qint64> index) {
    ActualTestTitleDataModel model;
    model.title = title;
    model.index = index;
    return model;
}

// Builds count Listening questions titled "Question 1" up to "Question n", each with one choice.
// fromJson is dereferenced directly, so the helper relies on this object always parsing.
QList<ActualListeningQuestionDetailModel> listeningQuestions(int count) {
    QList<ActualListeningQuestionDetailModel> questions;
    for (int n = 1; n <= count; ++n) {
        QString error;
        questions.append(*ActualListeningQuestionDetailModel::fromJson(
            QJsonObject{{"title", QStringLiteral("Question %1").arg(n)}, {"choice", QJsonObject{{"A", "a"}}}}, &error));
    }
    return questions;
}

// Builds a one-question page whose first title is the given JSON value. That value may be a
// string, a number or undefined, so the ordering tests can feed it titles it must reject.
Section sectionStartingAt(const QJsonValue& title) {
    Section section;
    Questions question;
    question.title = title;
    section.quizDetails = {question};
    return section;
}

// Reads back the first question title of each page, which is the key orderByFirstQuestion sorts
// on.
QStringList firstTitles(const QList<Section>& sections) {
    QStringList titles;
    for (const Section& section : sections)
        titles << section.quizDetails.first().title.toString();
    return titles;
}

} // namespace

class TestContentRulesTest : public QObject {
    Q_OBJECT
private slots:
    void catalogueHighestIndexFirst();
    void identifiers_data();
    void identifiers();
    void listeningPages_data();
    void listeningPages();
    void pagesOrderedByFirstQuestion();
    void pageWithoutQuestionNumberFails_data();
    void pageWithoutQuestionNumberFails();
    void resumeRecordForm();
    void resumeRecordWrongTypes_data();
    void resumeRecordWrongTypes();
    void audioPositionText_data();
    void audioPositionText();
    void storedPositionsReadLeniently_data();
    void storedPositionsReadLeniently();
    void remainingTime_data();
    void remainingTime();
    void spokenTime_data();
    void spokenTime();
    void partBreakdown_data();
    void partBreakdown();
};

// sortCatalogue puts indexed entries from highest to lowest index (10, 7, 3) and moves the two
// entries without an index after them. It keeps none-a before none-b, as they were given.
void TestContentRulesTest::catalogueHighestIndexFirst() {
    QList<ActualTestTitleDataModel> tests{test("three", 3), test("none-a", {}), test("ten", 10), test("seven", 7),
                                          test("none-b", {})};
    sortCatalogue(tests);
    QStringList titles;
    for (const auto& t : tests)
        titles << t.title;
    QCOMPARE(titles, (QStringList{"ten", "seven", "three", "none-a", "none-b"}));
}

// Each row gives a link and what each of the three identifier functions must make of it. The
// catalogue form drops any of the three known prefixes. The Listening form drops only the
// Listening and plain prefixes, so a Reading link stays whole; the Reading form does the reverse.
// Text with no prefix, or a link on another server, comes back unchanged.
void TestContentRulesTest::identifiers_data() {
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<QString>("listening");
    QTest::addColumn<QString>("reading");
    QTest::newRow("reading link") << legacy + "/addNewReading/RC-1"
                                  << "RC-1" << legacy + "/addNewReading/RC-1"
                                  << "RC-1";
    QTest::newRow("listening link") << legacy + "/addNewListeningRealTest/LC-1"
                                    << "LC-1"
                                    << "LC-1" << legacy + "/addNewListeningRealTest/LC-1";
    QTest::newRow("plain addNew") << legacy + "/addNew/Quiz-7"
                                  << "Quiz-7" << legacy + "/addNew/Quiz-7"
                                  << "Quiz-7";
    QTest::newRow("no prefix") << "LC-2"
                               << "LC-2"
                               << "LC-2"
                               << "LC-2";
    QTest::newRow("other server kept") << "http://elsewhere/addNew/X"
                                       << "http://elsewhere/addNew/X"
                                       << "http://elsewhere/addNew/X"
                                       << "http://elsewhere/addNew/X";
}

void TestContentRulesTest::identifiers() {
    QFETCH(QString, link);
    QFETCH(QString, catalogue);
    QFETCH(QString, listening);
    QFETCH(QString, reading);
    QCOMPARE(catalogueTestIdentifier(link, legacy), catalogue);
    QCOMPARE(listeningTestIdentifier(link, legacy), listening);
    QCOMPARE(readingTestIdentifier(link, legacy), reading);
}

// The expected Listening layout is pages of 6, 8, 7 and 10 questions, then 23 pages of 3, so 31 +
// 69 = 100 questions. With 101 questions the same pages form. With 99 grouping fails, shown by an
// empty size list.
void TestContentRulesTest::listeningPages_data() {
    QTest::addColumn<int>("questions");
    QTest::addColumn<QList<int>>("pageSizes");
    QList<int> toeic{6, 8, 7, 10};
    for (int i = 0; i < 23; ++i)
        toeic << 3;
    QTest::newRow("100") << 100 << toeic;
    QTest::newRow("101 ignores the last") << 101 << toeic;
    QTest::newRow("99 gives no pages") << 99 << QList<int>{};
}

void TestContentRulesTest::listeningPages() {
    QFETCH(int, questions);
    QFETCH(QList<int>, pageSizes);
    QString error;
    const auto pages = groupListeningQuestions(listeningQuestions(questions), &error);
    // Grouping returns pages exactly when the row expects them, and a failure must also leave a
    // message in error.
    QCOMPARE(pages.has_value(), !pageSizes.isEmpty());
    if (!pages) {
        QVERIFY(!error.isEmpty());
        return;
    }
    QList<int> sizes;
    for (const Section& page : *pages) {
        sizes << page.quizDetails.size();
        // Every page's audio field holds the JSON string "nil".
        QCOMPARE(page.audioLinkNoDirection, QJsonValue("nil"));
    }
    QCOMPARE(sizes, pageSizes);
    // Both passing rows end with question 100, so question 101 in the second row is left out
    // rather than appended.
    QCOMPARE(pages->last().quizDetails.last().title, QJsonValue("Question 100"));
    // The second page's first question carries "nil" as its image field.
    QCOMPARE(pages->at(1).quizDetails.first().imgURL1, QJsonValue("nil"));
}

// Compared as text, "Question 10" would sort before "Question 4". Expecting 1, 4, 10 shows that
// the number inside the title is what gets compared.
void TestContentRulesTest::pagesOrderedByFirstQuestion() {
    QList<Section> sections{sectionStartingAt("Question 10"), sectionStartingAt("Question 1"),
                            sectionStartingAt("Question 4")};
    QString error;
    QVERIFY(orderByFirstQuestion(sections, &error));
    QCOMPARE(firstTitles(sections), (QStringList{"Question 1", "Question 4", "Question 10"}));
}

// Titles with no readable question number: a number written as a word, a missing title, and a JSON
// number where text is expected.
void TestContentRulesTest::pageWithoutQuestionNumberFails_data() {
    QTest::addColumn<QJsonValue>("title");
    QTest::newRow("words") << QJsonValue("Question ten");
    QTest::newRow("no title") << QJsonValue(QJsonValue::Undefined);
    QTest::newRow("number value") << QJsonValue(3);
}

void TestContentRulesTest::pageWithoutQuestionNumberFails() {
    QFETCH(QJsonValue, title);
    QList<Section> sections{sectionStartingAt("Question 2"), sectionStartingAt(title)};
    // This copy proves that a failed ordering leaves the list exactly as it was, with no partial
    // sort.
    const QList<Section> before = sections;
    QString error;
    QVERIFY(!orderByFirstQuestion(sections, &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(sections, before);
}

void TestContentRulesTest::resumeRecordForm() {
    TestCache record;
    record.title = "Reading Test 1";
    record.realTestUserAnswer = QJsonArray{QJsonObject{{"title", "Question 1"}, {"choiceIndex", 3}},
                                           QJsonObject{{"title", "Question 2"}, {"choiceIndex", 1}}};
    record.realTestUserScore = QJsonArray{QJsonObject{{"title", "Question 1"}, {"score", 0}}};
    record.audioRemain = "0:00:00.000000";
    record.timeRemain = "4488";
    // The record must serialize as compact JSON with keys in the order title, realTestUserAnswer,
    // realTestUserScore, audioRemain, timeRemain. timeRemain stays a string.
    const QByteArray json = record.toJson().toJson();
    QCOMPARE(json, QByteArray(R"({"title":"Reading Test 1",)"
                              R"("realTestUserAnswer":[{"title":"Question 1","choiceIndex":3},)"
                              R"({"title":"Question 2","choiceIndex":1}],)"
                              R"("realTestUserScore":[{"title":"Question 1","score":0}],)"
                              R"("audioRemain":"0:00:00.000000","timeRemain":"4488"})"));
    QString error;
    // Parsing the written bytes back yields a record equal to the one written.
    QCOMPARE(TestCache::fromJson(QJsonDocument::fromJson(json).object(), &error), std::optional(record));
    // An empty object still parses as a record. The title stays unset, and titleText gives an
    // empty string for it.
    const auto empty = TestCache::fromJson(QJsonObject(), &error);
    QVERIFY(empty && !empty->title && empty->titleText().isEmpty());
}

void TestContentRulesTest::resumeRecordWrongTypes_data() {
    // Each object holds one field of the wrong JSON type. Any such field makes the whole parse
    // fail with a message instead of the field being skipped.
    QTest::addColumn<QJsonObject>("object");
    QTest::newRow("title a number") << QJsonObject{{"title", 1}};
    QTest::newRow("answers an object") << QJsonObject{{"realTestUserAnswer", QJsonObject()}};
    QTest::newRow("time remain a number") << QJsonObject{{"timeRemain", 4488}};
}

void TestContentRulesTest::resumeRecordWrongTypes() {
    QFETCH(QJsonObject, object);
    QString error;
    QVERIFY(!TestCache::fromJson(object, &error));
    QVERIFY(!error.isEmpty());
}

// Positions are written as hours:minutes:seconds with six fractional digits. 725340 ms is 12 min
// 5.340 s, giving 0:12:05.340000. 36000001 ms is 10 h plus 1 ms, giving 10:00:00.001000 with the
// hour unpadded.
void TestContentRulesTest::audioPositionText_data() {
    QTest::addColumn<qint64>("milliseconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("nothing played") << qint64(0) << "0:00:00.000000";
    QTest::newRow("minutes") << qint64(725340) << "0:12:05.340000";
    QTest::newRow("hours unpadded") << qint64(36000000 + 1) << "10:00:00.001000";
}

void TestContentRulesTest::audioPositionText() {
    QFETCH(qint64, milliseconds);
    QFETCH(QString, text);
    QCOMPARE(kobalin::audioPositionText(milliseconds), text);
    // Reading each text back gives the same milliseconds, so these forms round-trip.
    QCOMPARE(audioPositionFromText(text), std::optional(milliseconds));
}

// Stored positions may omit the hour and minute fields: "12.5" reads as 12500 ms and "1:00" as
// 60000 ms. Extra fractional digits are accepted and rounded, so 1.0004996 s is 1000.4996 ms and
// reads as 1000. Non-digit fields or empty text give no value.
void TestContentRulesTest::storedPositionsReadLeniently_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("milliseconds");
    QTest::addColumn<bool>("readable");
    QTest::newRow("seconds only") << "12.5" << qint64(12500) << true;
    QTest::newRow("minutes and seconds") << "1:00" << qint64(60000) << true;
    QTest::newRow("microseconds round") << "0:00:01.0004996" << qint64(1000) << true;
    QTest::newRow("not a number") << "0:ab:01" << qint64(0) << false;
    QTest::newRow("empty") << "" << qint64(0) << false;
}

void TestContentRulesTest::storedPositionsReadLeniently() {
    QFETCH(QString, text);
    QFETCH(qint64, milliseconds);
    QFETCH(bool, readable);
    const auto position = audioPositionFromText(text);
    QCOMPARE(position.has_value(), readable);
    if (readable)
        QCOMPARE(*position, milliseconds);
}

// Minutes and seconds are padded to two digits, and an unpadded hour field is added only from one
// hour up. 3723000 ms is 1 h 2 min 3 s, giving 1:02:03, while 330000 ms is 5 min 30 s, giving
// 05:30.
void TestContentRulesTest::remainingTime_data() {
    QTest::addColumn<qint64>("milliseconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("five and a half minutes") << qint64(330000) << "05:30";
    QTest::newRow("hours kept when present") << qint64(3723000) << "1:02:03";
    QTest::newRow("under a minute") << qint64(59000) << "00:59";
    QTest::newRow("nothing left") << qint64(0) << "00:00";
    QTest::newRow("past the end") << qint64(-1500) << "00:01";
}

void TestContentRulesTest::remainingTime() {
    QFETCH(qint64, milliseconds);
    QFETCH(QString, text);
    QCOMPARE(remainingTimeText(milliseconds), text);
}

// The Thai phrase says time left in hours, minutes and seconds. Hours appear only from one hour
// up, and then minutes stay even at zero. Below an hour, minutes appear only when non-zero, and
// seconds always appear. Milliseconds are dropped, not rounded, so 330999 ms gives 5 minutes 30
// seconds; a negative time reads as 0 seconds.
void TestContentRulesTest::spokenTime_data() {
    QTest::addColumn<qint64>("milliseconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("a full Reading test") << qint64(75 * 60000) << "เหลือเวลา 1 ชั่วโมง 15 นาที 0 วินาที";
    QTest::newRow("an hour, no minutes") << qint64(3600000 + 4000) << "เหลือเวลา 1 ชั่วโมง 0 นาที 4 วินาที";
    QTest::newRow("minutes and seconds") << qint64(330999) << "เหลือเวลา 5 นาที 30 วินาที";
    QTest::newRow("under a minute") << qint64(59000) << "เหลือเวลา 59 วินาที";
    QTest::newRow("nothing left") << qint64(0) << "เหลือเวลา 0 วินาที";
    QTest::newRow("past the end") << qint64(-1500) << "เหลือเวลา 0 วินาที";
}

void TestContentRulesTest::spokenTime() {
    QFETCH(qint64, milliseconds);
    QFETCH(QString, text);
    QCOMPARE(spokenTimeLeft(milliseconds), text);
}

// Listening splits questions 1-100 into four parts: 1-6, 7-31, 32-70 and 71-100, of 6, 25, 39 and
// 30 questions. Reading splits them into three parts: 1-30, 31-46 and 47-100. Percentages are
// truncated: 1 of 6 gives 16, 2 of 16 gives 12, and 1 of 54 gives 1.
void TestContentRulesTest::partBreakdown_data() {
    QTest::addColumn<QJsonArray>("scores");
    QTest::addColumn<bool>("listening");
    QTest::addColumn<QList<int>>("correct");
    QTest::addColumn<QList<int>>("percent");
    const auto entry = [](const QString& title, int score) { return QJsonObject{{"title", title}, {"score", score}}; };
    QJsonArray allRight;
    for (int n = 1; n <= 100; ++n)
        allRight.append(entry(QStringLiteral("Question %1").arg(n), 1));
    // With all 100 answers right, each part's count equals its size and reaches 100 percent.
    QTest::newRow("every Listening answer right")
        << allRight << true << QList<int>{6, 25, 39, 30} << QList<int>{100, 100, 100, 100};
    // With no answers, each Reading part still appears, with 0 correct and 0 percent.
    QTest::newRow("no Reading answers") << QJsonArray() << false << QList<int>{0, 0, 0} << QList<int>{0, 0, 0};
    // Question 6 closes Part 1, 31 closes Part 2 and 32 opens Part 3. Question 7 lands in Part 2
    // but scores 0, so Part 2 counts only Question 31.
    QTest::newRow("31 and 32 on the Listening borders")
        << QJsonArray{entry("Question 31", 1), entry("Question 32", 1), entry("Question 6", 1), entry("Question 7", 0)}
        << true << QList<int>{1, 1, 1, 0} << QList<int>{16, 4, 2, 0};
    QTest::newRow("31 in Reading Part 6, 46 and 47")
        << QJsonArray{entry("Question 31", 1), entry("Question 46", 1), entry("Question 47", 1)} << false
        << QList<int>{0, 2, 1} << QList<int>{0, 12, 1};
    // Two titles have no number and one is numbered 101, and none of them counts toward any part.
    // Only Questions 1 and 2 count, and 2 of 6 gives 33 percent.
    QTest::newRow("no number, above 100") << QJsonArray{entry("Question five", 1), entry("Question 101", 1),
                                                        entry("Q", 1), entry("Question 2", 1), entry("Question 1", 1)}
                                          << true << QList<int>{2, 0, 0, 0} << QList<int>{33, 0, 0, 0};
    // A stored score other than 0 or 1 counts 0: no part goes past its question count, no sum overflows.
    QTest::newRow("scores other than 0 or 1") << QJsonArray{entry("Question 1", 2147483647),
                                                            entry("Question 2", 2147483647),
                                                            entry("Question 3", 1),
                                                            entry("Question 7", -5),
                                                            entry("Question 8", 1),
                                                            QJsonObject{{"title", "Question 32"}, {"score", 0.5}},
                                                            QJsonObject{{"title", "Question 71"}, {"score", "1"}}}
                                              << true << QList<int>{1, 1, 0, 0} << QList<int>{16, 4, 0, 0};
}

void TestContentRulesTest::partBreakdown() {
    QFETCH(QJsonArray, scores);
    QFETCH(bool, listening);
    QFETCH(QList<int>, correct);
    QFETCH(QList<int>, percent);
    const QList<PartResult> parts = kobalin::partBreakdown(scores, listening);
    QList<int> counted;
    QList<int> shares;
    for (const PartResult& part : parts) {
        counted << part.correct;
        // accuracyPercent takes each part's own total, so the expected percentages depend on the
        // part sizes.
        shares << accuracyPercent(part.correct, part.total);
    }
    QCOMPARE(counted, correct);
    QCOMPARE(shares, percent);
    // The first part's caption gives, in Thai, its part number and question range. This holds for
    // both kinds of test, including a Reading breakdown with no scores.
    QCOMPARE(parts.first().caption, listening ? QString("พาร์ท 1 ข้อ 1-6") : QString("พาร์ท 5 ข้อ 1-30"));
}

QTEST_GUILESS_MAIN(TestContentRulesTest)
#include "TestContentRulesTest.moc"

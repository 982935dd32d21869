// Catalogue order, identifiers from links, Listening pages, page order and the resume record's form.
#include "practice/TestContentRules.h"
#include "content/ActualListeningQuestionDetailModel.h"
#include "practice/TestCache.h"
#include "practice/TestIdentifier.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

using namespace kobalin;

namespace {

const QString legacy = QStringLiteral("http://old.example.org");

ActualTestTitleDataModel test(const QString& title, std::optional<qint64> index) {
    ActualTestTitleDataModel model;
    model.title = title;
    model.index = index;
    return model;
}

QList<ActualListeningQuestionDetailModel> listeningQuestions(int count) {
    QList<ActualListeningQuestionDetailModel> questions;
    for (int n = 1; n <= count; ++n) {
        QString error;
        questions.append(*ActualListeningQuestionDetailModel::fromJson(
            QJsonObject{{"title", QStringLiteral("Question %1").arg(n)}, {"choice", QJsonObject{{"A", "a"}}}}, &error));
    }
    return questions;
}

Section sectionStartingAt(const QJsonValue& title) {
    Section section;
    Questions question;
    question.title = title;
    section.quizDetails = {question};
    return section;
}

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
};

void TestContentRulesTest::catalogueHighestIndexFirst() {
    QList<ActualTestTitleDataModel> tests{test("three", 3), test("none-a", {}), test("ten", 10), test("seven", 7),
                                          test("none-b", {})};
    sortCatalogue(tests);
    QStringList titles;
    for (const auto& t : tests)
        titles << t.title;
    QCOMPARE(titles, (QStringList{"ten", "seven", "three", "none-a", "none-b"}));
}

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
    QCOMPARE(pages.has_value(), !pageSizes.isEmpty());
    if (!pages) {
        QVERIFY(!error.isEmpty());
        return;
    }
    QList<int> sizes;
    for (const Section& page : *pages) {
        sizes << page.quizDetails.size();
        QCOMPARE(page.audioLinkNoDirection, QJsonValue("nil"));
    }
    QCOMPARE(sizes, pageSizes);
    QCOMPARE(pages->last().quizDetails.last().title, QJsonValue("Question 100"));
    QCOMPARE(pages->at(1).quizDetails.first().imgURL1, QJsonValue("nil"));
}

void TestContentRulesTest::pagesOrderedByFirstQuestion() {
    QList<Section> sections{sectionStartingAt("Question 10"), sectionStartingAt("Question 1"),
                            sectionStartingAt("Question 4")};
    QString error;
    QVERIFY(orderByFirstQuestion(sections, &error));
    QCOMPARE(firstTitles(sections), (QStringList{"Question 1", "Question 4", "Question 10"}));
}

void TestContentRulesTest::pageWithoutQuestionNumberFails_data() {
    QTest::addColumn<QJsonValue>("title");
    QTest::newRow("words") << QJsonValue("Question ten");
    QTest::newRow("no title") << QJsonValue(QJsonValue::Undefined);
    QTest::newRow("number value") << QJsonValue(3);
}

void TestContentRulesTest::pageWithoutQuestionNumberFails() {
    QFETCH(QJsonValue, title);
    QList<Section> sections{sectionStartingAt("Question 2"), sectionStartingAt(title)};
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
    const QByteArray json = record.toJson().toJson();
    QCOMPARE(json, QByteArray(R"({"title":"Reading Test 1",)"
                              R"("realTestUserAnswer":[{"title":"Question 1","choiceIndex":3},)"
                              R"({"title":"Question 2","choiceIndex":1}],)"
                              R"("realTestUserScore":[{"title":"Question 1","score":0}],)"
                              R"("audioRemain":"0:00:00.000000","timeRemain":"4488"})"));
    QString error;
    QCOMPARE(TestCache::fromJson(QJsonDocument::fromJson(json).object(), &error), std::optional(record));
    const auto empty = TestCache::fromJson(QJsonObject(), &error);
    QVERIFY(empty && !empty->title && empty->titleText().isEmpty());
}

void TestContentRulesTest::resumeRecordWrongTypes_data() {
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
    QCOMPARE(audioPositionFromText(text), std::optional(milliseconds));
}

QTEST_GUILESS_MAIN(TestContentRulesTest)
#include "TestContentRulesTest.moc"

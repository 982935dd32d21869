// The content and attempt records read from JSON: good objects read, a value of the wrong JSON type fails the
// whole record.
#include "content/ActualListeningQuestionDetailModel.h"
#include "content/ActualTestTitleDataModel.h"
#include "content/AnswerRecordModel.h"
#include "content/FinishQuizModel.h"
#include "content/QuizTopSectionDataAndQuestionDetailsModel.h"
#include "content/TitlePageDataModel.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace kobalin;
using namespace Qt::StringLiterals;

namespace {

// Parses test text into an object and stops the whole run through qFatal if the text is not a
// valid JSON object, so a mistyped row cannot pass as an unreadable record.
QJsonObject object(const char* json) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        qFatal("bad JSON in the test: %s", json);
    return document.object();
}

// A complete Reading question as the services send it.
// (Adjacent one-line literals: moc cannot read a raw string that spans lines at this point of a file.)
constexpr char readingQuestion[] =
    R"({"quizContentID":"RC1-Q131","title":"Question 131","imgURL":"nil","questionAudio":"nil",)"
    R"("correctChoice":"(C) schedule","correctChoiceIndex":3,"answerScript":"nil",)"
    R"("choice":{"A":"(A) x","B":"(B) y","C":"(C) z","D":"(D) w"},"quizQuestion":"131.",)"
    R"("questionDescription":"Questions 131-134","imgURL1":"https://img.example.org/p.png","imgURL2":"nil",)"
    R"("imgURL3":"nil","imgText1":"t","thaiImgURL1":"https://img.example.org/th.png","quesionNumber":"131",)"
    R"("questionNumber":"999"})";

} // namespace

// Each group of slots covers one record type: test titles, questions and their choices, listening
// questions, sections, quiz titles, then time use, answer records and finished quizzes.
class RecordsTest : public QObject {
    Q_OBJECT
private slots:
    void testTitleReadsEveryMember();
    void testTitleTypes_data();
    void testTitleTypes();

    void questionReadsValuesAsTheyAre();
    void questionNeedsChoiceObject_data();
    void questionNeedsChoiceObject();
    void choiceKeepsMissingD();

    void listeningQuestionNeedsChoice();
    void listeningQuestionToQuestions();

    void section_data();
    void section();

    void quizTitleTypes_data();
    void quizTitleTypes();

    void listeningTimeUse();
    void answerRecord_data();
    void answerRecord();
    void finishQuizModel_data();
    void finishQuizModel();
};

// Each text member is compared with the source, and index with an optional holding 12; pdfLink is
// given but not compared.
void RecordsTest::testTitleReadsEveryMember() {
    const QJsonObject json = object(R"({"title":"t1","imageLink":"https://i/1.png","detailsLink":"d1",
        "rcOrLCID":"RC1","soundLink":"https://s/1.mp3","index":12,"displayTitle":"ชุดที่ 1","pdfLink":"p"})");
    QString error;
    const auto test = ActualTestTitleDataModel::fromJson(json, &error);
    QVERIFY2(test, qPrintable(error));
    QCOMPARE(test->title, json["title"].toString());
    QCOMPARE(test->imageLink, json["imageLink"].toString());
    QCOMPARE(test->detailsLink, json["detailsLink"].toString());
    QCOMPARE(test->rcOrLCID, json["rcOrLCID"].toString());
    QCOMPARE(test->soundLink, json["soundLink"].toString());
    QCOMPARE(test->index, std::optional<qint64>(12));
    QCOMPARE(test->displayTitle, json["displayTitle"].toString());
}

// Null members read as absent, 3.0 reads as a whole index and unknown keys are skipped; text, a
// fraction or a boolean for index, or a non-text value for a text member, fails the record.
void RecordsTest::testTitleTypes_data() {
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<QString>("failingKey"); // named in the failure text

    QTest::newRow("no index") << QByteArray(R"({"title":"t","displayTitle":"d"})") << true << QString();
    QTest::newRow("empty object") << QByteArray("{}") << true << QString();
    QTest::newRow("null members count as absent")
        << QByteArray(R"({"title":null,"index":null,"pdfLink":null})") << true << QString();
    QTest::newRow("index written as 3.0") << QByteArray(R"({"index":3.0})") << true << QString();
    QTest::newRow("unknown keys are ignored") << QByteArray(R"({"title":"t","extra":[1,2]})") << true << QString();
    QTest::newRow("index as text") << QByteArray(R"({"title":"t","index":"3"})") << false << u"index"_s;
    QTest::newRow("index with a fraction") << QByteArray(R"({"index":2.5})") << false << u"index"_s;
    QTest::newRow("index as boolean") << QByteArray(R"({"index":true})") << false << u"index"_s;
    QTest::newRow("pdfLink as number") << QByteArray(R"({"title":"t","pdfLink":5})") << false << u"pdfLink"_s;
    QTest::newRow("title as number") << QByteArray(R"({"title":1})") << false << u"title"_s;
    QTest::newRow("soundLink as list") << QByteArray(R"({"soundLink":[]})") << false << u"soundLink"_s;
    QTest::newRow("displayTitle as object") << QByteArray(R"({"displayTitle":{}})") << false << u"displayTitle"_s;
}

// A failing row must name its key in double quotes in the error, for example "index" for the row
// with index as text.
void RecordsTest::testTitleTypes() {
    QFETCH(QByteArray, json);
    QFETCH(bool, readable);
    QFETCH(QString, failingKey);
    QString error;
    const auto test = ActualTestTitleDataModel::fromJson(object(json.constData()), &error);
    QCOMPARE(test.has_value(), readable);
    if (!readable)
        QVERIFY2(error.contains(u'"' + failingKey + u'"'), qPrintable(error));
}

// Question members are QJsonValues and are compared straight with the source's values.
void RecordsTest::questionReadsValuesAsTheyAre() {
    const QJsonObject json = object(readingQuestion);
    QString error;
    const auto q = Questions::fromJson(json, &error);
    QVERIFY2(q, qPrintable(error));
    QCOMPARE(q->quizContentID, json["quizContentID"]);
    QCOMPARE(q->title, json["title"]);
    QCOMPARE(q->correctChoiceIndex, json["correctChoiceIndex"]);
    QCOMPARE(q->choice.C, json["choice"]["C"]);
    QCOMPARE(q->questionDescription, json["questionDescription"]);
    QCOMPARE(q->imgURL1, json["imgURL1"]);
    QCOMPARE(q->thaiImgURL1, json["thaiImgURL1"]);
    QVERIFY(q->thaiImgURL2.isUndefined()); // absent stays absent
    // The key is spelt "quesionNumber"; a "questionNumber" key is not read into it.
    QCOMPARE(q->quesionNumber, json["quesionNumber"]);

    // A question whose label comes only under "questionNumber" has no quesionNumber.
    QJsonObject misspelt = json;
    // With only "questionNumber":"999" left, the record still reads and quesionNumber is
    // undefined.
    misspelt.remove(u"quesionNumber"_s);
    const auto withoutIt = Questions::fromJson(misspelt, &error);
    QVERIFY(withoutIt);
    QVERIFY(withoutIt->quesionNumber.isUndefined());

    // Values are kept whatever their type: the screens decide what to show.
    QJsonObject oddTypes = json;
    // A number for title and null for imgURL1 are kept as such, and the record still reads.
    oddTypes[u"title"_s] = 131;
    oddTypes[u"imgURL1"_s] = QJsonValue::Null;
    const auto kept = Questions::fromJson(oddTypes, &error);
    QVERIFY(kept);
    QCOMPARE(kept->title, QJsonValue(131));
    QVERIFY(kept->imgURL1.isNull());
}

// Missing, null, text and list all fail the question, with "choice" named in the error.
void RecordsTest::questionNeedsChoiceObject_data() {
    QTest::addColumn<QJsonValue>("choice");
    QTest::newRow("missing") << QJsonValue(QJsonValue::Undefined);
    QTest::newRow("null") << QJsonValue(QJsonValue::Null);
    QTest::newRow("text") << QJsonValue(u"A,B,C,D"_s);
    QTest::newRow("list") << QJsonValue(QJsonArray{u"A"_s, u"B"_s});
}

void RecordsTest::questionNeedsChoiceObject() {
    QFETCH(QJsonValue, choice);
    QJsonObject json = object(readingQuestion);
    json.remove(u"choice"_s);
    // The missing row leaves the key removed; every other row puts its value back in.
    if (!choice.isUndefined())
        json[u"choice"_s] = choice;
    QString error;
    // The question fails as a whole, not only its choice.
    QVERIFY(!Questions::fromJson(json, &error));
    QVERIFY2(error.contains(u"\"choice\""_s), qPrintable(error));
}

void RecordsTest::choiceKeepsMissingD() {
    // The error pointer may be null. A choice with only A, B and C reads, and D stays undefined
    // rather than null or empty text.
    const auto choice = Choice::fromJson(object(R"json({"A":"(A)","B":"(B)","C":"(C)"})json"), nullptr);
    QVERIFY(choice);
    QCOMPARE(choice->A, QJsonValue(u"(A)"_s));
    QCOMPARE(choice->C, QJsonValue(u"(C)"_s));
    QVERIFY(choice->D.isUndefined());
}

void RecordsTest::listeningQuestionNeedsChoice() {
    QString error;
    // A text choice fails and names "choice"; an empty choice object is enough to read.
    QVERIFY(!ActualListeningQuestionDetailModel::fromJson(object(R"({"title":"Question 7","choice":"ABC"})"), &error));
    QVERIFY(error.contains(u"\"choice\""_s));
    QVERIFY(ActualListeningQuestionDetailModel::fromJson(object(R"({"title":"Question 7","choice":{}})"), &error));
}

void RecordsTest::listeningQuestionToQuestions() {
    const QJsonObject json = object(R"json({"questionContentID":"LC1-Q7","questionNumber":7,"title":"Question 7",
        "imgURL":"https://img.example.org/7.jpg","questionText":"Where is the man?","correctChoice":"(B) At work",
        "correctChoiceIndex":2,"answerScript":"script","questionAudio":"https://a.example.org/7.mp3",
        "choice":{"A":"(A)","B":"(B)","C":"(C)","D":"(D)"}})json");
    const auto lc = ActualListeningQuestionDetailModel::fromJson(json, nullptr);
    QVERIFY(lc);
    // toQuestions carries questionContentID into quizContentID and questionText into quizQuestion,
    // copies the shared members and the choice, sets imgURL1 to imgURL3 and questionDescription to
    // the text "nil", and leaves thaiImgURL1, thaiImgURL3 and quesionNumber undefined even though
    // the source has questionNumber 7.
    const Questions q = lc->toQuestions();
    QCOMPARE(q.quizContentID, json["questionContentID"]);
    QCOMPARE(q.title, json["title"]);
    QCOMPARE(q.imgURL, json["imgURL"]);
    QCOMPARE(q.questionAudio, json["questionAudio"]);
    QCOMPARE(q.correctChoice, json["correctChoice"]);
    QCOMPARE(q.correctChoiceIndex, json["correctChoiceIndex"]);
    QCOMPARE(q.answerScript, json["answerScript"]);
    QCOMPARE(q.quizQuestion, json["questionText"]);
    QCOMPARE(q.choice, lc->choice);
    const QJsonValue nil(u"nil"_s);
    QCOMPARE(q.imgURL1, nil);
    QCOMPARE(q.imgURL2, nil);
    QCOMPARE(q.imgURL3, nil);
    QCOMPARE(q.questionDescription, nil);
    QVERIFY(q.thaiImgURL1.isUndefined());
    QVERIFY(q.thaiImgURL3.isUndefined());
    QVERIFY(q.quesionNumber.isUndefined());
}

// Two questions read in order with the section's audio link kept, and an empty list gives no
// questions; a missing or non-list quizDetails, a non-object element or a question without choice
// fails the section.
void RecordsTest::section_data() {
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<int>("questions"); // -1: unreadable
    const QByteArray q1 = R"({"title":"Question 1","choice":{"A":"a"}})";
    const QByteArray q2 = R"({"title":"Question 2","choice":{"A":"b"}})";
    QTest::newRow("two questions") << QByteArray(R"({"quizName":"Part 6","audioLinkNoDirection":"https://a/s.mp3",
        "quizDetails":[)" + q1 + "," + q2 + "]}")
                                   << 2;
    QTest::newRow("no questions") << QByteArray(R"({"quizDetails":[]})") << 0;
    QTest::newRow("quizDetails missing") << QByteArray(R"({"quizName":"Part 6"})") << -1;
    QTest::newRow("quizDetails an object") << QByteArray(R"({"quizDetails":)" + q1 + "}") << -1;
    QTest::newRow("element not an object") << QByteArray(R"({"quizDetails":[)" + q1 + R"(,"Question 2"]})") << -1;
    QTest::newRow("question without choice")
        << QByteArray(R"({"quizDetails":[)" + q1 + R"(,{"title":"Question 2"}]})") << -1;
}

void RecordsTest::section() {
    QFETCH(QByteArray, json);
    QFETCH(int, questions);
    const QJsonObject source = object(json.constData());
    QString error;
    const auto section = QuizTopSectionDataAndQuestionDetailsModel::fromJson(source, &error);
    QCOMPARE(section.has_value(), questions >= 0);
    if (!section) {
        // Every failure in these rows traces to quizDetails, so the error must name it.
        QVERIFY2(error.contains(u"quizDetails"_s), qPrintable(error));
        return;
    }
    QCOMPARE(section->quizDetails.size(), questions);
    QCOMPARE(section->audioLinkNoDirection, source["audioLinkNoDirection"]);
    const QJsonArray details = source["quizDetails"].toArray();
    for (int i = 0; i < questions; ++i) // payload order
        QCOMPARE(section->quizDetails[i].title, details[i]["title"]);
}

// Text members must be text and quizNumber a whole number; any other type, including "2" as text
// or 1.5, fails the title.
void RecordsTest::quizTitleTypes_data() {
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("readable");
    QTest::newRow("complete") << QByteArray(R"({"Part":"Part 3","quizNumber":2,"testSection":"Conversations",
        "description":"d","quizContestID":"P3-2","quizLink":"https://l/addNew/P3Quiz2"})")
                              << true;
    QTest::newRow("only a number") << QByteArray(R"({"quizNumber":1})") << true;
    QTest::newRow("Part as number") << QByteArray(R"({"Part":3})") << false;
    QTest::newRow("quizNumber as text") << QByteArray(R"({"quizNumber":"2"})") << false;
    QTest::newRow("quizNumber with a fraction") << QByteArray(R"({"quizNumber":1.5})") << false;
    QTest::newRow("description as list") << QByteArray(R"({"description":[]})") << false;
    QTest::newRow("quizLink as object") << QByteArray(R"({"quizLink":{}})") << false;
}

void RecordsTest::quizTitleTypes() {
    QFETCH(QByteArray, json);
    QFETCH(bool, readable);
    const QJsonObject source = object(json.constData());
    const auto quiz = TitlePageDataModel::fromJson(source, nullptr);
    QCOMPARE(quiz.has_value(), readable);
    if (!quiz)
        return;
    // quizNumber is compared as an optional of the source's integer: 2 for the complete row and 1
    // for the other.
    QCOMPARE(quiz->quizNumber, std::optional<qint64>(source["quizNumber"].toInteger()));
    QCOMPARE(quiz->testSection, source["testSection"].toString());
    QCOMPARE(quiz->quizContestID, source["quizContestID"].toString());
    QCOMPARE(quiz->quizLink, source["quizLink"].toString());
}

void RecordsTest::listeningTimeUse() {
    // An empty userOnTime text is kept as an empty string, distinct from absent, while the missing
    // timeUse member gives nullopt.
    const auto time = TimeUse::fromJson(object(R"({"userOnTime":""})"), nullptr);
    QVERIFY(time);
    QCOMPARE(time->timeUse, std::nullopt);
    QCOMPARE(time->userOnTime, std::optional<QString>(u""_s));
}

// timeUse must be an object and lisofanswer and lisofscore must be lists; within timeUse each
// value, and timestamp when present, must be text, so a number in any of them fails the record.
void RecordsTest::answerRecord_data() {
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("readable");
    QTest::newRow("reading record") << QByteArray(R"({"timeUse":{"timeUse":"00:10:00","userOnTime":
        "UserOnTimeReading.yes","expectedTime":"01:15:00"},"timestamp":"1718000000000",
        "lisofanswer":[{"title":"Question 1","choiceIndex":2}],"lisofscore":[{"title":"Question 1","score":0}]})")
                                    << true;
    // An empty timeUse object and no timestamp still read.
    QTest::newRow("no timestamp") << QByteArray(R"({"timeUse":{},"lisofanswer":[],"lisofscore":[]})") << true;
    QTest::newRow("timeUse missing") << QByteArray(R"({"lisofanswer":[],"lisofscore":[]})") << false;
    QTest::newRow("lisofanswer missing") << QByteArray(R"({"timeUse":{},"lisofscore":[]})") << false;
    QTest::newRow("lisofscore an object") << QByteArray(R"({"timeUse":{},"lisofanswer":[],"lisofscore":{}})") << false;
    QTest::newRow("time-use value a number")
        << QByteArray(R"({"timeUse":{"timeUse":600},"lisofanswer":[],"lisofscore":[]})") << false;
    QTest::newRow("expectedTime a number")
        << QByteArray(R"({"timeUse":{"expectedTime":4500},"lisofanswer":[],"lisofscore":[]})") << false;
    QTest::newRow("timestamp a number")
        << QByteArray(R"({"timeUse":{},"timestamp":1718000000000,"lisofanswer":[],"lisofscore":[]})") << false;
}

void RecordsTest::answerRecord() {
    QFETCH(QByteArray, json);
    QFETCH(bool, readable);
    const QJsonObject source = object(json.constData());
    const auto record = AnswerRecordModel::fromJson(source, nullptr);
    QCOMPARE(record.has_value(), readable);
    if (!record)
        return;
    // Both lists are kept as the source's arrays, entry for entry.
    QCOMPARE(record->lisofanswer, source["lisofanswer"].toArray());
    QCOMPARE(record->lisofscore, source["lisofscore"].toArray());
    // timestamp is set exactly when the key is present; a missing inner timeUse compares as an
    // empty string through value_or.
    QCOMPARE(record->timestamp.has_value(), source.contains(u"timestamp"_s));
    QCOMPARE(record->timeUse.timeUse.value_or(QString()), source["timeUse"]["timeUse"].toString());
}

// id must be text and data must be present with a timestamp list, and one unreadable record fails
// the whole model.
void RecordsTest::finishQuizModel_data() {
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<int>("records"); // -1: unreadable
    // good has a timeUse object and both lists; the bad record in the last row lacks timeUse,
    // which answerRecord's rows show fails a record.
    const QByteArray good = R"({"timeUse":{"userOnTime":""},"lisofanswer":[],"lisofscore":[]})";
    QTest::newRow("two records") << QByteArray(R"({"id":"P1Quiz1","data":{"timestamp":[)" + good + "," + good + "]}}")
                                 << 2;
    QTest::newRow("id missing") << QByteArray(R"({"data":{"timestamp":[]}})") << -1;
    QTest::newRow("id a number") << QByteArray(R"({"id":7,"data":{"timestamp":[]}})") << -1;
    QTest::newRow("data missing") << QByteArray(R"({"id":"P1Quiz1"})") << -1;
    QTest::newRow("timestamp not a list") << QByteArray(R"({"id":"P1Quiz1","data":{"timestamp":"1"}})") << -1;
    QTest::newRow("one bad record") << QByteArray(R"({"id":"P1Quiz1","data":{"timestamp":[)" + good +
                                                  R"(,{"lisofanswer":[],"lisofscore":[]}]}})")
                                    << -1;
}

void RecordsTest::finishQuizModel() {
    QFETCH(QByteArray, json);
    QFETCH(int, records);
    const QJsonObject source = object(json.constData());
    QString error;
    const auto model = FinishQuizModel::fromJson(source, &error);
    QCOMPARE(model.has_value(), records >= 0);
    if (!model) {
        // Each failing row must leave some error text, though no particular key is checked.
        QVERIFY(!error.isEmpty());
        return;
    }
    QCOMPARE(model->id, source["id"].toString());
    // Every record in the timestamp list is read, two in the first row.
    QCOMPARE(model->data.timestamp.size(), records);
}

QTEST_GUILESS_MAIN(RecordsTest)
#include "RecordsTest.moc"

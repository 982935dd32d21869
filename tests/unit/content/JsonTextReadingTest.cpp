// The question records read straight from the JSON text (JsonPull) against the same texts read with Qt's JSON reader
// and the records' fromJson: what the quick reading takes must give the identical record, and what it does not
// take it must leave (giving up) rather than read differently.
#include "content/ActualListeningQuestionDetailModel.h"
#include "content/JsonPull.h"
#include "content/Questions.h"
#include "content/QuizTopSectionDataAndQuestionDetailsModel.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace kobalin;
using namespace Qt::StringLiterals;

namespace {

// Picks which record type compareReadings reads a row's text as; it is registered with
// Q_DECLARE_METATYPE below so it can be a data column.
enum class Kind { question, listening, section };

// A Reading question as the services send it, without the members the rows set: `%1` stands for members a row
// adds, `%2` for the choices' members.
constexpr char question[] =
    R"({"quizContentID":"RC1-Q131","imgURL":"nil","questionAudio":"nil","correctChoice":"(C) schedule",%1)"
    R"("choice":{"A":"(A) x","B":"(B) y","C":"(C) z","D":"(D) w"%2},"questionDescription":"Questions 131-134",)"
    R"("imgURL1":"https://img.example.org/p.png","imgURL2":"nil","imgURL3":"nil",)"
    R"("thaiImgURL1":"https://img.example.org/th.png","quesionNumber":"131"})";

// The members of a usual question that the base leaves out.
constexpr char usualMembers[] = R"("title":"Question 131","correctChoiceIndex":3,"answerScript":"nil",)";

// Fills %1 and %2 in one pass, so a marker inside the given members is not replaced again; the
// base goes through Latin-1 and so must stay ASCII.
QByteArray questionWith(const QString& members, const QString& choices = {}) {
    return QString::fromLatin1(question).arg(members, choices).toUtf8();
}

// Puts the members in as raw bytes: "%1" is kept through arg while %2 becomes empty, then it is
// replaced in the byte array, so invalid UTF-8 and lone escapes reach the text unchanged instead
// of passing through QString.
QByteArray questionWithRaw(const QByteArray& members) {
    return questionWith(u"%1"_s).replace("%1", members);
}

// A listening question uses its own names (questionContentID, questionText), a number for
// questionNumber, and carries its answer script and audio link.
constexpr char listening[] =
    R"({"questionContentID":"LC1-Q7","questionNumber":7,"title":"Question 7","imgURL":"nil","questionText":"7.",)"
    R"("correctChoice":"(B) Yes","correctChoiceIndex":2,"answerScript":"M: Is it ready? W: Yes.",)"
    R"("questionAudio":"https://audio.example.org/q7.mp3","choice":{"A":"(A) No","B":"(B) Yes","C":"(C) Maybe"}})";

// extra goes in before audioLinkNoDirection, so it must end with a comma; details becomes the
// quizDetails value as given.
QByteArray section(const QByteArray& details, const QByteArray& extra = {}) {
    return R"({"quizContentID":"RC1-S1","didFinished":false,"score":0,"quizName":"Reading","audioLink":"nil",)"
           R"("quizDirection":"Read the text.",)" +
           extra + R"("audioLinkNoDirection":"nil","quizDetails":)" + details + "}";
}

// The record read both ways: whether the quick reading took the text, and whether both give the same record.
template <typename Record> void compareReadings(const QByteArray& text, bool taken) {
    JsonPull json(text);
    std::optional<Record> pulled = Record::fromJson(json);
    // The text counts as taken only when the record is read and finish accepts the rest, so text
    // left after the object makes it not taken.
    const bool took = pulled && json.finish();
    QCOMPARE(took, taken);
    // gaveUp must be the exact opposite of taken: a refused text is reported as given up, and a
    // taken one never is.
    QCOMPARE(json.gaveUp(), !taken);
    // Refused texts are not checked against Qt's reader, which may read them to a record or fail
    // on them.
    if (!took)
        return;
    const QJsonDocument document = QJsonDocument::fromJson(text);
    QVERIFY(document.isObject());
    QString error;
    // Every taken text must also read through Qt's reader and fromJson, and both readings must
    // give equal records.
    const std::optional<Record> read = Record::fromJson(document.object(), &error);
    QVERIFY2(read, qPrintable(error));
    QCOMPARE(*pulled, *read);
}

} // namespace

Q_DECLARE_METATYPE(Kind)

class JsonTextReadingTest : public QObject {
    Q_OBJECT

private slots:
    void sameRecordBothWays_data();
    void sameRecordBothWays();
    void valuesAsQtGivesThem();
};

void JsonTextReadingTest::sameRecordBothWays_data() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("taken");

    const auto row = [](const char* name, Kind kind, const QByteArray& text, bool taken) {
        QTest::newRow(name) << kind << text << taken;
    };
    // Read by the quick reading.
    row("usual question", Kind::question, questionWithRaw(usualMembers), true);
    // Spaces, newlines, tabs and carriage returns around every token, and a null member, are all
    // taken.
    row("whitespace everywhere", Kind::question,
        QByteArray(" \n\t{ \"title\" :\r\n\"Q\" , \"choice\" : { \"A\" : \"a\" } , \"imgURL\" : null }\n "), true);
    row("short escapes", Kind::question, questionWithRaw(R"("quizQuestion":"say \"hi\"\n\t\/ \\ \b\f\r end",)"), true);
    row("unicode escapes", Kind::question, questionWithRaw(R"("quizQuestion":"\u0E02\u0e49\u00e9 \u0041",)"), true);
    row("escaped surrogate pair", Kind::question, questionWithRaw(R"("quizQuestion":"smile \ud83d\ude00!",)"), true);
    // An escaped nul must be kept inside the text for the two readings to match.
    row("escaped nul", Kind::question, questionWithRaw(R"("quizQuestion":"a\u0000b",)"), true);
    row("raw Thai", Kind::question, questionWithRaw(u"\"quizQuestion\":\"ข้อสอบ คำตอบ\","_s.toUtf8()), true);
    row("raw four-byte character", Kind::question, questionWithRaw("\"quizQuestion\":\"\xf0\x9f\x98\x80 x\","), true);
    // U+FFFF and U+2028 are valid UTF-8 and are allowed raw in JSON text, so both are taken.
    row("raw non-character U+FFFF", Kind::question, questionWithRaw("\"quizQuestion\":\"\xef\xbf\xbf\","), true);
    row("raw U+2028", Kind::question, questionWithRaw("\"quizQuestion\":\"a\xe2\x80\xa8 b\","), true);
    row("escapes beside raw Thai", Kind::question,
        questionWithRaw(u"\"quizQuestion\":\"คำ\\\"ตอบ\\\"\\nข้อ\","_s.toUtf8()), true);
    row("empty texts", Kind::question, questionWithRaw(R"("quizQuestion":"","title":"",)"), true);
    // The choice object is the one member a question needs; this is the smallest text taken.
    row("only the choice", Kind::question, QByteArray(R"({"choice":{}})"), true);
    row("extra plain members", Kind::question,
        questionWithRaw(R"("imgText1":"t","n":-12,"yes":true,"no":false,"none":null,)"), true);
    // Known members of other JSON types are taken, since the record keeps each value as a
    // QJsonValue, as valuesAsQtGivesThem shows.
    row("values of other types", Kind::question,
        questionWithRaw(
            R"("title":12,"thaiImgURL2":true,"thaiImgURL3":null,"correctChoiceIndex":"3","quizQuestion":-0,)"),
        true);
    // Fifteen digits are taken while sixteen, further down, are refused: that is the longest whole
    // number the quick reading reads itself.
    row("large whole number", Kind::question, questionWithRaw(R"("correctChoiceIndex":999999999999999,)"), true);
    // The choice object may lack a key or carry an unknown one.
    row("choice without D, with E", Kind::question,
        questionWith({}, uR"(,"E":"(E) v")"_s).replace(R"(,"D":"(D) w")", ""), true);
    row("choice values of other types", Kind::question, questionWith({}, uR"(,"A":1)"_s).replace(R"("A":"(A) x",)", ""),
        true);
    // An unknown member may repeat; a repeated known member, further down, is refused.
    row("an unknown member twice", Kind::question, questionWithRaw(R"("imgText1":"t","imgText1":"u",)"), true);
    row("listening question", Kind::listening, QByteArray(listening), true);
    row("section", Kind::section, section("[" + questionWith({}) + "," + questionWith({}) + "]"), true);
    row("section without questions", Kind::section, section("[]"), true);
    row("section with extra members", Kind::section, section("[" + questionWith({}) + "]", R"("x":7,"y":"z",)"), true);

    // Left to Qt's JSON reader: it may read them (to a record or a failure), the quick reading must not.
    row("lone high surrogate", Kind::question, questionWithRaw(R"("quizQuestion":"\ud83d x",)"), false);
    row("lone low surrogate", Kind::question, questionWithRaw(R"("quizQuestion":"\ude00",)"), false);
    row("bad unicode escape", Kind::question, questionWithRaw(R"("quizQuestion":"\u12G4",)"), false);
    row("unknown escape", Kind::question, questionWithRaw(R"("quizQuestion":"\x41",)"), false);
    // Each malformed UTF-8 form is refused: an overlong form, an encoded surrogate, a sequence cut
    // short, a byte that never starts one, and a code point past U+10FFFF.
    row("overlong UTF-8", Kind::question, questionWithRaw("\"quizQuestion\":\"\xc0\xaf\","), false);
    row("encoded surrogate", Kind::question, questionWithRaw("\"quizQuestion\":\"\xed\xa0\x80\","), false);
    row("cut UTF-8", Kind::question, questionWithRaw("\"quizQuestion\":\"\xe0\xb8\","), false);
    row("byte F5", Kind::question, questionWithRaw("\"quizQuestion\":\"\xf5\x80\x80\x80\","), false);
    row("past U+10FFFF", Kind::question, questionWithRaw("\"quizQuestion\":\"\xf4\x90\x80\x80\","), false);
    // A text that already holds an escape is checked for broken UTF-8 too, not only a text without
    // escapes.
    row("UTF-8 in an escaped text broken", Kind::question, questionWithRaw("\"quizQuestion\":\"\\n\xc3\","), false);
    // A raw byte under 0x20 inside a text is not allowed by JSON.
    row("control character in a text", Kind::question, questionWithRaw("\"quizQuestion\":\"a\x01z\","), false);
    row("no choice", Kind::question, QByteArray(R"({"title":"Question 1"})"), false);
    // The base text already has a choice, so adding one more makes it appear twice; the same holds
    // for imgURL in the known-member row below.
    row("choice twice", Kind::question, questionWith(uR"("choice":{},)"_s), false);
    row("choice a list", Kind::question, QByteArray(R"({"choice":["a","b"]})"), false);
    row("choice a text", Kind::question, QByteArray(R"({"choice":"A"})"), false);
    // Members other than choice, and the choice's own values, may only be text, numbers, booleans
    // or null; any list or object among them is refused.
    row("choice value an object", Kind::question, QByteArray(R"({"choice":{"A":{"text":"a"}}})"), false);
    row("member an object", Kind::question, questionWithRaw(R"("title":{"en":"Q"},)"), false);
    row("extra member a list", Kind::question, questionWithRaw(R"("tags":[1,2],)"), false);
    row("extra member an object", Kind::question, questionWithRaw(R"("meta":{},)"), false);
    row("known member twice", Kind::question, questionWithRaw(R"("imgURL":"x.png",)"), false);
    // Only a plain whole number is taken: a fraction, an exponent, a leading zero, sixteen digits
    // or a lone minus are refused.
    row("fraction", Kind::question, questionWithRaw(R"("correctChoiceIndex":3.5,)"), false);
    row("exponent", Kind::question, questionWithRaw(R"("correctChoiceIndex":1e2,)"), false);
    row("leading zero", Kind::question, questionWithRaw(R"("correctChoiceIndex":03,)"), false);
    row("sixteen digits", Kind::question, questionWithRaw(R"("correctChoiceIndex":1234567890123456,)"), false);
    row("bare minus", Kind::question, questionWithRaw(R"("correctChoiceIndex":-,)"), false);
    row("misspelt literal", Kind::question, questionWithRaw(R"("imgURL4":tru,)"), false);
    // A key spelt with an escape or with non-ASCII bytes is refused, even where the escape spells
    // a known name.
    row("escaped key", Kind::question, QByteArray(R"({"choice":{},"ti\u0074le":"Q"})"), false);
    row("non-ASCII key", Kind::question, QByteArray(u"{\"choice\":{},\"ชื่อ\":\"Q\"}"_s.toUtf8()), false);
    row("trailing comma", Kind::question, QByteArray(R"({"choice":{},})"), false);
    row("missing comma", Kind::question, QByteArray(R"({"choice":{} "title":"Q"})"), false);
    row("text after the object", Kind::question, questionWith({}) + " x", false);
    // The first 60 bytes end inside the object, so the text is cut short.
    row("cut short", Kind::question, questionWith({}).left(60), false);
    // A UTF-8 byte order mark before the object is refused.
    row("byte order mark", Kind::question, "\xef\xbb\xbf" + questionWith({}), false);
    row("a list", Kind::question, QByteArray("[]"), false);
    row("empty", Kind::question, QByteArray(), false);
    // Renaming the key leaves the listening question without a choice.
    row("listening without choice", Kind::listening, QByteArray(listening).replace("\"choice\"", "\"choices\""), false);
    row("section without questions member", Kind::section, section("[]").replace("quizDetails", "details"), false);
    row("section questions an object", Kind::section, section("{}"), false);
    // A section is refused if quizDetails is missing, not a list or repeated, or if it holds any
    // element that is not a question object with a choice.
    row("section question not an object", Kind::section, section("[" + questionWith({}) + ",3]"), false);
    row("section question without choice", Kind::section, section(R"([{"title":"Q"}])"), false);
    row("section questions twice", Kind::section, section("[]", R"("quizDetails":[],)"), false);
}

void JsonTextReadingTest::sameRecordBothWays() {
    QFETCH(Kind, kind);
    QFETCH(QByteArray, text);
    QFETCH(bool, taken);
    switch (kind) {
    case Kind::question:
        compareReadings<Questions>(text, taken);
        break;
    case Kind::listening:
        compareReadings<ActualListeningQuestionDetailModel>(text, taken);
        break;
    case Kind::section:
        compareReadings<QuizTopSectionDataAndQuestionDetailsModel>(text, taken);
        break;
    }
}

// Equal records could still hide a value of another JSON type or text (QJsonValue's == compares numbers by value):
// the values the quick reading gives, one by one.
void JsonTextReadingTest::valuesAsQtGivesThem() {
    const QByteArray text = questionWithRaw(
        uR"("quizQuestion":"ก\"\u0E02\ud83d\ude00","title":-0,"thaiImgURL3":null,"answerScript":"","correctChoiceIndex":3,)"_s
            .toUtf8());
    JsonPull json(text);
    const std::optional<Questions> q = Questions::fromJson(json);
    QVERIFY(q && json.finish());
    QCOMPARE(q->quizQuestion.toString(), u"ก\"ข\U0001F600"_s);
    // -0 is kept as a JSON number that reads back as 0.
    QVERIFY(q->title.isDouble());
    QCOMPARE(q->title.toInteger(-1), 0);
    QVERIFY(q->thaiImgURL3.isNull());
    QVERIFY(q->answerScript.isString());
    QVERIFY(q->answerScript.toString().isEmpty());
    QVERIFY(q->correctChoiceIndex.isDouble());
    QCOMPARE(q->correctChoiceIndex.toInt(), 3);
    // The base has no thaiImgURL2, so it stays undefined rather than null, unlike thaiImgURL3,
    // which is given as null.
    QVERIFY(q->thaiImgURL2.isUndefined());
    QCOMPARE(q->choice.C.toString(), u"(C) z"_s);
    QVERIFY(q->choice.D.isString());
}

QTEST_GUILESS_MAIN(JsonTextReadingTest)
#include "JsonTextReadingTest.moc"

// The six payload decoders and the encrypted-list envelope, against ciphertexts made with `openssl enc`
// (tests/data/crypto/make-fixtures.sh).
#include "crypto/Decoders.h"
#include "LogCapture.h"
#include "crypto/EncryptedEnvelope.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace kobalin;
using namespace Qt::StringLiterals;

namespace {

// The fixture keys and IV of make-fixtures.sh.
constexpr char titleKey[] = "fixture-title-key-24chrs";
// contentKey and otherKey have 32 characters and titleKey has 24. keyLengthSelectsVariant shows
// the decoder picking the AES variant from that length.
constexpr char contentKey[] = "fixture-content-key-32-character";
constexpr char otherKey[] = "fixture-another-key-32-character";
// Hex text of the 16-byte IV. Several failure rows cut or alter it to break the hex decoding in a
// chosen way.
const QString fixtureIv = u"6b6f62616c696e2d666978747572652d"_s;
// Every decoder failure line is expected to begin with this prefix.
const QString decryptionPrefix = QLatin1StringView(logprefix::decryption);

// Fixtures live under the source tree named by KOBALIN_SOURCE_DIR, which initTestCase checks
// first.
QString fixturePath(const QString& name) {
    return qEnvironmentVariable("KOBALIN_SOURCE_DIR") + u"/tests/data/crypto/"_s + name;
}

// A missing fixture aborts the whole run through qFatal, not just the current test.
QByteArray readFile(const QString& name) {
    QFile file(fixturePath(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot open fixture %s", qPrintable(file.fileName()));
    return file.readAll();
}

// Ciphertexts are stored as Base64 in "<name>.b64". trimmed drops surrounding whitespace such as a
// final newline, which the strict Base64 decoding refuses (see the "Base64 with a line break"
// row).
QByteArray ciphertext(const QString& name) {
    return readFile(name + u".b64"_s).trimmed();
}

// The expected plaintext JSON of each fixture lives under "plain/".
QJsonDocument plaintext(const QString& name) {
    return QJsonDocument::fromJson(readFile(u"plain/"_s + name));
}

// Tags the six decoder functions so that one data-driven failure test can run any of them.
enum class Decoder { testTitle, lcTest, rcTest, quizTitle, finishQuiz, rcFavAnswer };

// Runs one decoder and reports whether it produced a record; the record itself is checked elsewhere.
bool decodes(Decoder decoder, QByteArrayView text, const QString& testId, const QString& iv, QByteArrayView key) {
    // Only rcTest and rcFavAnswer take testId; the other decoders never see it.
    switch (decoder) {
    case Decoder::testTitle:
        return decryptTestTitle(text, iv, key).has_value();
    case Decoder::lcTest:
        return decryptLCTest(text, iv, key).has_value();
    case Decoder::rcTest:
        return decryptRCTest(text, testId, iv, key).has_value();
    case Decoder::quizTitle:
        return decryptQuizTitle(text, iv, key).has_value();
    case Decoder::finishQuiz:
        return decryptFinishQuizModel(text, iv, key).has_value();
    case Decoder::rcFavAnswer:
        return decryptRCFavAnswer(text, testId, iv, key).has_value();
    }
    // Reached only for a value outside the enum.
    return false;
}

} // namespace

// Registers Decoder with the meta-type system so QTest data columns can hold it.
Q_DECLARE_METATYPE(Decoder)

class DecodersTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    void testTitleKnownAnswer();
    void listeningQuestionKnownAnswer();
    void readingSection_data();
    void readingSection();
    void quizTitleKnownAnswer();
    void finishQuizKnownAnswer();
    void favAnswerKnownAnswer_data();
    void favAnswerKnownAnswer();
    void keyLengthSelectsVariant();

    void failure_data();
    void failure();

    void badElementLeavesOthers();
    void oddIvFailsEveryElement();
    void nonTextElementIsSkipped();
    void envelopeReadsBody_data();
    void envelopeReadsBody();
    void envelopeFailure_data();
    void envelopeFailure();
};

// If the source directory is unset or lacks the fixtures, the run stops here instead of at the
// first readFile's qFatal.
void DecodersTest::initTestCase() {
    QVERIFY2(!qEnvironmentVariableIsEmpty("KOBALIN_SOURCE_DIR"), "KOBALIN_SOURCE_DIR must point at the sources");
    QVERIFY(QFile::exists(fixturePath(u"title.b64"_s)));
}

// Each field of the decrypted title must equal the matching field of plain/title.json, and
// decoding must not log anything.
void DecodersTest::testTitleKnownAnswer() {
    test::LogCapture log;
    const auto record = decryptTestTitle(ciphertext(u"title"_s), fixtureIv, titleKey);
    QVERIFY(record);
    const QJsonObject plain = plaintext(u"title.json"_s).object();
    QCOMPARE(record->title, plain["title"].toString());
    QCOMPARE(record->imageLink, plain["imageLink"].toString());
    QCOMPARE(record->detailsLink, plain["detailsLink"].toString());
    QCOMPARE(record->rcOrLCID, plain["rcOrLCID"].toString());
    QCOMPARE(record->soundLink, plain["soundLink"].toString());
    // index is optional, so a JSON integer in the plaintext must come back as a filled value.
    QCOMPARE(record->index, std::optional<qint64>(plain["index"].toInteger()));
    QCOMPARE(record->displayTitle, plain["displayTitle"].toString()); // Thai text survives UTF-8 decoding
    QVERIFY(log.lines.isEmpty());
}

void DecodersTest::listeningQuestionKnownAnswer() {
    test::LogCapture log;
    const auto record = decryptLCTest(ciphertext(u"lc-question"_s), fixtureIv, contentKey);
    QVERIFY(record);
    const QJsonObject plain = plaintext(u"lc-question.json"_s).object();
    QCOMPARE(record->questionContentID, plain["questionContentID"]);
    QCOMPARE(record->title, plain["title"]);
    QCOMPARE(record->correctChoiceIndex, plain["correctChoiceIndex"]);
    QCOMPARE(record->answerScript, plain["answerScript"]);
    QCOMPARE(record->choice.B, plain["choice"]["B"]);
    QVERIFY(log.lines.isEmpty());
}

// Two ciphertexts of one reading section: an object for a test id, and a list for an id containing
// "Quiz".
void DecodersTest::readingSection_data() {
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("testId");
    QTest::newRow("test section, object") << u"rc-section"_s << u"RC-ETS2024-1"_s;
    QTest::newRow("quiz section, list") << u"rc-quiz-list"_s << u"P6Quiz2"_s;
}

void DecodersTest::readingSection() {
    QFETCH(QString, fixture);
    QFETCH(QString, testId);
    test::LogCapture log;
    const auto record = decryptRCTest(ciphertext(fixture), testId, fixtureIv, contentKey);
    QVERIFY(record);
    // Both rows compare against rc-section.json, so the list form must yield the same record as
    // the object form.
    const QJsonObject plain = plaintext(u"rc-section.json"_s).object();
    // The expected record comes from the same fromJson reader applied straight to the plaintext.
    // The comparison therefore covers decryption and the list or object choice, not the reader.
    const auto expected = QuizTopSectionDataAndQuestionDetailsModel::fromJson(plain, nullptr);
    QVERIFY(expected);
    QCOMPARE(record->quizDetails.size(), plain["quizDetails"].toArray().size());
    QVERIFY(*record == *expected);
    QVERIFY(log.lines.isEmpty());
}

void DecodersTest::quizTitleKnownAnswer() {
    const auto record = decryptQuizTitle(ciphertext(u"quiz-title"_s), fixtureIv, contentKey);
    QVERIFY(record);
    const QJsonObject plain = plaintext(u"quiz-title.json"_s).object();
    QCOMPARE(record->quizNumber, std::optional<qint64>(plain["quizNumber"].toInteger()));
    QCOMPARE(record->testSection, plain["testSection"].toString());
    QCOMPARE(record->quizContestID, plain["quizContestID"].toString());
    QCOMPARE(record->quizLink, plain["quizLink"].toString());
}

void DecodersTest::finishQuizKnownAnswer() {
    const auto record = decryptFinishQuizModel(ciphertext(u"finish-quiz"_s), fixtureIv, contentKey);
    QVERIFY(record);
    const QJsonObject plain = plaintext(u"finish-quiz.json"_s).object();
    QCOMPARE(record->id, plain["id"].toString());
    // Follows data.timestamp[0] in the plaintext. The decoded record must hold exactly this one
    // entry.
    const QJsonObject first = plain["data"]["timestamp"][0].toObject();
    QCOMPARE(record->data.timestamp.size(), 1);
    QCOMPARE(record->data.timestamp[0].timestamp, std::optional<QString>(first["timestamp"].toString()));
    QCOMPARE(record->data.timestamp[0].lisofscore, first["lisofscore"].toArray());
    QCOMPARE(record->data.timestamp[0].timeUse.userOnTime,
             std::optional<QString>(first["timeUse"]["userOnTime"].toString()));
}

void DecodersTest::favAnswerKnownAnswer_data() {
    QTest::addColumn<QString>("testId");
    // The identifier never changes how a saved question is read, "Quiz" or not.
    QTest::newRow("quiz identifier") << u"P5Quiz3"_s;
    QTest::newRow("test identifier") << u"ETS2024RC1"_s;
}

void DecodersTest::favAnswerKnownAnswer() {
    QFETCH(QString, testId);
    const auto record = decryptRCFavAnswer(ciphertext(u"fav-question"_s), testId, fixtureIv, contentKey);
    QVERIFY(record);
    // The expected record is built from the plaintext by Questions::fromJson, so both rows must
    // equal the same value.
    const auto expected = Questions::fromJson(plaintext(u"fav-question.json"_s).object(), nullptr);
    QVERIFY(expected);
    QVERIFY(*record == *expected);
}

void DecodersTest::keyLengthSelectsVariant() {
    // The same plaintext under AES-256 with a 32-character key: the title decoder follows the key length.
    const auto viaAes256 = decryptTestTitle(ciphertext(u"other-key-aes256"_s), fixtureIv, otherKey);
    // The reference is the AES-192 title fixture under the 24-character key. Equal records show
    // that the variant follows the key length alone.
    const auto viaAes192 = decryptTestTitle(ciphertext(u"title"_s), fixtureIv, titleKey);
    QVERIFY(viaAes256);
    QVERIFY(viaAes192);
    QVERIFY(*viaAes256 == *viaAes192);
}

// Each row gives a decoder, its inputs and the fragment of the cause that the single log line must
// contain.
void DecodersTest::failure_data() {
    QTest::addColumn<Decoder>("decoder");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("testId");
    QTest::addColumn<QString>("iv");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QString>("cause"); // part of the log line after the prefix; empty when several are possible

    const QByteArray title = ciphertext(u"title"_s);
    const QByteArray section = ciphertext(u"rc-section"_s);
    const QByteArray tk(titleKey);
    const QByteArray ck(contentKey);

    // Decrypting with the wrong key can fail at more than one later step, so no single cause is
    // required.
    QTest::newRow("wrong key") << Decoder::testTitle << ciphertext(u"wrong-key"_s) << QString() << fixtureIv << tk
                               << QString();
    // The 32-byte key selects AES-256 for text encrypted with AES-192, which can likewise fail at
    // more than one step.
    QTest::newRow("AES-192 text with a 32-byte key")
        << Decoder::testTitle << title << QString() << fixtureIv << QByteArray(otherKey) << QString();
    // 31 hex characters cannot form whole bytes.
    QTest::newRow("odd-length IV") << Decoder::testTitle << title << QString() << fixtureIv.left(31) << tk
                                   << u"odd length"_s;
    QTest::newRow("IV with a non-hex character")
        << Decoder::testTitle << title << QString() << QString(fixtureIv.left(31) + u'g') << tk << u"non-hex"_s;
    // Characters 16 and 17 become spaces and the length stays 32. A space must be refused as
    // non-hex, never skipped.
    QTest::newRow("IV with a space") << Decoder::testTitle << title << QString()
                                     << QString(fixtureIv.left(16) + u"  "_s + fixtureIv.mid(18)) << tk << u"non-hex"_s;
    // 30 hex characters decode cleanly to 15 bytes, so the IV length check is what must fail.
    QTest::newRow("IV of 15 bytes") << Decoder::testTitle << title << QString() << fixtureIv.left(30) << tk
                                    << u"IV must be 16 bytes"_s;
    // Replacing the first character with '*' keeps the length a multiple of 4, so the alphabet
    // check fails rather than the length check.
    QTest::newRow("bad Base64 character")
        << Decoder::testTitle << QByteArray('*' + title.mid(1)) << QString() << fixtureIv << tk << u"invalid Base64"_s;
    // This keeps the first 8 characters, inserts '\n', then takes size - 9 more and drops the last
    // one. A 24-character text gives 8 + 1 + 15 = 24, so the length stays unchanged and only the
    // newline can be blamed.
    QTest::newRow("Base64 with a line break")
        << Decoder::testTitle << QByteArray(title.left(8) + '\n' + title.mid(8, title.size() - 9)) << QString()
        << fixtureIv << tk << u"invalid Base64"_s;
    // Removing the '=' padding leaves a length that is not a multiple of 4.
    QTest::newRow("Base64 without padding") << Decoder::testTitle << QByteArray(title).replace("=", "") << QString()
                                            << fixtureIv << tk << u"multiple of 4"_s;
    QTest::newRow("empty ciphertext") << Decoder::testTitle << QByteArray() << QString() << fixtureIv << tk
                                      << u"empty"_s;
    // The Base64 decodes, but the bytes do not fill whole cipher blocks.
    QTest::newRow("partial block") << Decoder::lcTest << ciphertext(u"partial-block"_s) << QString() << fixtureIv << ck
                                   << u"whole number of 16-byte blocks"_s;
    QTest::newRow("bad padding") << Decoder::lcTest << ciphertext(u"bad-padding"_s) << QString() << fixtureIv << ck
                                 << u"bad padding"_s;
    QTest::newRow("malformed UTF-8") << Decoder::lcTest << ciphertext(u"bad-utf8"_s) << QString() << fixtureIv << ck
                                     << u"UTF-8"_s;
    // The text decrypts and is valid UTF-8 but does not parse as JSON.
    QTest::newRow("not JSON") << Decoder::quizTitle << ciphertext(u"not-json"_s) << QString() << fixtureIv << ck
                              << u"JSON: "_s;
    // The ciphertext matches a passing case and only the key differs, so the key-length check is
    // the one that must fire.
    QTest::newRow("key of 16 bytes") << Decoder::quizTitle << ciphertext(u"quiz-title"_s) << QString() << fixtureIv
                                     << QByteArray("sixteen-byte-key") << u"key must be 24 or 32 bytes"_s;
    // An id without "Quiz" asks for an object, but this plaintext is a list.
    QTest::newRow("list given without Quiz") << Decoder::rcTest << ciphertext(u"rc-quiz-list"_s) << u"ETS2024RC1"_s
                                             << fixtureIv << ck << u"is a list, not an object"_s;
    QTest::newRow("object given with Quiz")
        << Decoder::rcTest << section << u"P6Quiz2"_s << fixtureIv << ck << u"is an object, not a list"_s;
    // The "Quiz" check is case-sensitive, so "P6quiz2" is treated as a test id and the list is
    // refused.
    QTest::newRow("\"quiz\" is not \"Quiz\"") << Decoder::rcTest << ciphertext(u"rc-quiz-list"_s) << u"P6quiz2"_s
                                              << fixtureIv << ck << u"is a list, not an object"_s;
    // Decryption succeeds, and the record reader rejects an "index" given as text. The reader's
    // message is what the line must carry.
    QTest::newRow("record reader fails") << Decoder::testTitle << ciphertext(u"title-index-text"_s) << QString()
                                         << fixtureIv << tk << u"\"index\" must be a whole number"_s;
    // A valid quiz-title object given to the listening decoder fails because it has no "choice".
    QTest::newRow("object of another record")
        << Decoder::lcTest << ciphertext(u"quiz-title"_s) << QString() << fixtureIv << ck << u"\"choice\" is missing"_s;
    QTest::newRow("finished quiz without id")
        << Decoder::finishQuiz << ciphertext(u"quiz-title"_s) << QString() << fixtureIv << ck << u"\"id\" is missing"_s;
    // The saved-answer decoder takes only an object, even for an id containing "Quiz".
    QTest::newRow("saved answer from a list") << Decoder::rcFavAnswer << ciphertext(u"rc-quiz-list"_s) << u"P6Quiz2"_s
                                              << fixtureIv << ck << u"is a list, not an object"_s;
}

// Every failing decode must log exactly one line. That line starts with the decryption prefix and
// says more than the prefix alone.
void DecodersTest::failure() {
    QFETCH(Decoder, decoder);
    QFETCH(QByteArray, text);
    QFETCH(QString, testId);
    QFETCH(QString, iv);
    QFETCH(QByteArray, key);
    QFETCH(QString, cause);
    test::LogCapture log;

    QVERIFY(!decodes(decoder, text, testId, iv, key));
    QCOMPARE(log.lines.size(), 1);
    QVERIFY2(log.lines[0].startsWith(decryptionPrefix), qPrintable(log.lines[0]));
    QVERIFY2(log.lines[0].size() > decryptionPrefix.size(), "the line names the failure");
    if (!cause.isEmpty())
        QVERIFY2(log.lines[0].contains(cause), qPrintable(log.lines[0]));
}

// The middle element uses the wrong key. decodeEach drops it, logs one line for it and keeps the
// other two in their order.
void DecodersTest::badElementLeavesOthers() {
    EncryptedEnvelope envelope;
    envelope.ivText = fixtureIv;
    envelope.data = {ciphertext(u"title"_s), ciphertext(u"wrong-key"_s), ciphertext(u"title-second"_s)};
    test::LogCapture log;

    const QList<ActualTestTitleDataModel> titles = envelope.decodeEach(
        [](QByteArrayView text, const QString& iv) { return decryptTestTitle(text, iv, titleKey); });

    QCOMPARE(titles.size(), 2);
    QCOMPARE(titles[0].title, plaintext(u"title.json"_s)["title"].toString());
    QCOMPARE(titles[1].title, plaintext(u"title-second.json"_s)["title"].toString());
    QVERIFY(!titles[1].index); // absent "index" is read as no position
    QCOMPARE(log.lines.size(), 1);
    QVERIFY(log.lines[0].startsWith(decryptionPrefix));
}

// The odd IV is shared by every element, yet decodeEach still tries each one. Three elements
// therefore give three log lines and no records.
void DecodersTest::oddIvFailsEveryElement() {
    EncryptedEnvelope envelope;
    envelope.ivText = fixtureIv.left(31);
    envelope.data = {ciphertext(u"title"_s), ciphertext(u"title-second"_s), ciphertext(u"title"_s)};
    test::LogCapture log;

    const auto titles = envelope.decodeEach(
        [](QByteArrayView text, const QString& iv) { return decryptTestTitle(text, iv, titleKey); });

    QVERIFY(titles.isEmpty());
    QCOMPARE(log.lines.size(), 3);
}

void DecodersTest::nonTextElementIsSkipped() {
    // In this hand-built body, element 0 is a number and element 2 an object, so only element 1 is
    // a Base64 text.
    const QByteArray body =
        "[{\"user\":\"" + fixtureIv.toLatin1() + "\",\"data\":[42,\"" + ciphertext(u"rc-quiz-list"_s) + "\",{}]}]";
    // fromBody accepts the non-text elements, and data holds optional texts. decodeEach then logs
    // each skipped element by its position.
    const auto envelope = EncryptedEnvelope::fromBody(body, nullptr);
    QVERIFY(envelope);
    test::LogCapture log;

    const auto sections = envelope->decodeEach(
        [](QByteArrayView text, const QString& iv) { return decryptRCTest(text, u"P6Quiz2"_s, iv, contentKey); });

    // Only the text element decodes, and each skipped element leaves one line naming its position.
    QCOMPARE(sections.size(), 1);
    QCOMPARE(log.lines.size(), 2);
    QVERIFY(log.lines[0].startsWith(decryptionPrefix));
    QVERIFY(log.lines[0].contains(u"element 0"_s));
    QVERIFY(log.lines[1].contains(u"element 2"_s));
}

// Bodies of the usual one-element shape in many spellings. Each row gives the IV text and the
// Base64 texts that must be read from it.
void DecodersTest::envelopeReadsBody_data() {
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("iv");
    QTest::addColumn<QByteArrayList>("data"); // the bytes of each text of "data"
    const QByteArrayList two{"QUJD", "QUI="};
    QTest::newRow("as the service writes it")
        << QByteArray(R"([{"user":"00ff","data":["QUJD","QUI="]}])") << u"00ff"_s << two;
    QTest::newRow("whitespace everywhere")
        << QByteArray(" [ {\n\t\"user\" : \"00ff\" ,\r\n \"data\" : [ \"QUJD\" , \"QUI=\" ] } ] \n") << u"00ff"_s
        << two;
    QTest::newRow("keys the other way round")
        << QByteArray(R"([{"data":["QUJD","QUI="],"user":"00ff"}])") << u"00ff"_s << two;
    QTest::newRow("no ciphertexts") << QByteArray(R"([{"user":"00ff","data":[]}])") << u"00ff"_s << QByteArrayList();
    // An empty user and an empty text are kept, not refused.
    QTest::newRow("an empty text") << QByteArray(R"([{"user":"","data":[""]}])") << QString() << QByteArrayList{""};
    // The JSON escape "\/" must come back as a plain slash.
    QTest::newRow("escaped slash") << QByteArray(R"([{"user":"00ff","data":["a\/b=","QUI="]}])") << u"00ff"_s
                                   << QByteArrayList{"a/b=", "QUI="};
    QTest::newRow("escaped letter in the key")
        << QByteArray(R"([{"\u0075ser":"00ff","data":["QUJD","QUI="]}])") << u"00ff"_s << two;
    QTest::newRow("another key") << QByteArray(R"([{"user":"00ff","data":["QUJD","QUI="],"more":{"a":[1]}}])")
                                 << u"00ff"_s << two;
    // Only element 0 is read; a second element is ignored.
    QTest::newRow("another element") << QByteArray(R"([{"user":"00ff","data":["QUJD","QUI="]},{"ignored":true}])")
                                     << u"00ff"_s << two;
    // Non-ASCII UTF-8 bytes in a text are kept as they are. Base64 validity is checked only when
    // an element is decoded.
    QTest::newRow("text beyond ASCII") << QByteArray("[{\"user\":\"00ff\",\"data\":[\"QU\xc3\xa9=\",\"QUI=\"]}]")
                                       << u"00ff"_s << QByteArrayList{"QU\xc3\xa9=", "QUI="};
    // A raw tab inside a text is accepted and kept by both readings.
    QTest::newRow("control character in a text")
        << QByteArray("[{\"user\":\"00ff\",\"data\":[\"QU\tD\"]}]") << u"00ff"_s << QByteArrayList{"QU\tD"};
}

// The quick reading of the usual body and the JSON reading of any other give the same envelope.
void DecodersTest::envelopeReadsBody() {
    QFETCH(QByteArray, body);
    QFETCH(QString, iv);
    QFETCH(QByteArrayList, data);
    QString error;
    const auto envelope = EncryptedEnvelope::fromBody(body, &error);
    QVERIFY2(envelope, qPrintable(error));
    QCOMPARE(envelope->ivText, iv);
    // data holds optional texts, so each expected text is wrapped before comparing.
    QList<std::optional<QByteArray>> expected;
    for (const QByteArray& text : data)
        expected.append(text);
    QCOMPARE(envelope->data, expected);
    // fromJson on the parsed array is the reference reading, and fromBody must match it.
    const auto fromJson = EncryptedEnvelope::fromJson(QJsonDocument::fromJson(body).array(), nullptr);
    QVERIFY(fromJson);
    QCOMPARE(fromJson->data, envelope->data);
}

// Bodies that fromBody must refuse.
void DecodersTest::envelopeFailure_data() {
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("not JSON") << QByteArray("<html>502</html>");
    QTest::newRow("object, not list") << QByteArray(R"({"user":"00","data":[]})");
    QTest::newRow("empty list") << QByteArray("[]");
    QTest::newRow("element 0 not an object") << QByteArray(R"(["00"])");
    QTest::newRow("no user") << QByteArray(R"([{"data":[]}])");
    QTest::newRow("no data") << QByteArray(R"([{"user":"00"}])");
    QTest::newRow("user not text") << QByteArray(R"([{"user":12,"data":[]}])");
    QTest::newRow("data not a list") << QByteArray(R"([{"user":"00","data":"QUJD"}])");
    // Bodies the quick reading must not take: JSON refuses them.
    QTest::newRow("something after the list") << QByteArray(R"([{"user":"00","data":["QUJD"]}] x)");
    QTest::newRow("second list") << QByteArray(R"([{"user":"00","data":["QUJD"]}][])");
    QTest::newRow("text not closed") << QByteArray(R"([{"user":"00","data":["QUJD)");
    QTest::newRow("list not closed") << QByteArray(R"([{"user":"00","data":["QUJD"]})");
    QTest::newRow("comma at the end") << QByteArray(R"([{"user":"00","data":["QUJD",]}])");
    // A 0xff byte never occurs in UTF-8, so the body is refused even though its JSON structure is
    // complete.
    QTest::newRow("bytes that are not UTF-8") << QByteArray("[{\"user\":\"00\",\"data\":[\"QU\xff=\"]}]");
}

// A refused body must fill the error text and log nothing itself.
void DecodersTest::envelopeFailure() {
    QFETCH(QByteArray, body);
    test::LogCapture log;
    QString error;
    QVERIFY(!EncryptedEnvelope::fromBody(body, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(log.lines.isEmpty()); // the request owner logs, with its own prefix
}

QTEST_GUILESS_MAIN(DecodersTest)
#include "DecodersTest.moc"

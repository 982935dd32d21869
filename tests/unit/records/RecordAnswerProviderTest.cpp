// The record endpoints and the record store against a raw loopback server: the exact path and body of every
// operation, the outcome of saves and deletes, and what each reading operation keeps when a response or a record
// is malformed.
#include "records/RecordAnswerProvider.h"
#include "FakePlugins.h"
#include "KobalinSettings.h"
#include "LogCapture.h"
#include "RawHttpServer.h"
#include "ScriptHost.h"
#include "records/GetAnswerRecord.h"
#include "session/PreferenceKeys.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>

using namespace kobalin;

using namespace Qt::StringLiterals;

namespace {

enum class Operation {
    saveAnswer,
    getAnswer,
    deleteAnswer,
    getQuizAnswer,
    deleteQuizAnswer,
    saveQuizFromTest,
    getQuizFromTest,
    deleteQuizFromTest,
};

// In these tests a log line is identified by its leading prefix: main-service lines mark a failed
// request or a reply rejected as a whole, and decryption lines mark one skipped element of an
// encrypted list.
const QString mainPrefix = QLatin1StringView(logprefix::mainService);
const QString decryptionPrefix = QLatin1StringView(logprefix::decryption);

// Entries as the answer sheet keeps them (QJsonObject orders its keys: "choiceIndex" before "title").
QJsonArray answers() {
    return {QJsonObject{{"title", "Question 1"}, {"choiceIndex", 2}},
            QJsonObject{{"title", "Question 10"}, {"choiceIndex", 4}}};
}

// Both save operations send these entries as the "score" list that requestBodies_data expects, in
// the order given here.
QJsonArray scores() {
    return {QJsonObject{{"title", "Question 1"}, {"score", 1}}, QJsonObject{{"title", "Question 10"}, {"score", 0}}};
}

// Built with OrderedJson rather than QJsonObject; the expected request bodies carry its members as
// userOnTime, timeUse, expectedTime, the order in which they are added here.
OrderedJson readingTimeUse() {
    return OrderedJson()
        .add("userOnTime", "UserOnTimeReading.yes")
        .add("timeUse", "00:41:07")
        .add("expectedTime", "01:15:00");
}

// Runs one operation; `argument` is its part or quiz title. Outcome texts and lists are checked elsewhere.
void run(GetAnswerRecord& store, Operation operation, const QString& argument) {
    switch (operation) {
    case Operation::saveAnswer:
        QCoro::waitFor(store.saveAnswerToCloud(answers(), argument, scores(), readingTimeUse()));
        return;
    case Operation::getAnswer:
        QCoro::waitFor(store.getAnswerFromCloud(argument));
        return;
    case Operation::deleteAnswer:
        // The timestamp argument is sent unchanged as the "timestamp" member of the delete body.
        QCoro::waitFor(store.deleteAnswerInCloud(argument, "1718000000000"));
        return;
    case Operation::getQuizAnswer:
        QCoro::waitFor(store.getQuizAnswerFromCloud(argument));
        return;
    case Operation::deleteQuizAnswer:
        // This quiz id goes out as "testid", in place of the test id from preferences, as the
        // delete-quiz row expects.
        QCoro::waitFor(store.deleteQuizAnswerInCloud(argument, "LC-Quiz-P1-2"));
        return;
    case Operation::saveQuizFromTest:
        QCoro::waitFor(store.saveQuizFromTestToCloud(answers(), argument, scores(), readingTimeUse()));
        return;
    case Operation::getQuizFromTest:
        // This call takes no title, so `argument` is ignored; the rows for it pass an empty
        // string.
        QCoro::waitFor(store.getQuizFromTestCloud());
        return;
    case Operation::deleteQuizFromTest:
        QCoro::waitFor(store.deleteQuizFromTestCloud(argument));
        return;
    }
}

// Returns the outcome text of a save or delete run with fixed arguments, for the status tests. The
// three reading operations have no outcome text and stop the run through qFatal.
QString outcome(GetAnswerRecord& store, Operation operation) {
    switch (operation) {
    case Operation::saveAnswer:
        return QCoro::waitFor(store.saveAnswerToCloud(answers(), "Reading", scores(), readingTimeUse()));
    case Operation::deleteAnswer:
        return QCoro::waitFor(store.deleteAnswerInCloud("Reading", "1718000000000"));
    case Operation::deleteQuizAnswer:
        return QCoro::waitFor(store.deleteQuizAnswerInCloud("Part1", "LC-Quiz-P1-2"));
    case Operation::saveQuizFromTest:
        return QCoro::waitFor(
            store.saveQuizFromTestToCloud(answers(), "Question 7 - Question 9", scores(), readingTimeUse()));
    case Operation::deleteQuizFromTest:
        return QCoro::waitFor(store.deleteQuizFromTestCloud("Question 7 - Question 9"));
    default:
        qFatal("not a save or delete");
    }
}

// Builds a server configuration from the loopback server's address with any trailing slash
// removed; every request path checked below begins with "/v2/".
ServerVariable serverOf(const test::RawHttpServer& raw) {
    return ServerVariable{raw.url().toString(QUrl::StripTrailingSlash)};
}

// One stored attempt; `flaw` breaks it the way a malformed record arrives.
QByteArray record(const QByteArray& timestamp, const QByteArray& flaw = {}) {
    // The record is written as raw text rather than built with QJsonObject, so a flaw can break it
    // in a chosen way. For example, record("11") yields timeUse, then timestamp "11", then one
    // answer and one score, in that order.
    QByteArray timeUse = R"({"userOnTime":"UserOnTimeReading.yes","timeUse":"00:10:00","expectedTime":"01:15:00"})";
    // This flaw puts a number where the good records hold a string, and it also leaves out
    // expectedTime.
    if (flaw == "numeric userOnTime")
        timeUse = R"({"userOnTime":1,"timeUse":"00:10:00"})";
    QList<QByteArray> members;
    if (flaw != "no timeUse")
        members << R"("timeUse":)" + timeUse;
    if (!timestamp.isEmpty())
        members << R"("timestamp":")" + timestamp + "\"";
    if (flaw != "no lisofanswer")
        members << R"("lisofanswer":[{"title":"Question 1","choiceIndex":1}])";
    if (flaw != "no lisofscore")
        members << R"("lisofscore":[{"title":"Question 1","score":1}])";
    return '{' + members.join(',') + '}';
}

// Wraps one record, always timestamped "1718000000000", as
// {"id":...,"data":{"timestamp":[record]}}. An empty id leaves "id" out, and `flaw` is passed on
// to the record. finishedQuizzesSkipOnlyTheBadEntry checks each kept quiz against exactly this
// content.
QByteArray finishQuiz(const QByteArray& id, const QByteArray& flaw = {}) {
    QByteArray members = R"("data":{"timestamp":[)" + record("1718000000000", flaw) + "]}";
    if (!id.isEmpty())
        members = R"("id":")" + id + R"(",)" + members;
    return '{' + members + '}';
}

QStringList timestampsOf(const QList<AnswerRecordModel>& records) {
    QStringList timestamps;
    for (const AnswerRecordModel& item : records)
        timestamps << item.timestamp.value_or("<none>");
    return timestamps;
}

// Collects quiz ids in order, so a skipped or rejected entry shows up as a shorter list.
QStringList idsOf(const QList<FinishQuizModel>& models) {
    QStringList ids;
    for (const FinishQuizModel& model : models)
        ids << model.id;
    return ids;
}

// The form the main service sends: AES-256-CBC with PKCS#7 padding, made by the openssl tool, in Base64.
const QByteArray fixtureIv = "00112233445566778899aabbccddeeff";
// A second 32-character key: an element encrypted with it must be rejected, as the "other key" row
// expects. fixtureIv is passed to openssl as hex, and the same text goes into each envelope's
// "user" member.
constexpr char anotherKey[] = "another-thirty-two-character-key";

// Encrypts through the openssl command-line tool. The key is given as hex, since toHex of the 32
// key bytes gives the 64 digits that -K takes, and the IV is fixed. The raw binary output is
// turned into Base64 here. Without openssl, or if it fails, the run stops through qFatal instead
// of carrying on with empty fixtures. waitForFinished uses Qt's default 30-second limit.
QByteArray encrypt(const QByteArray& plaintext, QByteArrayView keyText) {
    QProcess openssl;
    openssl.start("openssl", {"enc", "-aes-256-cbc", "-e", "-K", QString::fromLatin1(keyText.toByteArray().toHex()),
                              "-iv", QString::fromLatin1(fixtureIv)});
    if (!openssl.waitForStarted())
        qFatal("openssl is needed to make the encrypted fixtures");
    openssl.write(plaintext);
    openssl.closeWriteChannel();
    openssl.waitForFinished();
    if (openssl.exitCode() != 0)
        qFatal("openssl enc failed: %s", openssl.readAllStandardError().constData());
    return openssl.readAllStandardOutput().toBase64();
}

// An encrypted-list element: "good:<id>", "other key:<id>", "bad record:<id>" (decrypts, a record lacks
// "timeUse"), "not base64" or "number".
QByteArray envelopeElement(const QString& entry) {
    // section(':', 1) keeps everything after the first colon, so "good:P1-A" gives id "P1-A".
    // Entries without a colon give an empty id, which their branches never use.
    const QByteArray id = entry.section(':', 1).toUtf8();
    const QByteArrayView key(settings::finishedQuizKey);
    if (entry.startsWith("good:"))
        return "\"" + encrypt(finishQuiz(id), key) + "\"";
    if (entry.startsWith("other key:"))
        return "\"" + encrypt(finishQuiz(id), QByteArrayView(anotherKey)) + "\"";
    // Encrypted with the right key, so it decrypts, but the record inside lacks "timeUse" and must
    // still be rejected after decryption.
    if (entry.startsWith("bad record:"))
        return "\"" + encrypt(finishQuiz(id, "no timeUse"), key) + "\"";
    if (entry == "not base64")
        return R"("***not base64***")";
    // "number" and any entry not matched above become the bare JSON number 42, an element that is
    // not a string.
    return "42";
}

// Builds the finished-quiz reply: an array holding one object whose "user" is the IV text and
// whose "data" lists the elements. envelope({}) gives an empty "data".
QByteArray envelope(const QStringList& entries) {
    QList<QByteArray> elements;
    for (const QString& entry : entries)
        elements << envelopeElement(entry);
    return R"([{"user":")" + fixtureIv + R"(","data":[)" + elements.join(',') + "]}]";
}

} // namespace

// Registers Operation with the meta-type system so that QTest::addColumn<Operation> and QFETCH can
// carry it.
Q_DECLARE_METATYPE(Operation)

class RecordAnswerProviderTest : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs initTestCase first, then the remaining slots in declaration order. Each _data
    // slot supplies the rows that the slot of the same name reads with QFETCH.
    void initTestCase();

    void requestBodies_data();
    void requestBodies();
    void savesAndDeletesReadOnlyTheStatus_data();
    void savesAndDeletesReadOnlyTheStatus();
    void answerRecordsFailAsAWhole_data();
    void answerRecordsFailAsAWhole();
    void quizFromTestRecordsFailAsAWhole_data();
    void quizFromTestRecordsFailAsAWhole();
    void finishedQuizzesSkipOnlyTheBadEntry_data();
    void finishedQuizzesSkipOnlyTheBadEntry();
    void notifiesOnlyWhenAsked();
    void qmlSaveKeepsTheTimeUseOrder_data();
    void qmlSaveKeepsTheTimeUseOrder();
    void qmlGetsPlainValues();
};

void RecordAnswerProviderTest::initTestCase() {
    // The encrypted fixtures need 32-byte keys for AES-256. A failure in initTestCase stops the
    // whole run before openssl is asked to use a key of another length.
    QCOMPARE(QByteArrayView(settings::finishedQuizKey).size(), 32);
    QCOMPARE(QByteArrayView(anotherKey).size(), 32);
}

void RecordAnswerProviderTest::requestBodies_data() {
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<QString>("argument");
    QTest::addColumn<bool>("signedIn");
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QByteArray>("body");

    // Every endpoint shares this prefix; each row appends its own last segment.
    const QByteArray records = "/v2/test-and-quiz/user/answer-and-score/";
    const QByteArray lists =
        R"("answer":[{"title":"Question 1","choiceIndex":2},{"title":"Question 10","choiceIndex":4}],)"
        R"("score":[{"title":"Question 1","score":1},{"title":"Question 10","score":0}],)";
    const QByteArray timeUse =
        R"("timeUse":{"userOnTime":"UserOnTimeReading.yes","timeUse":"00:41:07","expectedTime":"01:15:00"})";
    // Signed-in rows carry "u-42" as id and "RC-Test-01" as testid from preferences. Signed-out
    // rows send both as JSON null rather than leaving them out.
    QTest::newRow("save") << Operation::saveAnswer << "Reading" << true << records + "save"
                          << R"({"request":{"testid":"RC-Test-01","id":"u-42",)" + lists + R"("part":"Reading",)" +
                                 timeUse + "}}";
    QTest::newRow("save, signed out") << Operation::saveAnswer << "Part1" << false << records + "save"
                                      << R"({"request":{"testid":null,"id":null,)" + lists + R"("part":"Part1",)" +
                                             timeUse + "}}";
    // "part" is the argument exactly as given, even when it looks like a test id, while "testid"
    // still comes from preferences.
    QTest::newRow("get") << Operation::getAnswer << "RC-Test-01" << true << records + "get"
                         << QByteArray(R"({"request":{"testid":"RC-Test-01","id":"u-42","part":"RC-Test-01"}})");
    QTest::newRow("get, signed out") << Operation::getAnswer << "Reading" << false << records + "get"
                                     << QByteArray(R"({"request":{"testid":null,"id":null,"part":"Reading"}})");
    QTest::newRow("delete")
        << Operation::deleteAnswer << "Reading" << true << records + "delete"
        << QByteArray(
               R"({"request":{"testid":"RC-Test-01","id":"u-42","part":"Reading","timestamp":"1718000000000"}})");
    // get-all removes spaces from the part, inner ones too: "Part 1" becomes "Part1" and " Part  7
    // " becomes "Part7", while "Reading" passes unchanged. This body has no testid.
    QTest::newRow("get-all, Part 1") << Operation::getQuizAnswer << "Part 1" << true << records + "get-all"
                                     << QByteArray(R"({"request":{"id":"u-42","part":"Part1"}})");
    QTest::newRow("get-all, Reading") << Operation::getQuizAnswer << "Reading" << true << records + "get-all"
                                      << QByteArray(R"({"request":{"id":"u-42","part":"Reading"}})");
    QTest::newRow("get-all, spaces around") << Operation::getQuizAnswer << " Part  7 " << false << records + "get-all"
                                            << QByteArray(R"({"request":{"id":null,"part":"Part7"}})");
    // Here "testid" is the quiz id given to the call, not the test id from preferences.
    QTest::newRow("delete-quiz") << Operation::deleteQuizAnswer << "Part1" << true << records + "delete-quiz"
                                 << QByteArray(R"({"request":{"testid":"LC-Quiz-P1-2","id":"u-42","part":"Part1"}})");
    // Quiz-from-test saves send "quizTitle" where answer saves send "part".
    QTest::newRow("save-quiz-from-test") << Operation::saveQuizFromTest << "Question 7 - Question 9" << true
                                         << records + "save-quiz-from-test"
                                         << R"({"request":{"testid":"RC-Test-01","id":"u-42",)" + lists +
                                                R"("quizTitle":"Question 7 - Question 9",)" + timeUse + "}}";
    // Listing quizzes from a test sends only the two identity members.
    QTest::newRow("get-all-quiz-from-test")
        << Operation::getQuizFromTest << "" << true << records + "get-all-quiz-from-test"
        << QByteArray(R"({"request":{"testid":"RC-Test-01","id":"u-42"}})");
    QTest::newRow("get-all-quiz-from-test, signed out")
        << Operation::getQuizFromTest << "" << false << records + "get-all-quiz-from-test"
        << QByteArray(R"({"request":{"testid":null,"id":null}})");
    QTest::newRow("delete-quiz-from-test")
        << Operation::deleteQuizFromTest << "Question 7 - Question 9" << true << records + "delete-quiz-from-test"
        << QByteArray(R"({"request":{"testid":"RC-Test-01","id":"u-42","quizTitle":"Question 7 - Question 9"}})");
}

void RecordAnswerProviderTest::requestBodies() {
    QFETCH(Operation, operation);
    QFETCH(QString, argument);
    QFETCH(bool, signedIn);
    QFETCH(QByteArray, path);
    QFETCH(QByteArray, body);
    // No response is set, so the server's default reply is used; only the recorded request is
    // checked.
    test::RawHttpServer raw;
    test::FakePreferences preferences;
    // Left empty, the preferences give the null ids and the empty authorization header that the
    // signed-out rows expect.
    if (signedIn)
        preferences.values = {
            {prefkey::userId, "u-42"}, {prefkey::userSession, "5e55i0n-t0k.en"}, {prefkey::testId, "RC-Test-01"}};
    GetAnswerRecord requests(&preferences, serverOf(raw));
    test::LogCapture log; // reading operations log the empty answer as a failure; not checked here
    run(requests, operation, argument);
    // Each operation sends exactly one request, with no retry and no other request before it.
    QCOMPARE(raw.requests.size(), 1);
    QCOMPARE(raw.requests.first().method, QByteArray("POST"));
    QCOMPARE(raw.requests.first().path, path);
    QCOMPARE(raw.requests.first().header("content-type"), QByteArray("application/json"));
    QCOMPARE(raw.requests.first().body, body);
    // The session goes in the header, read when the request is sent; the body is as it was.
    QCOMPARE(raw.requests.first().header("authorization"), signedIn ? QByteArray("Bearer 5e55i0n-t0k.en") : "");
    // The session token must never reach the log, including when a reading operation logs its
    // empty answer as a failure.
    for (const QString& line : std::as_const(log.lines))
        QVERIFY2(!line.contains("5e55i0n"), qPrintable(line));
}

void RecordAnswerProviderTest::savesAndDeletesReadOnlyTheStatus_data() {
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<int>("status"); // 0: nothing listens
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("contentType");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QStringList>("log");

    // Any 2xx status counts as success whatever the body holds: a "Fail" status text, JSON that
    // does not parse, no body, or plain text. Nothing is logged in these cases.
    QTest::newRow("save, 200 with a Fail status")
        << Operation::saveAnswer << 200 << QByteArray(R"({"status":"Fail : whatever"})")
        << QByteArray("application/json") << "success" << QStringList();
    QTest::newRow("save, 201 with JSON that does not parse")
        << Operation::saveAnswer << 201 << QByteArray("{broken") << QByteArray("application/json") << "success"
        << QStringList();
    QTest::newRow("delete, 204 without a body")
        << Operation::deleteAnswer << 204 << QByteArray() << QByteArray() << "success" << QStringList();
    QTest::newRow("delete-quiz-from-test, text") << Operation::deleteQuizFromTest << 200 << QByteArray("ok")
                                                 << QByteArray("text/plain") << "success" << QStringList();
    // Any other status, 302 included, is a failure logged as "error status <code>: <body>". The
    // colon and body are dropped when the body is empty.
    QTest::newRow("save, 500") << Operation::saveAnswer << 500 << QByteArray("down") << QByteArray("text/plain")
                               << "fail" << QStringList{"error status 500: down"};
    QTest::newRow("delete, 404") << Operation::deleteAnswer << 404
                                 << QByteArray(R"({"status":"Fail : Record Not Found"})")
                                 << QByteArray("application/json") << "fail"
                                 << QStringList{R"(error status 404: {"status":"Fail : Record Not Found"})"};
    QTest::newRow("delete-quiz, 400") << Operation::deleteQuizAnswer << 400 << QByteArray("bad")
                                      << QByteArray("text/plain") << "fail" << QStringList{"error status 400: bad"};
    QTest::newRow("save-quiz-from-test, 302") << Operation::saveQuizFromTest << 302 << QByteArray() << QByteArray()
                                              << "fail" << QStringList{"error status 302"};
    // Status 0 makes the test point the store at a port nothing listens on.
    QTest::newRow("save-quiz-from-test, no server")
        << Operation::saveQuizFromTest << 0 << QByteArray() << QByteArray() << "fail" << QStringList();
}

void RecordAnswerProviderTest::savesAndDeletesReadOnlyTheStatus() {
    QFETCH(Operation, operation);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, contentType);
    QFETCH(QString, result);
    QFETCH(QStringList, log);
    test::RawHttpServer raw;
    raw.respond(status, body, contentType);
    ServerVariable server = serverOf(raw);
    // The QTcpServer only claims a free loopback port. It is destroyed when this block ends, so
    // the address then names a port where the connection is refused.
    if (status == 0) {
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        server.mainBaseUrl = QStringLiteral("http://127.0.0.1:%1").arg(closed.serverPort());
    }
    test::FakePreferences preferences;
    // Both identity values are set so that each save and delete sends a complete body; no session
    // is given.
    preferences.values = {{prefkey::userId, "u-42"}, {prefkey::testId, "RC-Test-01"}};
    GetAnswerRecord requests(&preferences, server);
    test::LogCapture capture;
    QCOMPARE(outcome(requests, operation), result);
    if (status == 0) {
        QCOMPARE(capture.lines.size(), 1); // the wording of a refused connection is the network stack's
        QVERIFY(capture.lines.first().startsWith(mainPrefix));
        QVERIFY(capture.lines.first().size() > mainPrefix.size());
    } else {
        QCOMPARE(capture.lines, log);
    }
}

void RecordAnswerProviderTest::answerRecordsFailAsAWhole_data() {
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QStringList>("timestamps"); // of the records returned and stored
    QTest::addColumn<bool>("ok");

    // Wraps records in the {"timestamp":[...]} object that the answer endpoint returns.
    const auto list = [](const QList<QByteArray>& records) { return R"({"timestamp":[)" + records.join(',') + "]}"; };
    QTest::newRow("three records") << 200 << list({record("11"), record("12"), record("13")})
                                   << QStringList{"11", "12", "13"} << true;
    // A missing timestamp is allowed, and the record is kept in place.
    QTest::newRow("a record without timestamp")
        << 200 << list({record("11"), record({})}) << QStringList{"11", "<none>"} << true;
    QTest::newRow("no records") << 200 << list({}) << QStringList() << true;
    // One bad record among three empties the whole result rather than dropping just that record;
    // each flaw gets its own row.
    for (const char* flaw : {"no timeUse", "no lisofanswer", "no lisofscore", "numeric userOnTime"})
        QTest::addRow("one record with %s among three", flaw)
            << 200 << list({record("11"), record("12", flaw), record("13")}) << QStringList() << false;
    // Structural faults fail the same way: an element that is a string, a "timestamp" that is not
    // a list, or a top-level array instead of an object.
    QTest::newRow("a record that is not an object") << 200 << list({record("11"), "\"12\""}) << QStringList() << false;
    QTest::newRow("timestamp not a list") << 200 << QByteArray(R"({"timestamp":"11"})") << QStringList() << false;
    QTest::newRow("a list") << 200 << "[" + record("11") + "]" << QStringList() << false;
    // A non-2xx status fails even when the body is valid.
    QTest::newRow("status 500") << 500 << list({record("11")}) << QStringList() << false;
}

void RecordAnswerProviderTest::answerRecordsFailAsAWhole() {
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QStringList, timestamps);
    QFETCH(bool, ok);
    test::RawHttpServer raw;
    raw.respond(status, body);
    test::FakePreferences preferences;
    // Seeded with one earlier record, timestamp "1", so each row shows whether the read replaced
    // the stored list.
    RecordAnswerProvider store(&preferences, serverOf(raw));
    AnswerRecordModel earlier;
    earlier.timestamp = "1";
    store.setAnswerRecords({earlier});
    test::LogCapture log;

    const QList<AnswerRecordModel> records = QCoro::waitFor(store.getAnswerFromCloud("Reading"));
    QCOMPARE(timestampsOf(records), timestamps);
    if (ok) {
        // On success the stored list is exactly what the call returned, and nothing is logged.
        QCOMPARE(store.answerRecords(), records);
        QCOMPARE(log.lines, QStringList());
    } else {
        QCOMPARE(timestampsOf(store.answerRecords()), QStringList{"1"}); // a failed read leaves the list
        QCOMPARE(log.lines.size(), 1);
        QVERIFY(log.lines.first().startsWith(mainPrefix));
    }
}

void RecordAnswerProviderTest::quizFromTestRecordsFailAsAWhole_data() {
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<bool>("ok");

    // The quiz-from-test endpoint returns a top-level array of quiz objects.
    const auto list = [](const QList<QByteArray>& models) { return '[' + models.join(',') + ']'; };
    QTest::newRow("two quizzes") << 200 << list({finishQuiz("Question 1 - Question 3"), finishQuiz("Question 4 - X")})
                                 << QStringList{"Question 1 - Question 3", "Question 4 - X"} << true;
    QTest::newRow("none") << 200 << list({}) << QStringList() << true;
    // A quiz without "id", or one whose nested record lacks "lisofscore", empties the whole
    // result, just as a bad answer record does.
    QTest::newRow("one without id among three")
        << 200 << list({finishQuiz("A"), finishQuiz({}), finishQuiz("C")}) << QStringList() << false;
    QTest::newRow("one holding a record without lisofscore")
        << 200 << list({finishQuiz("A"), finishQuiz("B", "no lisofscore"), finishQuiz("C")}) << QStringList() << false;
    // A single object where the array is expected fails too.
    QTest::newRow("an object") << 200 << finishQuiz("A") << QStringList() << false;
    QTest::newRow("status 404") << 404 << list({finishQuiz("A")}) << QStringList() << false;
}

void RecordAnswerProviderTest::quizFromTestRecordsFailAsAWhole() {
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QStringList, ids);
    QFETCH(bool, ok);
    test::RawHttpServer raw;
    raw.respond(status, body);
    test::FakePreferences preferences;
    // Uses the request class directly, so there is no stored list to check, only the returned ids
    // and the log.
    GetAnswerRecord requests(&preferences, serverOf(raw));
    test::LogCapture log;

    QCOMPARE(idsOf(QCoro::waitFor(requests.getQuizFromTestCloud())), ids);
    if (ok) {
        QCOMPARE(log.lines, QStringList());
    } else {
        QCOMPARE(log.lines.size(), 1);
        QVERIFY(log.lines.first().startsWith(mainPrefix));
    }
}

void RecordAnswerProviderTest::finishedQuizzesSkipOnlyTheBadEntry_data() {
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<QStringList>("logPrefixes");

    // Finished quizzes are read differently from the other lists: each bad element is skipped with
    // one decryption log line, and the rest are kept in order.
    QTest::newRow("three good") << 200 << envelope({"good:P1-A", "good:P1-B", "good:P1-C"})
                                << QStringList{"P1-A", "P1-B", "P1-C"} << QStringList();
    QTest::newRow("middle from another key") << 200 << envelope({"good:P1-A", "other key:P1-B", "good:P1-C"})
                                             << QStringList{"P1-A", "P1-C"} << QStringList{decryptionPrefix};
    QTest::newRow("middle holds a record without timeUse")
        << 200 << envelope({"good:P1-A", "bad record:P1-B", "good:P1-C"}) << QStringList{"P1-A", "P1-C"}
        << QStringList{decryptionPrefix};
    // Bad elements at both ends, a string that is not Base64 and a number, each log their own
    // line, so one call yields two lines.
    QTest::newRow("first not Base64, last not a text")
        << 200 << envelope({"not base64", "good:P1-B", "number"}) << QStringList{"P1-B"}
        << QStringList{decryptionPrefix, decryptionPrefix};
    QTest::newRow("empty data") << 200 << envelope({}) << QStringList() << QStringList();
    // Faults in the envelope itself still fail the whole read with one main-service line: no
    // "user", an object instead of an array, or a non-2xx status.
    QTest::newRow("no user") << 200 << QByteArray(R"([{"data":[]}])") << QStringList() << QStringList{mainPrefix};
    QTest::newRow("an object") << 200 << QByteArray(R"({"user":"00","data":[]})") << QStringList()
                               << QStringList{mainPrefix};
    QTest::newRow("status 500") << 500 << envelope({"good:P1-A"}) << QStringList() << QStringList{mainPrefix};
}

void RecordAnswerProviderTest::finishedQuizzesSkipOnlyTheBadEntry() {
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QStringList, ids);
    QFETCH(QStringList, logPrefixes);
    test::RawHttpServer raw;
    raw.respond(status, body);
    test::FakePreferences preferences;
    GetAnswerRecord requests(&preferences, serverOf(raw));
    test::LogCapture log;

    // "Part 1" is passed with its space; the canned reply does not depend on the request.
    const QList<FinishQuizModel> quizzes = QCoro::waitFor(requests.getQuizAnswerFromCloud("Part 1"));
    QCOMPARE(idsOf(quizzes), ids);
    // Each kept quiz must hold the single record that finishQuiz wrapped, so decryption has to
    // return the full record, not just the id.
    for (const FinishQuizModel& quiz : quizzes) {
        QCOMPARE(quiz.data.timestamp.size(), 1);
        QCOMPARE(quiz.data.timestamp.first().timestamp, std::optional<QString>("1718000000000"));
        QCOMPARE(quiz.data.timestamp.first().timeUse.timeUse, std::optional<QString>("00:10:00"));
    }
    // Log lines are matched in order: one per skipped element, or one for a whole failure.
    QCOMPARE(log.lines.size(), logPrefixes.size());
    for (qsizetype i = 0; i < logPrefixes.size(); ++i)
        QVERIFY2(log.lines.at(i).startsWith(logPrefixes.at(i)), qPrintable(log.lines.at(i)));
}

void RecordAnswerProviderTest::notifiesOnlyWhenAsked() {
    test::RawHttpServer raw;
    raw.respond(200, R"({"timestamp":[)" + record("11") + "]}");
    test::FakePreferences preferences;
    RecordAnswerProvider store(&preferences, serverOf(raw));
    // The two signals are told apart. answerRecordsChanged follows a successful read at once,
    // while changed is sent only by an explicit notifyListeners call.
    QSignalSpy announced(&store, &RecordAnswerProvider::changed);
    QSignalSpy listChanged(&store, &RecordAnswerProvider::answerRecordsChanged);
    QCOMPARE(QCoro::waitFor(store.getAnswerFromCloud("Reading")).size(), 1);
    QCOMPARE(announced.size(), 0);
    QCOMPARE(listChanged.size(), 1);
    store.notifyListeners();
    QCOMPARE(announced.size(), 1);
}

void RecordAnswerProviderTest::qmlSaveKeepsTheTimeUseOrder_data() {
    QTest::addColumn<QString>("call");
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QByteArray>("tail"); // the body after the score list

    // The timeUse object built in script keeps the order in which its members were written.
    QTest::newRow("Reading bar")
        << R"(saveAnswer(answers, "Reading", scores,
                         {userOnTime: "UserOnTimeReading.no", timeUse: "00:00:00", expectedTime: "01:15:00"}))"
        << QByteArray("save")
        << QByteArray(
               R"("part":"Reading","timeUse":{"userOnTime":"UserOnTimeReading.no","timeUse":"00:00:00","expectedTime":"01:15:00"}}})");
    // A member set to undefined is left out, while an empty string is kept.
    QTest::newRow("Listening bar, undefined left out")
        << R"(saveAnswer(answers, "Part1", scores, {userOnTime: "", timeUse: undefined}))" << QByteArray("save")
        << QByteArray(R"("part":"Part1","timeUse":{"userOnTime":""}}})");
    // Written order is kept even with expectedTime first, so the members are not sorted.
    QTest::newRow("quiz from test, members in written order")
        << R"(saveQuizFromTest(answers, "Question 1 - Question 3", scores,
                               {expectedTime: "00:10:00", userOnTime: "UserOnTimeReading.yes", timeUse: "00:01:00"}))"
        << QByteArray("save-quiz-from-test")
        << QByteArray(
               R"("quizTitle":"Question 1 - Question 3","timeUse":{"expectedTime":"00:10:00","userOnTime":"UserOnTimeReading.yes","timeUse":"00:01:00"}}})");
}

void RecordAnswerProviderTest::qmlSaveKeepsTheTimeUseOrder() {
    QFETCH(QString, call);
    QFETCH(QByteArray, path);
    QFETCH(QByteArray, tail);
    test::RawHttpServer raw;
    test::FakePreferences preferences;
    preferences.values = {{prefkey::userId, "u-42"}, {prefkey::testId, "RC-Test-01"}};
    RecordAnswerProvider store(&preferences, serverOf(raw));
    // The script reaches the store as "store" and reports results through "sink", whose values the
    // test reads.
    test::ScriptHost host(store);
    const QJSValue started = host.engine.evaluate(
        R"(const answers = [{title: "Question 1", choiceIndex: 2}, {title: "Question 10", choiceIndex: 4}];
           const scores = [{title: "Question 1", score: 1}, {title: "Question 10", score: 0}];
           store.)" +
        call + R"(.then(result => sink.put("outcome", result));)");
    // evaluate returns an error value instead of throwing when the script fails, so its text is
    // shown on failure.
    QVERIFY2(!started.isError(), qPrintable(started.toString()));
    // QTRY_COMPARE spins the event loop until the promise has settled and the sink holds the
    // outcome, giving up after its default five seconds.
    QTRY_COMPARE(host.sink.values.value("outcome"), QString("success"));
    // No response was set, yet the outcome is "success", so the server's default reply carries a
    // 2xx status.
    QCOMPARE(raw.requests.size(), 1);
    QCOMPARE(raw.requests.first().path, "/v2/test-and-quiz/user/answer-and-score/" + path);
    QCOMPARE(raw.requests.first().body,
             R"({"request":{"testid":"RC-Test-01","id":"u-42",)"
             R"("answer":[{"title":"Question 1","choiceIndex":2},{"title":"Question 10","choiceIndex":4}],)"
             R"("score":[{"title":"Question 1","score":1},{"title":"Question 10","score":0}],)" +
                 tail);
}

void RecordAnswerProviderTest::qmlGetsPlainValues() {
    test::RawHttpServer raw;
    // The second record has no timestamp, and its timeUse holds only userOnTime; the read still
    // accepts it.
    raw.respond(200, R"({"timestamp":[)" + record("11") +
                         R"(,{"timeUse":{"userOnTime":""},"lisofanswer":[],"lisofscore":[]}]})");
    test::FakePreferences preferences;
    RecordAnswerProvider store(&preferences, serverOf(raw));
    test::ScriptHost host(store);
    test::LogCapture log;
    const QJSValue started = host.engine.evaluate(
        R"(store.fetchAnswers("Reading").then(list => sink.put("fetched", JSON.stringify(list)));)");
    QVERIFY2(!started.isError(), qPrintable(started.toString()));
    // In the script value, absent members are left out rather than set to null, and keys come out
    // in alphabetical order.
    const QString records =
        R"([{"lisofanswer":[{"choiceIndex":1,"title":"Question 1"}],"lisofscore":[{"score":1,"title":"Question 1"}],)"
        R"("timeUse":{"timeUse":"00:10:00","userOnTime":"UserOnTimeReading.yes"},"timestamp":"11"},)"
        R"({"lisofanswer":[],"lisofscore":[],"timeUse":{"userOnTime":""}}])";
    QTRY_COMPARE(host.sink.values.value("fetched"), records);
    // Once the promise has settled, the answerRecordItems property holds the same list that the
    // call returned.
    QCOMPARE(host.engine.evaluate("JSON.stringify(store.answerRecordItems)").toString(), records);
}

// Builds a main around a QCoreApplication with no GUI; the .moc include is needed because the
// Q_OBJECT class is declared in this file.
QTEST_GUILESS_MAIN(RecordAnswerProviderTest)
#include "RecordAnswerProviderTest.moc"

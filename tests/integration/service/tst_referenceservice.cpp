// Integration tests of kobalin-reference-service: the built service is started on a free loopback port and every
// endpoint is called with the request body the application sends. Encrypted payloads are decrypted with the
// `openssl enc` command, independently of the service's own encryption code.
#include "ReferenceServiceProcess.h"

#include <KobalinSettings.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWebSocket>

#include <memory>
#include <vector>

using kobalin::test::ReferenceServiceProcess;

namespace {

// The tester's learner id: initTestCase signs it in, m_values puts it in every "{id}" placeholder,
// and savesWithOneKeyAreStoredOnce swaps it for the victim's id to build the victim's body.
const QString userId = QStringLiteral("tester-000123");

// The outcome of one send. When no reply came before the timeout, finished is false and every
// other field keeps its default: status 0, NoError, empty body and headers.
struct HttpResult {
    bool finished = false;
    int status = 0;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    QByteArray body;
    // Set only from the reply's content-type header; webPagesExistForEveryLink checks it starts
    // with text/html.
    QByteArray contentType;
    // Keys are the reply's header names in lower case, so lookups use forms like
    // "idempotent-replayed" or "content-range" whatever case the service wrote.
    QMap<QByteArray, QByteArray> headers;
};

// A request to the service; waits at most timeoutMs.
HttpResult send(quint16 port, const QByteArray& method, const QString& path, const QByteArray& body = {},
                const QList<QPair<QByteArray, QByteArray>>& headers = {}, int timeoutMs = 15000) {
    // Each call gets its own manager, so no connection or cookie state carries from one request to
    // the next. The reply is deleted before the manager goes out of scope.
    QNetworkAccessManager manager;
    // The path is appended as given, so it must start with "/" and may carry a query, as
    // webPagesExistForEveryLink passes it.
    QNetworkRequest request(QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(path)));
    // A JSON content type goes only on requests with a body, so GETs and empty bodies carry none.
    if (!body.isEmpty()) {
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    }
    // Extra headers are applied after the content type. setRawHeader replaces a header of the same
    // name, so this helper can never send a header twice; rawStatus exists for that.
    for (const auto& [name, value] : headers) {
        request.setRawHeader(name, value);
    }
    // sendCustomRequest takes the verb as given, so the same helper sends GET, POST or any other
    // method the malformed-request rows name.
    QNetworkReply* reply = manager.sendCustomRequest(request, method, body);
    // The local loop ends on whichever comes first: the reply finishing or the timeout. The timer
    // is parented to the loop, so it cannot fire into a destroyed loop after return.
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    HttpResult result;
    // isFinished tells a real answer from a timeout. The "hang" fault row expects false after 1.5
    // s. The "lost" fault expects true with status 0.
    result.finished = reply->isFinished();
    if (result.finished) {
        // The status is 0 when the connection ended without an HTTP answer, even though the reply
        // counts as finished.
        result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        result.error = reply->error();
        result.body = reply->readAll();
        result.contentType = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
        for (const auto& [name, value] : reply->rawHeaderPairs()) {
            // Header names are lower-cased here because HTTP names are case-insensitive and the
            // map lookups are not.
            result.headers.insert(name.toLower(), value);
        }
    } else {
        // An unfinished reply is aborted before it is deleted, so the pending request ends with
        // this call.
        reply->abort();
    }
    delete reply;
    return result;
}

// The header that carries a learner's session.
QList<QPair<QByteArray, QByteArray>> bearer(const QString& session) {
    // The token goes into the Authorization header as Latin-1; issued tokens are 64 characters, as
    // initTestCase checks.
    return {{QByteArray("Authorization"), "Bearer " + session.toLatin1()}};
}

// Returns only the body; the status is written when a pointer is given. No session header is sent
// unless the caller passes one, which signInNeedsARecentPairing and the pairing tests rely on.
QByteArray post(quint16 port, const QString& path, const QByteArray& body, int* status = nullptr,
                const QList<QPair<QByteArray, QByteArray>>& headers = {}) {
    const HttpResult result = send(port, "POST", path, body, headers);
    if (status) {
        *status = result.status;
    }
    return result.body;
}

// Sends `request` as it stands and returns the answer's status (0 when none came within five seconds).
int rawStatus(quint16 port, const QByteArray& request) {
    // A plain socket sends the bytes exactly as built, so heads that QNetworkAccessManager would
    // never produce reach the service unchanged: repeated headers, no Host, or a second request in
    // the body.
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    if (!socket.waitForConnected(5000)) {
        return 0;
    }
    socket.write(request);
    QByteArray answer;
    QElapsedTimer timer;
    timer.start();
    // Case-insensitive and anchored after a CRLF, so it matches a Content-Length header line and
    // never the status line.
    static const QRegularExpression length(QStringLiteral("(?i)\\r\\ncontent-length: *(\\d+)"));
    // Reads in 100 ms steps for at most five seconds in total. It stops early once the declared
    // body is complete or the service closes the connection.
    while (timer.elapsed() < 5000) {
        socket.waitForReadyRead(100);
        answer += socket.readAll();
        // end is -1 until the blank line that ends the head has arrived; the condition below
        // checks this before any length is trusted.
        const qsizetype end = answer.indexOf("\r\n\r\n");
        const QRegularExpressionMatch declared = length.match(QString::fromLatin1(answer.left(end)));
        // Example: head ends at offset 100 and declares Content-Length 20, so the loop stops once
        // 100 + 4 + 20 = 124 bytes are in.
        if (end >= 0 && declared.hasMatch() && answer.size() >= end + 4 + declared.captured(1).toInt()) {
            break;
        }
        // An answer without Content-Length is only complete when the service closes, so a closed
        // socket also ends the wait.
        if (socket.state() == QAbstractSocket::UnconnectedState) {
            break;
        }
    }
    // In "HTTP/1.1 415 Unsupported", characters 9 to 11 are "415". Anything that does not start
    // like a status line yields 0.
    return answer.startsWith("HTTP/1.") ? answer.mid(9, 3).toInt() : 0;
}

// Decrypts one Base64 ciphertext with the openssl command: AES-CBC, key from the key text, IV from hex.
QByteArray opensslDecrypt(const QByteArray& base64, const char* keyText, const QString& ivHex) {
    // The key text is used as raw key bytes, passed to openssl in hex with -K, so no
    // password-based key derivation takes place.
    const QByteArray key(keyText);
    // The key length picks the cipher: 24 bytes means AES-192, and any other length is handed to
    // AES-256.
    const QString cipher = key.size() == 24 ? QStringLiteral("-aes-192-cbc") : QStringLiteral("-aes-256-cbc");
    QProcess openssl;
    // -base64 -A reads the ciphertext as a single Base64 line with no line breaks, which is how
    // the service's data elements arrive.
    openssl.start(QStringLiteral("openssl"), {QStringLiteral("enc"), QStringLiteral("-d"), cipher, QStringLiteral("-K"),
                                              QString::fromLatin1(key.toHex()), QStringLiteral("-iv"), ivHex,
                                              QStringLiteral("-base64"), QStringLiteral("-A")});
    openssl.write(base64);
    // Closing stdin marks the end of the ciphertext; without it openssl would wait for more input
    // until the timeout below.
    openssl.closeWriteChannel();
    // A timeout or a non-zero exit, as when decryption fails, yields an empty result.
    // decryptEnvelope then reports it as an element that does not decrypt to JSON.
    if (!openssl.waitForFinished(10000) || openssl.exitCode() != 0) {
        return {};
    }
    return openssl.readAllStandardOutput();
}

// The plaintexts of an encrypted list: [{"user": hex IV, "data": [Base64...]}].
QList<QJsonValue> decryptEnvelope(const QByteArray& body, const char* keyText, QString* failure) {
    // The body is read before it is checked: at(0) on an empty or non-array document gives an
    // empty object, so iv comes out empty and the size check below rejects it.
    const QJsonDocument document = QJsonDocument::fromJson(body);
    const QJsonObject first = document.array().at(0).toObject();
    const QString iv = first.value(QStringLiteral("user")).toString();
    QList<QJsonValue> values;
    // 32 hex characters are 16 bytes, one AES block, as the IV must be. failure must point
    // somewhere, since it is written without a check.
    if (!document.isArray() || iv.size() != 32 || !first.value(QStringLiteral("data")).isArray()) {
        *failure = QStringLiteral("not an encrypted list: ") + QString::fromUtf8(body.left(200));
        return values;
    }
    // Every element is decrypted on its own with the same IV from the "user" member, so the result
    // has one value per element of "data".
    for (const QJsonValue& element : first.value(QStringLiteral("data")).toArray()) {
        const QByteArray plaintext = opensslDecrypt(element.toString().toLatin1(), keyText, iv);
        QJsonParseError error;
        const QJsonDocument parsed = QJsonDocument::fromJson(plaintext, &error);
        // A single element that fails clears the whole result, so callers see either every
        // plaintext or none.
        if (error.error != QJsonParseError::NoError) {
            *failure = QStringLiteral("element does not decrypt to JSON");
            return {};
        }
        // Quiz replies wrap each question in a one-element array, while test replies hold bare
        // objects; the type is kept so the test can check which form came.
        values.append(parsed.isArray() ? QJsonValue(parsed.array()) : QJsonValue(parsed.object()));
    }
    return values;
}

// Opens a desktop's connection to the pairing relay; true once it is connected.
bool openRelay(QWebSocket& socket, quint16 port) {
    // The spy exists before open() is called, so a connection that completes at once is still
    // counted.
    QSignalSpy connected(&socket, &QWebSocket::connected);
    socket.open(QUrl(QStringLiteral("ws://127.0.0.1:%1/").arg(port)));
    return connected.wait(5000);
}

// Replaces each "{key}" with its value. Placeholders with no entry in the hash stay as they are,
// and an empty hash returns the text unchanged.
QString fill(QString text, const QHash<QString, QString>& values) {
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        text.replace(QLatin1Char('{') + it.key() + QLatin1Char('}'), it.value());
    }
    return text;
}

} // namespace

// QtTest runs the private slots in declaration order on one object, and later slots build on
// earlier ones. initTestCase seeds the victim's records. Both savesWithOneKeyAreStoredOnce and
// faultHeaderChoosesTheFailure start m_faulty if it is not yet running.
// restartKeepsRecordsAndHonoursOptions stops m_service and points its port at another process.
class ReferenceServiceTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void endpointsAnswerInTheirShape_data();
    void endpointsAnswerInTheirShape();
    void encryptedPayloadsDecryptWithTheBuildKeys_data();
    void encryptedPayloadsDecryptWithTheBuildKeys();
    void sessionsAreChecked();
    void testsFollowThePartStructure_data();
    void testsFollowThePartStructure();
    void recordsKeepServerTimestampsAndDelete();
    void savesWithOneKeyAreStoredOnce();
    void idempotencyKeyMustBeOneVisibleAsciiText_data();
    void idempotencyKeyMustBeOneVisibleAsciiText();
    void savedAnswersGroupAndDecryptWithTheChosenKey();
    void everyListedWordHasAMeaning();
    void savedWordsRoundTrip();
    void mediaAnswersByteRanges_data();
    void mediaAnswersByteRanges();
    void mediaIsAnsweredAsItBecomesReady();
    void speechTextIsNeverReadAsAnOption();
    void malformedRequestsGet400_data();
    void malformedRequestsGet400();
    void hostileRequestsLeaveTheRecordsAlone_data();
    void hostileRequestsLeaveTheRecordsAlone();
    void signInNeedsARecentPairing();
    void openAccessServesRequestsWithoutASession();
    void faultHeaderChoosesTheFailure_data();
    void faultHeaderChoosesTheFailure();
    void webPagesExistForEveryLink_data();
    void webPagesExistForEveryLink();
    void pairingRelaysTheUserToTheRoom();
    void roomsBelongToTheirDesktop();
    // This slot must stay last: it stops m_service and leaves m_service.port pointing at a process
    // it stops itself.
    void restartKeepsRecordsAndHonoursOptions();

private:
    // A request of the signed-in tester, with its session.
    QString postText(const QString& path, const QString& body, int* status = nullptr) {
        // The body is filled with the tester's id and session and sent with the tester's bearer
        // header. The port is read on every call, so after the restart these requests reach the
        // new process.
        return QString::fromUtf8(post(m_service.port, path, fill(body, m_values).toUtf8(), status, bearer(m_session)));
    }
    // The victim's attempts of RC-Test-01, saved answers of Reading and saved words, read with the victim's session.
    QByteArray victimRecords() const;

    // Holds the records database and the media cache. The restart test reopens the same database
    // file, and m_faulty shares the cache.
    QTemporaryDir m_dir;
    // The main service for the whole run; its port is set by start and later overwritten by the
    // restart test.
    ReferenceServiceProcess m_service;
    // The tester's 64-character session, issued in initTestCase; later slots show it stays valid
    // across a second sign-in and a restart.
    QString m_session;
    // Placeholder values for fill: "id" and "session".
    QHash<QString, QString> m_values;
    QString m_victimSession;
    // Port 0 marks it as not yet started; it is started with the cache directory but with no
    // database option.
    ReferenceServiceProcess m_faulty; // with --allow-fault-header
};

void ReferenceServiceTest::initTestCase() {
    QVERIFY(m_dir.isValid());
    // The database file sits in the temporary directory, so the restart test can open the same
    // records again.
    QVERIFY(m_service.start({QStringLiteral("--database"), m_dir.filePath(QStringLiteral("records.sqlite"))},
                            m_dir.filePath(QStringLiteral("cache"))));
    // The tester's sign-in happens here. The shape and sessionsAreChecked tests assume a valid
    // 64-character token from it.
    m_session = m_service.signIn(userId);
    QCOMPARE(m_session.size(), 64);
    m_values = {{QStringLiteral("id"), userId}, {QStringLiteral("session"), m_session}};

    // Another learner, with something of every kind of record.
    m_victimSession = m_service.signIn(QStringLiteral("victim-000777"));
    QCOMPARE(m_victimSession.size(), 64);
    const auto victim = bearer(m_victimSession);
    int status = 0;
    // One record of each kind the hostile rows target: an attempt of RC-Test-01, a saved answer
    // for Question 2, and the saved word "ledger". hostileRequestsLeaveTheRecordsAlone checks that
    // all three appear before each row runs.
    post(
        m_service.port, QStringLiteral("/v2/test-and-quiz/user/answer-and-score/save"),
        R"({"request":{"testid":"RC-Test-01","id":"victim-000777","answer":[],"score":[{"title":"Question 1","score":1}],"part":"Reading","timeUse":{"userOnTime":""}}})",
        &status, victim);
    QCOMPARE(status, 200);
    post(
        m_service.port, QStringLiteral("/v2/test-and-quiz/user/fav-answer/save"),
        R"({"request":{"id":"victim-000777","testid":"RC-Test-01","part":"Reading","questionTitle":"Question 2","displayTitle":"Reading ชุดที่ 1"}})",
        &status, victim);
    QCOMPARE(status, 200);
    post(m_service.port, QStringLiteral("/api/app/word/save"),
         R"({"request":{"word":"ledger","id":"victim-000777","displayName":null,"picture":null}})", &status, victim);
    QCOMPARE(status, 200);
}

// The victim's three reads are joined with newlines, so any change to any record changes the
// result. A failed read returns a text naming the status, which can never equal a real snapshot.
QByteArray ReferenceServiceTest::victimRecords() const {
    const auto victim = bearer(m_victimSession);
    QByteArray records;
    for (const auto& [path, body] :
         {std::pair{"/v2/test-and-quiz/user/answer-and-score/get",
                    R"({"request":{"testid":"RC-Test-01","id":"victim-000777","part":"Reading"}})"},
          std::pair{"/v2/test-and-quiz/user/fav-answer/get-all",
                    R"({"request":{"id":"victim-000777","part":"Reading"}})"},
          std::pair{"/api/app/saveword/get-saveword", R"({"request":{"id":"victim-000777"}})"}}) {
        int status = 0;
        // Each read goes out with the victim's bearer; the body's id matches that session, so the
        // read is allowed.
        records += post(m_service.port, QLatin1String(path), body, &status, victim) + '\n';
        if (status != 200) {
            return "victim's records unreadable: " + QByteArray::number(status);
        }
    }
    return records;
}

// Both processes are stopped even though m_faulty may never have started and the restart test has
// already stopped m_service.
void ReferenceServiceTest::cleanupTestCase() {
    m_service.stop();
    m_faulty.stop();
}

// One row per endpoint, with the body the application sends and the expected shape of the answer.
// Rows run in order on the same records, so a check or delete always comes after its save.
void ReferenceServiceTest::endpointsAnswerInTheirShape_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("shape"); // object, list, text, encrypted
    const QString r = QStringLiteral("/v2/test-and-quiz/user/answer-and-score/");
    const QString f = QStringLiteral("/v2/test-and-quiz/user/fav-answer/");
    // The login reply is a list whose first element carries "sessionToken", as sessionsAreChecked
    // reads it.
    QTest::newRow("login") << "/v2/login"
                           << R"({"request":{"id":"{id}","displayName":"ผู้ทดสอบ"}})"
                           << "list";
    QTest::newRow("verify session") << "/v2/admin/get-user-custom"
                                    << R"({"request":{"id":"{id}","session":"{session}"}})"
                                    << "object";
    QTest::newRow("test titles") << "/v2/test-and-quiz/test/test-title/Reading"
                                 << R"({"request":{"id":"{id}","session":"{session}"}})"
                                 << "encrypted";
    QTest::newRow("listening test") << "/v2/test-and-quiz/test/listening-test/get-listening-test"
                                    << R"({"request":{"testid":"LC-Test-02"}})"
                                    << "encrypted";
    QTest::newRow("reading test") << "/v2/test-and-quiz/test/reading-test/get-reading-test"
                                  << R"({"request":{"testid":"RC-Test-02"}})"
                                  << "encrypted";
    QTest::newRow("quiz titles") << "/v2/test-and-quiz/quiz/quiz-title/get-quiz-title"
                                 << R"({"request":{"quizPart":"Part7"}})"
                                 << "encrypted";
    QTest::newRow("listening quiz") << "/v2/test-and-quiz/quiz/get-listening-quiz"
                                    << R"({"request":{"testid":"LC-Quiz-P3-2"}})"
                                    << "encrypted";
    QTest::newRow("reading quiz") << "/v2/test-and-quiz/quiz/get-reading-quiz"
                                  << R"({"request":{"testid":"RC-Quiz-P6-1"}})"
                                  << "encrypted";
    // Stores an attempt of RC-Test-02 for the tester; the "get attempts" row then reads an object
    // back.
    QTest::newRow("save attempt")
        << r + "save"
        << R"({"request":{"testid":"RC-Test-02","id":"{id}","answer":[{"title":"Question 1","choiceIndex":2}],"score":[{"title":"Question 1","score":1}],"part":"Reading","timeUse":{"userOnTime":"UserOnTimeReading.yes","timeUse":"00:40:00","expectedTime":"01:15:00"}}})"
        << "object";
    QTest::newRow("get attempts") << r + "get"
                                  << R"({"request":{"testid":"RC-Test-02","id":"{id}","part":"Reading"}})"
                                  << "object";
    QTest::newRow("finished quizzes") << r + "get-all"
                                      << R"({"request":{"id":"{id}","part":"Reading"}})"
                                      << "encrypted";
    QTest::newRow("save quiz from test")
        << r + "save-quiz-from-test"
        << R"({"request":{"testid":"LC-Test-02","id":"{id}","answer":[],"score":[],"quizTitle":"Question 7 - Question 14","timeUse":{"userOnTime":"UserOnTimeReading.notTimer","timeUse":"","expectedTime":""}}})"
        << "object";
    QTest::newRow("quiz-from-test records") << r + "get-all-quiz-from-test"
                                            << R"({"request":{"testid":"LC-Test-02","id":"{id}"}})"
                                            << "list";
    // Deletes the record that "save quiz from test" made two rows earlier.
    QTest::newRow("delete quiz from test")
        << r + "delete-quiz-from-test"
        << R"({"request":{"testid":"LC-Test-02","id":"{id}","quizTitle":"Question 7 - Question 14"}})"
        << "object";
    // The save, check and delete of a saved answer all answer a bare JSON text, not an object.
    QTest::newRow("save fav")
        << f + "save"
        << R"({"request":{"id":"{id}","testid":"RC-Test-02","part":"Reading","questionTitle":"Question 3","displayTitle":"Reading ชุดที่ 2"}})"
        << "text";
    QTest::newRow("check fav")
        << f + "get"
        << R"({"request":{"id":"{id}","testid":"RC-Test-02","part":"Reading","questionTitle":"Question 3"}})"
        << "text";
    QTest::newRow("fav groups") << f + "get-all"
                                << R"({"request":{"id":"{id}","part":"Reading"}})"
                                << "list";
    QTest::newRow("fav content")
        << f + "see-answer/get"
        << R"({"request":{"testid":"RC-Test-02","questionTitle":"Question 3","part":"Reading","testOrQuiz":"Test"}})"
        << "encrypted";
    QTest::newRow("delete fav")
        << f + "delete"
        << R"({"request":{"id":"{id}","testid":"RC-Test-02","part":"Reading","questionTitle":"Question 3"}})"
        << "text";
    // The vocabulary list endpoints nest "request" twice. The oxford row sends a null userID and
    // must still get a list.
    QTest::newRow("toeic lists") << "/api/app/toeic-vocab"
                                 << R"({"request":{"request":{"userID":"{id}"}}})"
                                 << "list";
    QTest::newRow("oxford lists") << "/api/app/oxford-vocab"
                                  << R"({"request":{"request":{"userID":null}}})"
                                  << "list";
    QTest::newRow("list words") << "/api/app/get-vocab"
                                << R"({"request":{"id":"{id}","name":"toeic-finance"}})"
                                << "list";
    QTest::newRow("meaning") << "/api/app/get-meaning"
                             << R"({"request":{"word":"schedule"}})"
                             << "list";
    QTest::newRow("save word") << "/api/app/word/save"
                               << R"({"request":{"word":"budget","id":"{id}","displayName":"ผู้ทดสอบ","picture":null}})"
                               << "list";
    QTest::newRow("saved words") << "/api/app/saveword/get-saveword"
                                 << R"({"request":{"id":"{id}"}})"
                                 << "list";
    QTest::newRow("delete word") << "/api/app/word/delete"
                                 << R"({"request":{"word":"budget","id":"{id}"}})"
                                 << "list";
    QTest::newRow("course") << "/api/app/course"
                            << R"({"request":{"course":"TOEIC Learning Course"}})"
                            << "list";
    QTest::newRow("course video")
        << "/api/app/course-vdo"
        << R"({"request":{"id":"{id}","vdoName":"part5-ep01","courseName":"TOEIC Part 5 Strategy Course - Kobalin"}})"
        << "list";
}

void ReferenceServiceTest::endpointsAnswerInTheirShape() {
    QFETCH(QString, path);
    QFETCH(QString, body);
    QFETCH(QString, shape);
    int status = 0;
    const QByteArray reply = fill(postText(path, body, &status), {}).toUtf8();
    QCOMPARE(status, 200);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(reply, &error);
    // Text replies are tested before the parse error is looked at, because a bare JSON string
    // cannot stand alone as a QJsonDocument.
    if (shape == QLatin1String("text")) {
        // Saved-answer replies are a JSON text: parse it as the single element of a list.
        const QJsonDocument wrapped = QJsonDocument::fromJson('[' + reply + ']');
        QVERIFY2(wrapped.array().at(0).isString(), reply.constData());
        // Example: a reply of "success" with its quotes becomes ["success"], whose only element
        // must equal success.
        QCOMPARE(wrapped.array().at(0).toString(), QStringLiteral("success"));
        return;
    }
    QCOMPARE(error.error, QJsonParseError::NoError);
    if (shape == QLatin1String("object")) {
        QVERIFY2(document.isObject(), reply.constData());
    } else {
        QVERIFY2(document.isArray(), reply.constData());
        QVERIFY(!document.array().isEmpty());
        // An encrypted answer is a list whose first object has exactly "data" and "user". keys()
        // comes back sorted, so the list order here is fixed.
        if (shape == QLatin1String("encrypted")) {
            const QJsonObject first = document.array().at(0).toObject();
            QCOMPARE(first.keys(), QStringList({QStringLiteral("data"), QStringLiteral("user")}));
            QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{32}$"))
                        .match(first.value(QStringLiteral("user")).toString())
                        .hasMatch());
            QVERIFY(!first.value(QStringLiteral("data")).toArray().isEmpty());
        }
    }
}

// key holds the raw key text from the build settings. listWrapped says each plaintext is a
// one-element array. requiredKey is a member every plaintext object must have, and count is the
// number of encrypted elements.
void ReferenceServiceTest::encryptedPayloadsDecryptWithTheBuildKeys_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("body");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<bool>("listWrapped");
    QTest::addColumn<QString>("requiredKey");
    QTest::addColumn<int>("count");
    using namespace kobalin::settings;
    // The row name says 192-bit; opensslDecrypt picks that cipher only when the key text is 24
    // bytes long.
    QTest::newRow("Listening titles (AES-192)") << "/v2/test-and-quiz/test/test-title/Listening"
                                                << R"({"request":{"id":"{id}","session":"{session}"}})"
                                                << QByteArray(testTitleKey) << false << "detailsLink" << 2;
    // 100 elements, one per question of the Listening test; the Reading test below comes as 25
    // sections.
    QTest::newRow("Listening questions") << "/v2/test-and-quiz/test/listening-test/get-listening-test"
                                         << R"({"request":{"testid":"LC-Test-01"}})" << QByteArray(listeningContentKey)
                                         << false << "questionContentID" << 100;
    QTest::newRow("Reading sections") << "/v2/test-and-quiz/test/reading-test/get-reading-test"
                                      << R"({"request":{"testid":"RC-Test-01"}})" << QByteArray(readingContentKey)
                                      << false << "quizDetails" << 25;
    QTest::newRow("quiz titles") << "/v2/test-and-quiz/quiz/quiz-title/get-quiz-title"
                                 << R"({"request":{"quizPart":"Part3"}})" << QByteArray(quizTitleKey) << false
                                 << "quizContestID" << 3;
    QTest::newRow("Listening quiz, list-wrapped")
        << "/v2/test-and-quiz/quiz/get-listening-quiz"
        << R"({"request":{"testid":"LC-Quiz-P1-1"}})" << QByteArray(readingContentKey) << true << "audioLinkNoDirection"
        << 1;
    QTest::newRow("Reading quiz, list-wrapped")
        << "/v2/test-and-quiz/quiz/get-reading-quiz"
        << R"({"request":{"testid":"RC-Quiz-P5-3"}})" << QByteArray(readingContentKey) << true << "quizDetails" << 1;
    // A saved question of a quiz, here a Reading one, is decrypted with listeningContentKey, not
    // with the Reading content key.
    QTest::newRow("saved quiz question, Listening key")
        << "/v2/test-and-quiz/user/fav-answer/see-answer/get"
        << R"({"request":{"testid":"RC-Quiz-P6-2","questionTitle":"Question 2","part":"Part 6","testOrQuiz":"Quiz"}})"
        << QByteArray(listeningContentKey) << false << "quizQuestion" << 1;
    QTest::newRow("saved Listening test question")
        << "/v2/test-and-quiz/user/fav-answer/see-answer/get"
        << R"({"request":{"testid":"LC-Test-01","questionTitle":"Question 40","part":"Listening","testOrQuiz":"Test"}})"
        << QByteArray(listeningContentKey) << false << "questionAudio" << 1;
}

void ReferenceServiceTest::encryptedPayloadsDecryptWithTheBuildKeys() {
    QFETCH(QString, path);
    QFETCH(QString, body);
    QFETCH(QByteArray, key);
    QFETCH(bool, listWrapped);
    QFETCH(QString, requiredKey);
    QFETCH(int, count);
    const QByteArray reply = postText(path, body).toUtf8();
    QString failure;
    // A wrong key fails here, since the plaintext does not parse; so passing rows show which key
    // each endpoint uses.
    const QList<QJsonValue> plaintexts = decryptEnvelope(reply, key.constData(), &failure);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QCOMPARE(plaintexts.size(), count);
    for (const QJsonValue& value : plaintexts) {
        // The form must match exactly: an object where a wrapped list was expected fails, and so
        // does the reverse.
        QCOMPARE(value.isArray(), listWrapped);
        // Only the first element of a wrapped plaintext is checked for requiredKey.
        const QJsonObject object = listWrapped ? value.toArray().at(0).toObject() : value.toObject();
        QVERIFY2(object.contains(requiredKey), qPrintable(requiredKey));
    }
    // A fresh IV for every response.
    const QString iv1 =
        QJsonDocument::fromJson(reply).array().at(0).toObject().value(QStringLiteral("user")).toString();
    const QString iv2 = QJsonDocument::fromJson(postText(path, body).toUtf8())
                            .array()
                            .at(0)
                            .toObject()
                            .value(QStringLiteral("user"))
                            .toString();
    // Two identical requests in a row must carry different "user" values, compared as hex text.
    QVERIFY(iv1 != iv2);
}

void ReferenceServiceTest::sessionsAreChecked() {
    const QString verify = QStringLiteral("/v2/admin/get-user-custom");
    // Reads the "status" member of the verify reply. A reply that is not an object gives an empty
    // string, which fails both the "success" and the "Fail" checks.
    auto status = [&](const QString& body) {
        return QJsonDocument::fromJson(postText(verify, body).toUtf8())
            .object()
            .value(QStringLiteral("status"))
            .toString();
    };
    QCOMPARE(status(QStringLiteral(R"({"request":{"id":"{id}","session":"{session}"}})")), QStringLiteral("success"));
    // A session of "null" and a valid session under another id both fail, so a session is tied to
    // the id it was issued for.
    QVERIFY(status(QStringLiteral(R"({"request":{"id":"{id}","session":"null"}})")).contains(QLatin1String("Fail")));
    QVERIFY(status(QStringLiteral(R"({"request":{"id":"someone-else","session":"{session}"}})"))
                .contains(QLatin1String("Fail")));
    int code = 0;
    // This request also carries the tester's valid bearer header, so the 401 shows the session in
    // the body is checked on its own. The verify endpoint instead answers a failure inside a 200
    // body.
    postText(QStringLiteral("/v2/test-and-quiz/test/test-title/Listening"),
             QStringLiteral(R"({"request":{"id":"{id}","session":"wrong"}})"), &code);
    QCOMPARE(code, 401);
    // A second sign-in issues another token; both stay valid.
    const QString second =
        QJsonDocument::fromJson(
            postText(QStringLiteral("/v2/login"), QStringLiteral(R"({"request":{"id":"{id}","displayName":"x"}})"))
                .toUtf8())
            .array()
            .at(0)
            .toObject()
            .value(QStringLiteral("sessionToken"))
            .toString();
    // The second token differs from the first; the next check shows it works too, and m_session
    // keeps working in every later slot.
    QVERIFY(second != m_session);
    QCOMPARE(status(QStringLiteral(R"({"request":{"id":"{id}","session":"%1"}})").arg(second)),
             QStringLiteral("success"));
}

void ReferenceServiceTest::testsFollowThePartStructure_data() {
    QTest::addColumn<QString>("testId");
    QTest::newRow("Listening 1") << "LC-Test-01";
    QTest::newRow("Listening 2") << "LC-Test-02";
    QTest::newRow("Reading 1") << "RC-Test-01";
    QTest::newRow("Reading 2") << "RC-Test-02";
}

// A Listening test must have 100 questions in order: indices 0 to 5 (Questions 1 to 6) have a
// picture, and indices 6 to 30 (Questions 7 to 31) are spoken responses with three choices. All
// others have four choices. Example: i = 6 gives "Question 7", no picture, correct choice in 1..3.
void ReferenceServiceTest::testsFollowThePartStructure() {
    QFETCH(QString, testId);
    QString failure;
    if (testId.startsWith(QLatin1String("LC"))) {
        const QList<QJsonValue> questions =
            decryptEnvelope(postText(QStringLiteral("/v2/test-and-quiz/test/listening-test/get-listening-test"),
                                     QStringLiteral(R"({"request":{"testid":"%1"}})").arg(testId))
                                .toUtf8(),
                            kobalin::settings::listeningContentKey, &failure);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QCOMPARE(questions.size(), 100);
        for (int i = 0; i < 100; ++i) {
            const QJsonObject q = questions.at(i).toObject();
            QCOMPARE(q.value(QStringLiteral("title")).toString(), QStringLiteral("Question %1").arg(i + 1));
            QCOMPARE(q.value(QStringLiteral("questionContentID")).toString(), testId);
            const bool photo = i < 6;
            const bool response = i >= 6 && i < 31;
            // "nil" stands for no picture; any other value counts as one.
            QCOMPARE(q.value(QStringLiteral("imgURL")).toString() != QLatin1String("nil"), photo);
            QCOMPARE(q.value(QStringLiteral("questionText"))
                         .toString()
                         .contains(QLatin1String("Mark your answer on your answer sheet")),
                     response);
            const int correct = q.value(QStringLiteral("correctChoiceIndex")).toInt();
            QVERIFY(correct >= 1 && correct <= (response ? 3 : 4));
            QVERIFY(q.value(QStringLiteral("answerScript")).toString().contains(QStringLiteral("อธิบาย")));
            // Audio links point at the loopback service, so the application fetches clips from it.
            QVERIFY(q.value(QStringLiteral("questionAudio")).toString().startsWith(QLatin1String("http://127.0.0.1:")));
        }
        return;
    }
    // A Reading test comes as sections, each with its part in "quizName" and its questions in
    // "quizDetails".
    const QList<QJsonValue> sections =
        decryptEnvelope(postText(QStringLiteral("/v2/test-and-quiz/test/reading-test/get-reading-test"),
                                 QStringLiteral(R"({"request":{"testid":"%1"}})").arg(testId))
                            .toUtf8(),
                        kobalin::settings::readingContentKey, &failure);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    int perPart[8] = {};
    int number = 0;
    for (const QJsonValue& value : sections) {
        const QJsonObject section = value.toObject();
        // mid(5) drops the first five characters: for a name such as "Part 6" it leaves "6". The
        // number indexes perPart, which has room for parts 0 to 7.
        const int part = section.value(QStringLiteral("quizName")).toString().mid(5).toInt();
        const QJsonArray details = section.value(QStringLiteral("quizDetails")).toArray();
        const QJsonObject first = details.at(0).toObject();
        // Part 6 and 7 sections carry their passage pictures and Thai translations on the first question.
        QCOMPARE(first.value(QStringLiteral("imgURL1")).toString() != QLatin1String("nil"), part >= 6);
        QCOMPARE(first.value(QStringLiteral("thaiImgURL1")).toString() != QLatin1String("nil"), part >= 6);
        for (const QJsonValue& question : details) {
            // number keeps counting across sections, so titles run from Question 1 to 100 over the
            // whole test, not from 1 in each section.
            ++number;
            ++perPart[part];
            QCOMPARE(question.toObject().value(QStringLiteral("title")).toString(),
                     QStringLiteral("Question %1").arg(number));
            // Both "title" and the member spelled "quesionNumber" must carry the running number.
            QCOMPARE(question.toObject().value(QStringLiteral("quesionNumber")).toString(),
                     QStringLiteral("Question %1").arg(number));
        }
    }
    // The 100 questions must split 30, 16 and 54 over Parts 5, 6 and 7.
    QCOMPARE(number, 100);
    QCOMPARE(perPart[5], 30);
    QCOMPARE(perPart[6], 16);
    QCOMPARE(perPart[7], 54);
}

void ReferenceServiceTest::recordsKeepServerTimestampsAndDelete() {
    const QString r = QStringLiteral("/v2/test-and-quiz/user/answer-and-score/");
    const QString save = QStringLiteral(
        R"({"request":{"testid":"LC-Quiz-P2-1","id":"{id}","answer":[{"title":"Question 1","choiceIndex":3}],"score":[{"title":"Question 1","score":0}],"part":"Part2","timeUse":{"userOnTime":""}}})");
    // The same body is saved twice; only the first reply's status is checked, and the second save
    // must still make its own record.
    QCOMPARE(QJsonDocument::fromJson(postText(r + QStringLiteral("save"), save).toUtf8())
                 .object()
                 .value(QStringLiteral("status"))
                 .toString(),
             QStringLiteral("success"));
    postText(r + QStringLiteral("save"), save);
    const QJsonArray records =
        QJsonDocument::fromJson(
            postText(r + QStringLiteral("get"),
                     QStringLiteral(R"({"request":{"testid":"LC-Quiz-P2-1","id":"{id}","part":"Part2"}})"))
                .toUtf8())
            .object()
            .value(QStringLiteral("timestamp"))
            .toArray();
    QCOMPARE(records.size(), 2);
    const QJsonObject record = records.at(0).toObject();
    const QString timestamp = record.value(QStringLiteral("timestamp")).toString();
    // Timestamps are digit strings of at least 13 characters set by the server; the save body
    // sends none.
    QVERIFY(QRegularExpression(QStringLiteral("^\\d{13,}$")).match(timestamp).hasMatch());
    // The two records differ only in their timestamps, which is what lets delete below remove
    // exactly one.
    QVERIFY(records.at(1).toObject().value(QStringLiteral("timestamp")).toString() != timestamp);
    // timeUse comes back exactly as sent, with no members added.
    QCOMPARE(record.value(QStringLiteral("timeUse")).toObject(),
             QJsonObject({{QStringLiteral("userOnTime"), QString()}}));
    // Answers are stored under the member spelled "lisofanswer", keeping the sent choiceIndex of
    // 3.
    QCOMPARE(record.value(QStringLiteral("lisofanswer"))
                 .toArray()
                 .at(0)
                 .toObject()
                 .value(QStringLiteral("choiceIndex"))
                 .toInt(),
             3);

    // The finished quizzes of the part group both records under the quiz identifier.
    QString failure;
    // The finished quizzes of Part2 form one group whose "id" is the quiz and whose data holds
    // both timestamps.
    const QList<QJsonValue> finished = decryptEnvelope(
        postText(r + QStringLiteral("get-all"), QStringLiteral(R"({"request":{"id":"{id}","part":"Part2"}})")).toUtf8(),
        kobalin::settings::finishedQuizKey, &failure);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.at(0).toObject().value(QStringLiteral("id")).toString(), QStringLiteral("LC-Quiz-P2-1"));
    QCOMPARE(finished.at(0)
                 .toObject()
                 .value(QStringLiteral("data"))
                 .toObject()
                 .value(QStringLiteral("timestamp"))
                 .toArray()
                 .size(),
             2);

    int status = 0;
    // Deleting by timestamp removes the first record: the first request answers 200, and the same
    // request again answers 404 because nothing matches.
    postText(r + QStringLiteral("delete"),
             QStringLiteral(R"({"request":{"testid":"LC-Quiz-P2-1","id":"{id}","part":"Part2","timestamp":"%1"}})")
                 .arg(timestamp),
             &status);
    QCOMPARE(status, 200);
    postText(r + QStringLiteral("delete"),
             QStringLiteral(R"({"request":{"testid":"LC-Quiz-P2-1","id":"{id}","part":"Part2","timestamp":"%1"}})")
                 .arg(timestamp),
             &status);
    QCOMPARE(status, 404);
    // delete-quiz removes what is left of the quiz, the second record, so the part's finished list
    // then decrypts to no elements.
    postText(r + QStringLiteral("delete-quiz"),
             QStringLiteral(R"({"request":{"testid":"LC-Quiz-P2-1","id":"{id}","part":"Part2"}})"), &status);
    QCOMPARE(status, 200);
    QCOMPARE(decryptEnvelope(
                 postText(r + QStringLiteral("get-all"), QStringLiteral(R"({"request":{"id":"{id}","part":"Part2"}})"))
                     .toUtf8(),
                 kobalin::settings::finishedQuizKey, &failure)
                 .size(),
             0);
}

void ReferenceServiceTest::savesWithOneKeyAreStoredOnce() {
    const QString r = QStringLiteral("/v2/test-and-quiz/user/answer-and-score/");
    // The body is filled once and sent as identical bytes each time, since a repeat under a key
    // must match the first request to be replayed.
    const QByteArray save = fill(QStringLiteral(R"({"request":{"testid":"LC-Quiz-P2-2","id":"{id}","answer":[],)"
                                                R"("score":[{"title":"Question 1","score":1}],"part":"Part2",)"
                                                R"("timeUse":{"userOnTime":""}}})"),
                                 m_values)
                                .toUtf8();
    // The tester's bearer plus an Idempotency-Key header with the given value.
    const auto withKey = [this](const QByteArray& key) {
        return bearer(m_session) << qMakePair(QByteArray("Idempotency-Key"), key);
    };
    // Counts the tester's records of LC-Quiz-P2-2, the only quiz this slot writes to.
    const auto recordCount = [&] {
        return QJsonDocument::fromJson(
                   postText(r + QStringLiteral("get"),
                            QStringLiteral(R"({"request":{"testid":"LC-Quiz-P2-2","id":"{id}","part":"Part2"}})"))
                       .toUtf8())
            .object()
            .value(QStringLiteral("timestamp"))
            .toArray()
            .size();
    };

    const HttpResult first = send(m_service.port, "POST", r + QStringLiteral("save"), save, withKey("key-one"));
    QCOMPARE(first.status, 200);
    // A first request under a key is answered normally, without the idempotent-replayed header.
    QVERIFY(!first.headers.contains("idempotent-replayed"));
    // Sent again because its answer was lost: the first answer, word for word, and nothing stored.
    const HttpResult repeat = send(m_service.port, "POST", r + QStringLiteral("save"), save, withKey("key-one"));
    QCOMPARE(repeat.status, 200);
    QCOMPARE(repeat.body, first.body);
    QCOMPARE(repeat.headers.value("idempotent-replayed"), QByteArray("true"));
    QCOMPARE(recordCount(), 1);
    // The same key with another request is refused; another key is another save.
    QByteArray other = save;
    other.replace(R"("score":1)", R"("score":0)");
    QCOMPARE(send(m_service.port, "POST", r + QStringLiteral("save"), other, withKey("key-one")).status, 422);
    QCOMPARE(recordCount(), 1);
    QCOMPARE(send(m_service.port, "POST", r + QStringLiteral("save"), save, withKey("key-two")).status, 200);
    QCOMPARE(recordCount(), 2);
    // A key is the learner's own: another learner's save under the same key is stored.
    const auto victim = bearer(m_victimSession) << qMakePair(QByteArray("Idempotency-Key"), QByteArray("key-one"));
    QByteArray victimSave = save;
    // Every occurrence of the tester's id becomes the victim's, so the body matches the victim's
    // session.
    victimSave.replace(userId.toUtf8(), "victim-000777");
    QCOMPARE(send(m_service.port, "POST", r + QStringLiteral("save"), victimSave, victim).status, 200);
    // The victim's save under the same key is answered 200, and the tester's count stays 2, so it
    // did not replay or touch the tester's records.
    QCOMPARE(recordCount(), 2);

    // A save whose answer is lost on the way is stored; sent again with its key, it is answered and not stored twice.
    if (m_faulty.port == 0) {
        QVERIFY(m_faulty.start({QStringLiteral("--allow-fault-header")}, m_dir.filePath(QStringLiteral("cache"))));
    }
    // The tester signs in separately on m_faulty, and that process's session is used for every
    // request to it below.
    const QString session = m_faulty.signIn(userId);
    auto faultyHeaders = bearer(session) << qMakePair(QByteArray("Idempotency-Key"), QByteArray("key-lost"));
    const QString quiz = r + QStringLiteral("save-quiz-from-test");
    const QByteArray quizSave = fill(QStringLiteral(R"({"request":{"testid":"LC-Test-01","id":"{id}","answer":[],)"
                                                    R"("score":[],"quizTitle":"Question 1 - Question 6",)"
                                                    R"("timeUse":{"userOnTime":""}}})"),
                                     m_values)
                                    .toUtf8();
    // With the "lost" fault the reply counts as finished but has no HTTP status, which is the
    // status 0 checked next.
    const HttpResult lost = send(m_faulty.port, "POST", quiz, quizSave,
                                 faultyHeaders + QList{qMakePair(QByteArray("X-Kobalin-Fault"), QByteArray("lost"))});
    QVERIFY(lost.finished);
    QCOMPARE(lost.status, 0);
    // The same key and body without the fault header is answered 200; the single record with one
    // timestamp below shows the save was not made twice.
    QCOMPARE(send(m_faulty.port, "POST", quiz, quizSave, faultyHeaders).status, 200);
    const QJsonArray quizzes =
        QJsonDocument::fromJson(
            post(m_faulty.port, r + QStringLiteral("get-all-quiz-from-test"),
                 fill(QStringLiteral(R"({"request":{"testid":"LC-Test-01","id":"{id}"}})"), m_values).toUtf8(), nullptr,
                 bearer(session)))
            .array();
    QCOMPARE(quizzes.size(), 1);
    QCOMPARE(quizzes.at(0)
                 .toObject()
                 .value(QStringLiteral("data"))
                 .toObject()
                 .value(QStringLiteral("timestamp"))
                 .toArray()
                 .size(),
             1);
}

// Each row lists the Idempotency-Key values to send, one header line each: an empty value, 256
// characters, bytes above 127, and two different keys.
void ReferenceServiceTest::idempotencyKeyMustBeOneVisibleAsciiText_data() {
    QTest::addColumn<QList<QByteArray>>("keys");
    QTest::newRow("empty") << QList<QByteArray>{""};
    QTest::newRow("too long") << QList<QByteArray>{QByteArray(256, 'k')};
    QTest::newRow("not ASCII") << QList<QByteArray>{"cl\xc3\xa9"};
    QTest::newRow("given twice") << QList<QByteArray>{"key-a", "key-b"};
}

// The request is built by hand because QNetworkRequest replaces a repeated raw header, so the
// "given twice" row could not be sent through send.
void ReferenceServiceTest::idempotencyKeyMustBeOneVisibleAsciiText() {
    QFETCH(QList<QByteArray>, keys);
    const QString r = QStringLiteral("/v2/test-and-quiz/user/answer-and-score/");
    // Counts occurrences of the word "timestamp" in the reply. The number is only compared before
    // and after, so the extra occurrence of the array's own name does not matter.
    const auto count = [&] {
        return postText(r + QStringLiteral("get"),
                        QStringLiteral(R"({"request":{"testid":"LC-Quiz-P2-3","id":"{id}","part":"Part2"}})"))
            .count(QLatin1String("timestamp"));
    };
    const int before = count();
    QByteArray request = "POST " + r.toUtf8() + "save HTTP/1.1\r\nHost: 127.0.0.1\r\n" +
                         "Content-Type: application/json\r\nAuthorization: Bearer " + m_session.toLatin1() + "\r\n";
    for (const QByteArray& key : keys) {
        request += "Idempotency-Key: " + key + "\r\n";
    }
    const QByteArray body = fill(QStringLiteral(R"({"request":{"testid":"LC-Quiz-P2-3","id":"{id}","answer":[],)"
                                                R"("score":[],"part":"Part2","timeUse":{"userOnTime":""}}})"),
                                 m_values)
                                .toUtf8();
    // Connection: close makes the service end the connection after its answer, which also ends
    // rawStatus's wait.
    request += "Content-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
    QCOMPARE(rawStatus(m_service.port, request), 400);
    // The refused save stored nothing.
    QCOMPARE(count(), before);
}

// Two questions of one quiz are saved with the same displayTitle. The reply is compared as JSON
// text, quotes included.
void ReferenceServiceTest::savedAnswersGroupAndDecryptWithTheChosenKey() {
    const QString f = QStringLiteral("/v2/test-and-quiz/user/fav-answer/");
    for (const char* title : {"Question 1", "Question 3"}) {
        QCOMPARE(
            postText(
                f + QStringLiteral("save"),
                QStringLiteral(
                    R"({"request":{"id":"{id}","testid":"RC-Quiz-P5-1","part":"Part 5","questionTitle":"%1","displayTitle":"Question 1"}})")
                    .arg(QLatin1String(title))),
            QStringLiteral("\"success\""));
    }
    const QJsonArray groups =
        QJsonDocument::fromJson(
            postText(f + QStringLiteral("get-all"), QStringLiteral(R"({"request":{"id":"{id}","part":"Part 5"}})"))
                .toUtf8())
            .array();
    // The saves group by test id into one group whose "docid" is the quiz: two entries in
    // favAnswer, and one displayTitle because both saves gave the same one.
    QCOMPARE(groups.size(), 1);
    const QJsonObject group = groups.at(0).toObject();
    QCOMPARE(group.value(QStringLiteral("docid")).toString(), QStringLiteral("RC-Quiz-P5-1"));
    QCOMPARE(group.value(QStringLiteral("data")).toObject().value(QStringLiteral("favAnswer")).toArray().size(), 2);
    QCOMPARE(group.value(QStringLiteral("data")).toObject().value(QStringLiteral("displayTitle")).toArray().size(), 1);
    // An unsaved question answers the JSON text "not saved" instead of an error status.
    QCOMPARE(
        postText(
            f + QStringLiteral("get"),
            QStringLiteral(
                R"({"request":{"id":"{id}","testid":"RC-Quiz-P5-1","part":"Part 5","questionTitle":"Question 2"}})")),
        QStringLiteral("\"not saved\""));
    // A saved Reading quiz question is read with the Listening content key.
    QString failure;
    const QList<QJsonValue> content = decryptEnvelope(
        postText(
            f + QStringLiteral("see-answer/get"),
            QStringLiteral(
                R"({"request":{"testid":"RC-Quiz-P5-1","questionTitle":"Question 3","part":"Part 5","testOrQuiz":"Quiz"}})"))
            .toUtf8(),
        kobalin::settings::listeningContentKey, &failure);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QCOMPARE(content.at(0).toObject().value(QStringLiteral("title")).toString(), QStringLiteral("Question 3"));
    int status = 0;
    // A test id of unknown form answers 400 here.
    postText(
        f + QStringLiteral("see-answer/get"),
        QStringLiteral(
            R"({"request":{"testid":"XX-Quiz-1","questionTitle":"Question 3","part":"Part 5","testOrQuiz":"Quiz"}})"),
        &status);
    QCOMPARE(status, 400);
}

// Walks both vocabulary collections: every list's picture must load, every list must have words,
// and every word must have a meaning. Each collection has at least three lists, so at least six in
// total; there must be at least 200 words.
void ReferenceServiceTest::everyListedWordHasAMeaning() {
    int lists = 0;
    int words = 0;
    for (const char* collection : {"/api/app/toeic-vocab", "/api/app/oxford-vocab"}) {
        const QJsonArray titles =
            QJsonDocument::fromJson(
                postText(QLatin1String(collection), QStringLiteral(R"({"request":{"request":{"userID":"{id}"}}})"))
                    .toUtf8())
                .array();
        QVERIFY(titles.size() >= 3);
        for (const QJsonValue& title : titles) {
            ++lists;
            const QString name = title.toObject().value(QStringLiteral("name")).toString();
            // Only the path of the picture link is used, so a link naming another host or port
            // still reaches this service.
            QVERIFY(send(m_service.port, "GET", QUrl(title.toObject().value(QStringLiteral("image")).toString()).path())
                        .status == 200);
            const QJsonArray entries =
                QJsonDocument::fromJson(postText(QStringLiteral("/api/app/get-vocab"),
                                                 QStringLiteral(R"({"request":{"id":"{id}","name":"%1"}})").arg(name))
                                            .toUtf8())
                    .array()
                    .at(0)
                    .toObject()
                    .value(QStringLiteral("data"))
                    .toArray();
            QVERIFY(!entries.isEmpty());
            for (const QJsonValue& entry : entries) {
                ++words;
                const QString word = entry.toObject().value(QStringLiteral("word")).toString();
                const QJsonArray meanings =
                    QJsonDocument::fromJson(postText(QStringLiteral("/api/app/get-meaning"),
                                                     QStringLiteral(R"({"request":{"word":"%1"}})").arg(word))
                                                .toUtf8())
                        .array();
                // The word in the message tells which entry had no meaning.
                QVERIFY2(!meanings.isEmpty(), qPrintable(word));
                const QJsonObject meaning = meanings.at(0).toObject();
                QVERIFY(!meaning.value(QStringLiteral("translation")).toString().isEmpty());
                // The pronunciation must start with "/", and the loop below requires every member
                // of a meaning to be a string, nulls included.
                QVERIFY(meaning.value(QStringLiteral("ipa")).toString().startsWith(QLatin1Char('/')));
                for (const QString& key : meaning.keys()) {
                    QVERIFY(meaning.value(key).isString());
                }
            }
        }
    }
    QVERIFY(lists >= 6);
    QVERIFY(words >= 200);
}

void ReferenceServiceTest::savedWordsRoundTrip() {
    const QString saved = QStringLiteral("/api/app/saveword/get-saveword");
    // The word endpoints answer a list whose first object carries "status".
    auto statusOf = [](const QString& reply) {
        return QJsonDocument::fromJson(reply.toUtf8())
            .array()
            .at(0)
            .toObject()
            .value(QStringLiteral("status"))
            .toString();
    };
    QCOMPARE(statusOf(postText(
                 QStringLiteral("/api/app/word/save"),
                 QStringLiteral(R"({"request":{"word":"invoice","id":"{id}","displayName":"x","picture":null}})"))),
             QStringLiteral("success"));
    // Saving a word that is already saved does not answer success.
    QVERIFY(statusOf(postText(
                QStringLiteral("/api/app/word/save"),
                QStringLiteral(R"({"request":{"word":"invoice","id":"{id}","displayName":"x","picture":null}})"))) !=
            QLatin1String("success"));
    const QJsonArray data =
        QJsonDocument::fromJson(postText(saved, QStringLiteral(R"({"request":{"id":"{id}"}})")).toUtf8())
            .array()
            .at(0)
            .toObject()
            .value(QStringLiteral("data"))
            .toArray();
    // contains compares whole objects, so a saved entry must be exactly
    // {"word":{"vocab":"invoice"}} with no other members.
    QVERIFY(data.contains(
        QJsonObject{{QStringLiteral("word"), QJsonObject{{QStringLiteral("vocab"), QStringLiteral("invoice")}}}}));
    // The saved words web page for the tester's id lists the word too, with no session given.
    QVERIFY(send(m_service.port, "GET", QStringLiteral("/saveword/") + userId).body.contains("invoice"));
    QCOMPARE(statusOf(postText(QStringLiteral("/api/app/word/delete"),
                               QStringLiteral(R"({"request":{"word":"invoice","id":"{id}"}})"))),
             QStringLiteral("success"));
    // Deleting a word that is no longer saved does not answer success.
    QVERIFY(statusOf(postText(QStringLiteral("/api/app/word/delete"),
                              QStringLiteral(R"({"request":{"word":"invoice","id":"{id}"}})"))) !=
            QLatin1String("success"));
}

// length -1 means the whole file. Another negative n means all but the first |n| bytes, so
// "bytes=10-" expects size - 10. The 416 row's length is not used.
void ReferenceServiceTest::mediaAnswersByteRanges_data() {
    QTest::addColumn<QString>("range");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("length"); // -1: the whole file
    QTest::newRow("whole file") << "" << 200 << -1;
    QTest::newRow("first 100 bytes") << "bytes=0-99" << 206 << 100;
    QTest::newRow("from 10 to the end") << "bytes=10-" << 206 << -10;
    QTest::newRow("last 20 bytes") << "bytes=-20" << 206 << 20;
    QTest::newRow("past the end") << "bytes=99999999-" << 416 << 0;
}

// The whole file is fetched first to learn its size and bytes; each range is then checked against
// it.
void ReferenceServiceTest::mediaAnswersByteRanges() {
    QFETCH(QString, range);
    QFETCH(int, status);
    QFETCH(int, length);
    const QString path = QStringLiteral("/media/audio/LC-Test-01/q007.ogg");
    const HttpResult whole = send(m_service.port, "GET", path);
    QCOMPARE(whole.status, 200);
    QCOMPARE(whole.headers.value("accept-ranges"), QByteArray("bytes"));
    // The clip must start with an Ogg or RIFF signature.
    QVERIFY(whole.body.startsWith("OggS") || whole.body.startsWith("RIFF"));
    QList<QPair<QByteArray, QByteArray>> headers;
    if (!range.isEmpty()) {
        headers.append({QByteArray("Range"), range.toLatin1()});
    }
    const HttpResult part = send(m_service.port, "GET", path, {}, headers);
    QCOMPARE(part.status, status);
    const qsizetype size = whole.body.size();
    if (status == 416) {
        QCOMPARE(part.headers.value("content-range"), "bytes */" + QByteArray::number(size));
        return;
    }
    // Example with a 5000-byte file: "bytes=10-" gives 4990, "bytes=0-99" gives 100, "bytes=-20"
    // gives 20.
    const qsizetype expected = length == -1 ? size : length < 0 ? size + length : length;
    QCOMPARE(part.body.size(), expected);
    if (status == 206) {
        // The first offset is the number between "=" and "-", except for the suffix form, which
        // has no start and begins at size - 20. For 5000 bytes that is 4980, so the expected
        // Content-Range is "bytes 4980-4999/5000".
        const qsizetype first = range == QLatin1String("bytes=-20")
                                    ? size - 20
                                    : range.section(QLatin1Char('='), 1).section(QLatin1Char('-'), 0, 0).toLongLong();
        QCOMPARE(part.body, whole.body.mid(first, expected));
        QCOMPARE(part.headers.value("content-range"),
                 QStringLiteral("bytes %1-%2/%3").arg(first).arg(first + expected - 1).arg(size).toLatin1());
    }
}

namespace {

// The number of threads of a process, from /proc.
int threadCount(qint64 pid) {
    // Reads the Linux process status file. It returns -1 when that cannot be opened, and 0 when no
    // Threads line is found.
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    static const QRegularExpression threads(QStringLiteral("Threads:\\s+(\\d+)"));
    return threads.match(QString::fromLatin1(status.readAll())).captured(1).toInt();
}

// Sends a GET for `path` on a connection of its own.
std::unique_ptr<QTcpSocket> startGet(quint16 port, const QString& path) {
    // Each request gets its own socket with no Connection: close, so the answer can be read later.
    // The waits' results are not checked, so a failed connection shows up only as no answer.
    auto socket = std::make_unique<QTcpSocket>();
    socket->connectToHost(QHostAddress::LocalHost, port);
    socket->waitForConnected(5000);
    socket->write("GET " + path.toLatin1() + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    socket->waitForBytesWritten(5000);
    return socket;
}

} // namespace

// A fresh temporary cache, so nothing has been made before and every clip must be spoken and
// encoded now.
void ReferenceServiceTest::mediaIsAnsweredAsItBecomesReady() {
    // On a fresh cache a clip takes a moment to speak and encode, a whole Listening programme most of a minute.
    // The clip asked first is answered when it is ready, not after the programme asked next; a sign-in and a
    // picture are answered meanwhile; the client that asked for the programme may leave without harm.
    QTemporaryDir cache;
    ReferenceServiceProcess service;
    QVERIFY(service.start({}, cache.path()));
    static const QRegularExpression threadsLine(QStringLiteral("made on (\\d+) threads"));
    // The number of media threads comes from the service's start-up output; a missing line gives 0
    // and fails the check below.
    const int mediaThreads = threadsLine.match(QString::fromUtf8(service.startOutput())).captured(1).toInt();
    QVERIFY2(mediaThreads >= 1, service.startOutput().constData());

    const auto clip = startGet(service.port, QStringLiteral("/media/audio/LC-Test-02/q007.ogg"));
    QTest::qWait(150); // the clip is being made (it takes about half a second) when the programme is asked for
    const auto programme = startGet(service.port, QStringLiteral("/media/audio/LC-Test-01/programme.ogg"));
    QTest::qWait(300); // the service has taken both requests

    // A picture and a quiz-title request are answered while both audio requests are still pending,
    // so making media does not hold up other requests.
    QCOMPARE(send(service.port, "GET", QStringLiteral("/media/image/avatar/demo.png")).status, 200);
    int status = 0;
    post(service.port, QStringLiteral("/v2/test-and-quiz/quiz/quiz-title/get-quiz-title"),
         R"({"request":{"quizPart":"Part1"}})", &status);
    QCOMPARE(status, 200);
    QElapsedTimer waited;
    waited.start();
    // Waits up to 15 seconds, in 100 ms steps, for the first bytes of the clip's answer.
    while (clip->bytesAvailable() == 0 && waited.elapsed() < 15000) {
        clip->waitForReadyRead(100);
    }
    QVERIFY2(clip->readAll().startsWith("HTTP/1.1 200"), "the clip asked first waited for the programme");
    QCOMPARE(programme->bytesAvailable(), 0); // still being made

    // Many files asked at once are made on the bounded pool of threads, the others waiting their turn. (Qt keeps
    // a pool of its own for pictures, so the threads there are now are the measure.)
    const int threadsBefore = threadCount(service.processId());
    QVERIFY(threadsBefore > 0);
    std::vector<std::unique_ptr<QTcpSocket>> clips;
    // Thirteen requests, q008 to q020: arg(question, 3, 10, '0') pads 8 to "008".
    for (int question = 8; question <= 20; ++question) {
        clips.push_back(startGet(
            service.port, QStringLiteral("/media/audio/LC-Test-02/q%1.ogg").arg(question, 3, 10, QLatin1Char('0'))));
    }
    int mostThreads = 0;
    QElapsedTimer timer;
    timer.start();
    // The peak thread count is sampled every 20 ms for three seconds. It must not go above the
    // baseline plus the pool size the service reported.
    while (timer.elapsed() < 3000) {
        mostThreads = std::max(mostThreads, threadCount(service.processId()));
        QTest::qWait(20);
    }
    QVERIFY2(mostThreads <= threadsBefore + mediaThreads,
             qPrintable(QStringLiteral("%1 threads, %2 before").arg(mostThreads).arg(threadsBefore)));

    // The programme's client leaves while it is still being made. A later clip must still be
    // answered within a minute.
    programme->abort();
    QCOMPARE(send(service.port, "GET", QStringLiteral("/media/audio/LC-Test-01/q007.ogg"), {}, {}, 60000).status, 200);
}

void ReferenceServiceTest::speechTextIsNeverReadAsAnOption() {
    // A stand-in for espeak-ng notes its arguments and answers with a short WAV: the text to speak always comes
    // after "--", so a content text that begins with "-" can never act as an option (-w FILE writes a file).
    QTemporaryDir dir;
    // The script appends each call's arguments here, one per line, followed by a line "@@".
    const QString arguments = dir.filePath(QStringLiteral("arguments"));
    QFile wav(dir.filePath(QStringLiteral("speech.wav")));
    QVERIFY(wav.open(QIODevice::WriteOnly));
    // 16-bit mono PCM at 22050 Hz (format chunk: size 16, PCM, 1 channel, rate, byte rate, block 2, 16 bits), four
    // samples of silence.
    const QByteArray header = "RIFF" + QByteArray::fromHex("2c000000") + "WAVEfmt " +
                              QByteArray::fromHex("10000000010001002256000044ac000002001000") + "data" +
                              QByteArray::fromHex("08000000");
    // The file is the 44-byte header followed by 8 zero bytes, the four samples of silence.
    wav.write(header + QByteArray(8, '\0'));
    wav.close();
    QFile fake(dir.filePath(QStringLiteral("espeak-ng")));
    QVERIFY(fake.open(QIODevice::WriteOnly));
    // The script writes each argument on its own line, then "@@", then prints the WAV file to
    // standard output as its speech.
    fake.write(QStringLiteral("#!/bin/sh\nfor argument in \"$@\"; do printf '%s\\n' \"$argument\" >> '%1'; done\n"
                              "printf '@@\\n' >> '%1'\ncat '%2'\n")
                   .arg(arguments, wav.fileName())
                   .toUtf8());
    fake.close();
    // The script must be executable by its owner, or the service could not run it.
    QVERIFY(fake.setPermissions(fake.permissions() | QFileDevice::ExeOwner));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The temporary directory comes first on PATH, so this script is found before any espeak-ng
    // installed on the system.
    environment.insert(QStringLiteral("PATH"),
                       dir.path() + QLatin1Char(':') + environment.value(QStringLiteral("PATH")));

    ReferenceServiceProcess service;
    QVERIFY(service.start({}, dir.filePath(QStringLiteral("cache")), environment));
    // The start-up output must name espeak-ng as the speech program, or the checks below would be
    // about nothing.
    QVERIFY2(service.startOutput().contains("speech espeak-ng"), service.startOutput().constData());
    // A question clip needs speech, so at least one call to the script must happen before this
    // answer; up to a minute is allowed.
    QCOMPARE(send(service.port, "GET", QStringLiteral("/media/audio/LC-Test-01/q010.ogg"), {}, {}, 60000).status, 200);
    QFile called(arguments);
    QVERIFY(called.open(QIODevice::ReadOnly));
    // Splitting on '@' leaves each call's argument lines plus empty and newline-only pieces from
    // the "@@" markers, which are removed next. Example: "-v\n--\nHello\n@@\n" leaves
    // "-v\n--\nHello\n".
    QList<QByteArray> calls = called.readAll().split('@');
    calls.removeAll(QByteArray());
    calls.removeAll(QByteArray("\n"));
    QVERIFY(!calls.isEmpty());
    for (const QByteArray& call : std::as_const(calls)) {
        const QList<QByteArray> words = call.trimmed().split('\n');
        // "--" must be second to last, so exactly one argument, the text, comes after it.
        QVERIFY2(words.size() >= 2 && words.at(words.size() - 2) == "--", call.constData());
    }
}

// Despite the slot's name, rows also expect 404 and 405; each row gives the method, path, body and
// status.
void ReferenceServiceTest::malformedRequestsGet400_data() {
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("status");
    const QString save = QStringLiteral("/v2/test-and-quiz/user/answer-and-score/save");
    QTest::newRow("not JSON") << QByteArray("POST") << "/v2/login" << QByteArray("{not json") << 400;
    QTest::newRow("no request member") << QByteArray("POST") << "/v2/login" << QByteArray(R"({"id":"abcdef"})") << 400;
    QTest::newRow("id of the wrong type")
        << QByteArray("POST") << "/v2/login" << QByteArray(R"({"request":{"id":7}})") << 400;
    QTest::newRow("answer not a list")
        << QByteArray("POST") << save
        << QByteArray(
               R"({"request":{"testid":"RC-Test-01","id":"tester-000123","answer":"A","score":[],"part":"Reading","timeUse":{"userOnTime":""}}})")
        << 400;
    QTest::newRow("unknown part")
        << QByteArray("POST") << save
        << QByteArray(
               R"({"request":{"testid":"RC-Test-01","id":"tester-000123","answer":[],"score":[],"part":"Part 9","timeUse":{"userOnTime":""}}})")
        << 400;
    // A test id that looks like a file path is simply an unknown test.
    QTest::newRow("unknown test") << QByteArray("POST") << "/v2/test-and-quiz/test/reading-test/get-reading-test"
                                  << QByteArray(R"({"request":{"testid":"../../etc/passwd"}})") << 404;
    QTest::newRow("GET on an endpoint") << QByteArray("GET") << "/v2/login" << QByteArray() << 405;
    QTest::newRow("unknown endpoint") << QByteArray("POST") << "/v2/nothing-here" << QByteArray(R"({"request":{}})")
                                      << 404;
    QTest::newRow("media outside the library")
        << QByteArray("GET") << "/media/../CMakeLists.txt" << QByteArray() << 404;
}

void ReferenceServiceTest::malformedRequestsGet400() {
    QFETCH(QByteArray, method);
    QFETCH(QString, path);
    QFETCH(QByteArray, body);
    QFETCH(int, status);
    // Every row carries the tester's valid session, so no refusal here comes from the session
    // check.
    const HttpResult result = send(m_service.port, method, path, body, bearer(m_session));
    QCOMPARE(result.status, status);
    // Every error answer except the ".." path row must be a JSON object with a string "error".
    if (!path.contains(QLatin1String(".."))) {
        const QJsonObject error = QJsonDocument::fromJson(result.body).object();
        QVERIFY2(error.value(QStringLiteral("error")).isString(), result.body.constData());
    }
    // The service is still answering.
    QCOMPARE(send(m_service.port, "GET", QStringLiteral("/")).status, 200);
}

void ReferenceServiceTest::hostileRequestsLeaveTheRecordsAlone_data() {
    // Each request as it goes over the wire: {port}, {victim} (another learner's session), {mine} (the tester's
    // session) and {length} (of the body) are filled in. Every body would change or reveal the victim's records
    // if it were served.
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("status");
    // The records endpoints; each row appends its own action to this prefix.
    const QByteArray records = "/v2/test-and-quiz/user/answer-and-score/";
    // A Host of the loopback address and a JSON content type, the head lines most rows share.
    const QByteArray json = "Host: 127.0.0.1:{port}\r\nContent-Type: application/json\r\n";
    // Would add an attempt of RC-Test-01 to the victim's records if it were served.
    const QByteArray plant =
        R"({"request":{"testid":"RC-Test-01","id":"victim-000777","answer":[],"score":[],"part":"Reading","timeUse":{"userOnTime":""}}})";
    // The tester's own valid session with the victim's id in the body: every such row must get
    // 401.
    QTest::newRow("another learner's id with my session: plant an attempt")
        << "POST " + records + "save HTTP/1.1\r\n" + json + "Authorization: Bearer {mine}\r\n"
        << plant << 401;
    QTest::newRow("another learner's id with my session: read the attempts")
        << "POST " + records + "get HTTP/1.1\r\n" + json + "Authorization: Bearer {mine}\r\n"
        << QByteArray(R"({"request":{"testid":"RC-Test-01","id":"victim-000777","part":"Reading"}})") << 401;
    QTest::newRow("another learner's id with my session: delete the finished quizzes")
        << "POST " + records + "delete-quiz HTTP/1.1\r\n" + json + "Authorization: Bearer {mine}\r\n"
        << QByteArray(R"({"request":{"testid":"RC-Test-01","id":"victim-000777","part":"Reading"}})") << 401;
    QTest::newRow("another learner's id with my session: delete a saved answer")
        << "POST /v2/test-and-quiz/user/fav-answer/delete HTTP/1.1\r\n" + json + "Authorization: Bearer {mine}\r\n"
        << QByteArray(
               R"({"request":{"id":"victim-000777","testid":"RC-Test-01","part":"Reading","questionTitle":"Question 2"}})")
        << 401;
    QTest::newRow("another learner's id with my session: delete a saved word")
        << "POST /api/app/word/delete HTTP/1.1\r\n" + json + "Authorization: Bearer {mine}\r\n"
        << QByteArray(R"({"request":{"word":"ledger","id":"victim-000777"}})") << 401;
    // No Authorization header at all.
    QTest::newRow("no session") << "POST " + records + "save HTTP/1.1\r\n" + json << plant << 401;
    // A well-formed 64-character token that was never issued.
    QTest::newRow("a session the service never issued")
        << "POST " + records + "save HTTP/1.1\r\n" + json + "Authorization: Bearer " + QByteArray(64, 'a') + "\r\n"
        << plant << 401;
    // A body "session" member is not enough without the header, even with the victim's real
    // session.
    QTest::newRow("the session as a body member only")
        << "POST /api/app/saveword/get-saveword HTTP/1.1\r\n" + json
        << QByteArray(R"({"request":{"id":"victim-000777","session":"{victim}"}})") << 401;
    // The victim's own session from here on: the request is refused for its form alone.
    const QByteArray own = "Authorization: Bearer {victim}\r\n";
    // Two lengths: one reader takes the first, another the last, and the rest of the body would be a request of its
    // own, smuggled past every check of its head (here a foreign Host).
    const QByteArray read = R"({"request":{"testid":"RC-Test-01","id":"victim-000777","part":"Reading"}})";
    // The head declares the length of the read alone, and the test method adds a second
    // Content-Length for the whole body, read plus a second request. The two values differ, and
    // the request must get 400.
    QTest::newRow("two Content-Length headers")
        << "POST " + records + "get HTTP/1.1\r\n" + json + own + "Content-Length: " + QByteArray::number(read.size()) +
               "\r\n"
        << read + "POST " + records + "save HTTP/1.1\r\nHost: attacker.example\r\nContent-Type: application/json\r\n" +
               own + "Content-Length: " + QByteArray::number(plant.size()) + "\r\n\r\n" + plant
        << 400;
    // An upgrade request on a records endpoint is refused even with the victim's own session.
    QTest::newRow("Upgrade on a POST") << "POST " + records + "save HTTP/1.1\r\n" + json + own +
                                              "Connection: Upgrade\r\nUpgrade: websocket\r\n"
                                       << plant << 400;
    // The only endpoint that takes a WebSocket upgrade is the relay at "/", so asking for a
    // picture with an upgrade gets 400.
    QTest::newRow("a WebSocket upgrade away from the relay")
        << QByteArray("GET /media/image/avatar/demo.png HTTP/1.1\r\nHost: 127.0.0.1:{port}\r\nConnection: Upgrade\r\n"
                      "Upgrade: websocket\r\nSec-WebSocket-Version: 13\r\nSec-WebSocket-Key: "
                      "dGhlIHNhbXBsZSBub25jZQ==\r\n")
        << QByteArray() << 400;
    // A Host other than the loopback address gets 403, even with a valid session and body.
    QTest::newRow("a foreign Host (DNS rebinding)")
        << "POST " + records + "save HTTP/1.1\r\nHost: attacker.example:{port}\r\nContent-Type: application/json\r\n" +
               own
        << plant << 403;
    QTest::newRow("no Host") << "POST " + records + "save HTTP/1.1\r\nContent-Type: application/json\r\n" + own << plant
                             << 400;
    // A text/plain body gets 415, even with a valid session.
    QTest::newRow("a text/plain POST (a web form)")
        << "POST " + records + "save HTTP/1.1\r\nHost: 127.0.0.1:{port}\r\nContent-Type: text/plain\r\n" + own << plant
        << 415;
    // Without the option the fault header is ignored: the read is answered 200 as usual.
    QTest::newRow("the fault header without --allow-fault-header")
        << "POST " + records + "get HTTP/1.1\r\n" + json + own + "X-Kobalin-Fault: 500\r\n"
        << QByteArray(R"({"request":{"testid":"RC-Test-01","id":"victim-000777","part":"Reading"}})") << 200;
}

void ReferenceServiceTest::hostileRequestsLeaveTheRecordsAlone() {
    QFETCH(QByteArray, head);
    QFETCH(QByteArray, body);
    QFETCH(int, status);
    // The snapshot must hold all three seeded records, so an empty or failed read cannot pass the
    // comparison below.
    const QByteArray before = victimRecords();
    QVERIFY2(before.contains("lisofanswer") && before.contains("Question 2") && before.contains("ledger"),
             before.constData());
    // Takes its text by value, so each chain of replacements works on a copy.
    auto filled = [&](QByteArray text) {
        return text.replace("{port}", QByteArray::number(m_service.port))
            .replace("{victim}", m_victimSession.toLatin1())
            .replace("{mine}", m_session.toLatin1());
    };
    body = filled(body);
    // A Content-Length is added only for a non-empty body; then the blank line ends the head. For
    // the two-length row this adds the second header.
    const QByteArray request =
        filled(head) + (body.isEmpty() ? QByteArray() : "Content-Length: " + QByteArray::number(body.size()) + "\r\n") +
        "\r\n" + body;
    QCOMPARE(rawStatus(m_service.port, request), status);
    // Whatever the status, the victim's records must be byte for byte as before.
    QCOMPARE(victimRecords(), before);
    QCOMPARE(send(m_service.port, "GET", QStringLiteral("/")).status, 200); // and the service still answers
}

void ReferenceServiceTest::signInNeedsARecentPairing() {
    // Signs in with no session header and returns only the status.
    auto signIn = [&](const QString& id) {
        int status = 0;
        post(m_service.port, QStringLiteral("/v2/login"),
             QStringLiteral(R"({"request":{"id":"%1","displayName":"x"}})").arg(id).toUtf8(), &status);
        return status;
    };
    // Knowing an id is not enough; once a pairing room has delivered it, the desktop that received it signs in.
    QCOMPARE(signIn(QStringLiteral("never-paired-0001")), 403);
    QWebSocket desktop;
    QSignalSpy messages(&desktop, &QWebSocket::textMessageReceived);
    QVERIFY(openRelay(desktop, m_service.port));
    // Room 55501 is opened on the relay; its first message, waited for next, is the relay's answer
    // to the create.
    desktop.sendTextMessage(QStringLiteral(R"({"status":"desktop connect","action":"create room","roomId":"55501"})"));
    QVERIFY(messages.wait(5000));
    int status = 0;
    // The pairing is posted over HTTP with no session; its delivery to the desktop is the second
    // message.
    post(m_service.port, QStringLiteral("/pair"),
         R"({"request":{"roomId":"55501","user":"never-paired-0001","userName":"n","userImage":""}})", &status);
    QCOMPARE(status, 200);
    QTRY_COMPARE_WITH_TIMEOUT(messages.size(), 2, 5000);
    QCOMPARE(signIn(QStringLiteral("never-paired-0001")), 200);
    // A pairing counts only for the id it delivered: another unpaired id is still refused.
    QCOMPARE(signIn(QStringLiteral("never-paired-0002")), 403);
    desktop.close();
}

void ReferenceServiceTest::openAccessServesRequestsWithoutASession() {
    QTemporaryDir cache;
    ReferenceServiceProcess open;
    // A separate process with its own cache and no database option.
    QVERIFY(open.start({QStringLiteral("--open-access")}, cache.path()));
    QVERIFY2(open.startOutput().contains("OPEN ACCESS"), open.startOutput().constData());
    // The main service was started without the option and must not announce it.
    QVERIFY(!m_service.startOutput().contains("OPEN ACCESS"));
    int status = 0;
    // Sign-in succeeds here for an id never paired, unlike on the main service.
    const QByteArray login =
        post(open.port, QStringLiteral("/v2/login"), R"({"request":{"id":"open-000001","displayName":"x"}})", &status);
    QCOMPARE(status, 200);
    const QString session =
        QJsonDocument::fromJson(login).array().at(0).toObject().value(QStringLiteral("sessionToken")).toString();
    const QByteArray read = R"({"request":{"testid":"RC-Test-01","id":"open-000001","part":"Reading"}})";
    const QString get = QStringLiteral("/v2/test-and-quiz/user/answer-and-score/get");
    post(open.port, get, read, &status);
    QCOMPARE(status, 200); // no header: served as before sessions were checked
    post(open.port, get, read, &status, bearer(session));
    QCOMPARE(status, 200);
    post(open.port, get, read, &status, bearer(QString(64, QLatin1Char('b'))));
    QCOMPARE(status, 401); // a header that is there is checked
}

void ReferenceServiceTest::faultHeaderChoosesTheFailure_data() {
    QTest::addColumn<QByteArray>("kind");
    QTest::newRow("500") << QByteArray("500");
    QTest::newRow("422") << QByteArray("422");
    QTest::newRow("malformed") << QByteArray("malformed");
    QTest::newRow("truncated") << QByteArray("truncated");
    QTest::newRow("hang") << QByteArray("hang");
}

// Every row uses the quiz-title endpoint on m_faulty, with a 1.5-second timeout so "hang" can be
// told from an answer.
void ReferenceServiceTest::faultHeaderChoosesTheFailure() {
    QFETCH(QByteArray, kind);
    if (m_faulty.port == 0) {
        QVERIFY(m_faulty.start({QStringLiteral("--allow-fault-header")}, m_dir.filePath(QStringLiteral("cache"))));
    }
    const HttpResult result =
        send(m_faulty.port, "POST", QStringLiteral("/v2/test-and-quiz/quiz/quiz-title/get-quiz-title"),
             R"({"request":{"quizPart":"Part1"}})", {{QByteArray("X-Kobalin-Fault"), kind}}, 1500);
    if (kind == "hang") {
        QVERIFY(!result.finished);
        return;
    }
    QVERIFY(result.finished);
    if (kind == "500" || kind == "422") {
        QCOMPARE(result.status, kind.toInt());
    } else if (kind == "malformed") {
        QCOMPARE(result.status, 200);
        QJsonParseError error;
        QJsonDocument::fromJson(result.body, &error);
        QVERIFY(error.error != QJsonParseError::NoError);
    } else {
        // "truncated" must end with a network error on the reply.
        QVERIFY(result.error != QNetworkReply::NoError);
    }
}

// One row per web link in the build settings; the service must serve a page at each of their
// paths.
void ReferenceServiceTest::webPagesExistForEveryLink_data() {
    QTest::addColumn<QString>("url");
    using namespace kobalin::settings;
    QTest::newRow("terms") << QString::fromUtf8(webSiteBaseUrl) + "/term-of-use";
    QTest::newRow("privacy") << QString::fromUtf8(webSiteBaseUrl) + "/privacy-policy";
    QTest::newRow("course page") << QString::fromUtf8(webSiteBaseUrl) + "/course";
    QTest::newRow("sign-in terms") << QString::fromUtf8(signInTermsUrl);
    QTest::newRow("sign-in privacy") << QString::fromUtf8(signInPrivacyUrl);
    QTest::newRow("admin chat") << QString::fromUtf8(adminChatUrl);
    QTest::newRow("support chat") << QString::fromUtf8(supportChatUrl);
    QTest::newRow("vocabulary chat") << QString::fromUtf8(vocabChatUrl);
    QTest::newRow("translator") << QString::fromUtf8(webTranslatorUrl) + "/?sl=en&tl=th&text=budget&op=translate";
    // Row names are the paths themselves. One path is already percent-encoded and is sent as
    // written.
    for (const char* path :
         {"/all-toeic-post-knowledge/", "/self-preparing-for-toeic/", "/toeic-book/", "/all-toeic-knowledge/",
          "/%E0%B9%81%E0%B8%88%E0%B8%81%E0%B8%81%E0%B8%A3%E0%B8%B0%E0%B8%94%E0%B8%B2%E0%B8%A9%E0%B8%84%E0%B8%B3"
          "%E0%B8%95%E0%B8%AD%E0%B8%9A-%E0%B9%82%E0%B8%97%E0%B8%AD%E0%B8%84-toeic-answer-sheet/",
          "/how-to-enroll-toeic-examination/", "/toeic-vocabulary-from-real-test/"}) {
        QTest::newRow(path) << QString::fromUtf8(knowledgeSiteBaseUrl) + QLatin1String(path);
    }
    QTest::newRow("saved words page") << QString::fromUtf8(webApiBaseUrl) + "/saveword/" + userId;
    QTest::newRow("legacy test link") << QString::fromUtf8(legacyContentBaseUrl) + "/addNewReading/RC-Test-01";
}

void ReferenceServiceTest::webPagesExistForEveryLink() {
    QFETCH(QString, url);
    // The links of a default build name port 8787; the same path is asked on the test's port.
    const QUrl link(url);
    // The fully encoded form keeps percent-escapes as they are, so the encoded path reaches the
    // service unchanged; the query is appended when there is one.
    const QString pathAndQuery =
        link.path(QUrl::FullyEncoded) + (link.hasQuery() ? QLatin1Char('?') + link.query() : QString());
    const HttpResult result = send(m_service.port, "GET", pathAndQuery);
    QCOMPARE(result.status, 200);
    QVERIFY(result.contentType.startsWith("text/html"));
}

void ReferenceServiceTest::pairingRelaysTheUserToTheRoom() {
    // A 30-digit room code, so long codes must work as room ids.
    const QString code = QStringLiteral("123456789012345678901234567890");
    QWebSocket desktop;
    QSignalSpy messages(&desktop, &QWebSocket::textMessageReceived);
    QVERIFY(openRelay(desktop, m_service.port));
    desktop.sendTextMessage(
        QStringLiteral(R"({"status":"desktop connect","action":"create room","roomId":"%1"})").arg(code));
    QVERIFY(messages.wait(5000));
    // The answer to "create room" has a "user" member holding the literal text "user".
    QCOMPARE(QJsonDocument::fromJson(messages.takeFirst().at(0).toString().toUtf8())
                 .object()
                 .value(QStringLiteral("user"))
                 .toString(),
             QStringLiteral("user"));

    QProcess phone;
    // The phone side is the service binary's own pair command, run with this room code, the test's
    // port and a user with a Thai name and a picture link.
    phone.start(QStringLiteral(KOBALIN_SERVICE_BINARY),
                {QStringLiteral("pair"), code, QStringLiteral("--port"), QString::number(m_service.port),
                 QStringLiteral("--user"), QStringLiteral("phone-user-42"), QStringLiteral("--name"),
                 QStringLiteral("สมชาย"), QStringLiteral("--image"), QStringLiteral("http://127.0.0.1/a.png")});
    QVERIFY(messages.wait(10000));
    // The phone side may already have ended while the test waited for the message.
    QVERIFY2(phone.state() == QProcess::NotRunning || phone.waitForFinished(10000), phone.readAll().constData());
    QCOMPARE(phone.exitStatus(), QProcess::NormalExit);
    QCOMPARE(phone.exitCode(), 0);
    // The relayed user holds exactly the three given fields, with the Thai name intact.
    const QJsonObject user = QJsonDocument::fromJson(messages.takeFirst().at(0).toString().toUtf8())
                                 .object()
                                 .value(QStringLiteral("user"))
                                 .toObject();
    QCOMPARE(user, (QJsonObject{{QStringLiteral("user"), QStringLiteral("phone-user-42")},
                                {QStringLiteral("userName"), QStringLiteral("สมชาย")},
                                {QStringLiteral("userImage"), QStringLiteral("http://127.0.0.1/a.png")}}));

    // The HTTP form reaches the same room; after delete room it is gone.
    int status = 0;
    postText(QStringLiteral("/pair"),
             QStringLiteral(R"({"request":{"roomId":"%1","user":"u-777777","userName":"n","userImage":""}})").arg(code),
             &status);
    QCOMPARE(status, 200);
    // The message may arrive while the HTTP request is still being waited for, so the count is what is checked.
    QTRY_COMPARE_WITH_TIMEOUT(messages.size(), 1, 5000);
    QVERIFY(messages.takeFirst().at(0).toString().contains(QLatin1String("u-777777")));
    // Once the room is deleted, the relay's answer to the delete arrives, and a later pairing for
    // the code gets 404.
    desktop.sendTextMessage(
        QStringLiteral(R"({"status":"desktop connect","action":"delete room","roomId":"%1"})").arg(code));
    QTRY_COMPARE_WITH_TIMEOUT(messages.size(), 1, 5000);
    postText(QStringLiteral("/pair"),
             QStringLiteral(R"({"request":{"roomId":"%1","user":"u-777777","userName":"n","userImage":""}})").arg(code),
             &status);
    QCOMPARE(status, 404);
    desktop.close();
}

void ReferenceServiceTest::roomsBelongToTheirDesktop() {
    // Reads the "status" member of a relay message.
    auto statusOf = [](const QList<QVariant>& message) {
        return QJsonDocument::fromJson(message.at(0).toString().toUtf8())
            .object()
            .value(QStringLiteral("status"))
            .toString();
    };
    const QString create = QStringLiteral(R"({"status":"desktop connect","action":"create room","roomId":"7070"})");
    QWebSocket owner;
    QWebSocket intruder;
    QVERIFY(openRelay(owner, m_service.port));
    QVERIFY(openRelay(intruder, m_service.port));
    // Both spies start after both sockets are connected, so each counts only the answers to its
    // own messages.
    QSignalSpy ownerGot(&owner, &QWebSocket::textMessageReceived);
    QSignalSpy intruderGot(&intruder, &QWebSocket::textMessageReceived);
    owner.sendTextMessage(create);
    QVERIFY(ownerGot.wait(5000));
    QCOMPARE(statusOf(ownerGot.takeFirst()), QStringLiteral("room created"));

    // A second "create room" for the open code, and a "delete room" from another connection, are refused.
    intruder.sendTextMessage(create);
    QVERIFY(intruderGot.wait(5000));
    QCOMPARE(statusOf(intruderGot.takeFirst()), QStringLiteral("Fail : Room Exists"));
    intruder.sendTextMessage(QStringLiteral(R"({"status":"desktop connect","action":"delete room","roomId":"7070"})"));
    QVERIFY(intruderGot.wait(5000));
    QCOMPARE(statusOf(intruderGot.takeFirst()), QStringLiteral("Fail : Not The Room's Desktop"));

    // A message over 64 KiB closes the sender's connection (1009: too much data).
    QSignalSpy intruderGone(&intruder, &QWebSocket::disconnected);
    // The message is over a mebibyte, far above the 64 KiB limit, so the intruder's connection is
    // closed.
    intruder.sendTextMessage(QStringLiteral(R"({"action":"join room","roomId":"7070","user":{"user":"%1"}})")
                                 .arg(QString(1024 * 1024, QLatin1Char('x'))));
    QVERIFY(intruderGone.wait(5000));
    QCOMPARE(intruder.closeCode(), QWebSocketProtocol::CloseCodeTooMuchData);

    // The room still reaches its own desktop, and only it.
    int status = 0;
    const QByteArray pair = R"({"request":{"roomId":"7070","user":"u-7070-1","userName":"n","userImage":""}})";
    post(m_service.port, QStringLiteral("/pair"), pair, &status);
    QCOMPARE(status, 200);
    QTRY_COMPARE_WITH_TIMEOUT(ownerGot.size(), 1, 5000);
    QVERIFY(ownerGot.takeFirst().at(0).toString().contains(QLatin1String("u-7070-1")));
    // The intruder's spy still holds no message: the pairing reached only the owner.
    QCOMPARE(intruderGot.size(), 0);
    // A pairing message over 64 KiB over HTTP is refused as well.
    const QByteArray large = R"({"request":{"roomId":"7070","user":"u-7070-2","userName":")" +
                             QByteArray(70 * 1024, 'n') + R"(","userImage":""}})";
    post(m_service.port, QStringLiteral("/pair"), large, &status);
    QCOMPARE(status, 413);
    QTest::qWait(200);
    // 200 ms later the owner has still received nothing from the refused pairing.
    QCOMPARE(ownerGot.size(), 0);

    // When its desktop leaves, the room goes.
    owner.close();
    // QTRY re-evaluates this on every try, so a new pairing is posted each time until the room is
    // gone and the answer is 404.
    const auto pairStatus = [&] {
        post(m_service.port, QStringLiteral("/pair"), pair, &status);
        return status;
    };
    QTRY_COMPARE_WITH_TIMEOUT(pairStatus(), 404, 5000);
}

void ReferenceServiceTest::restartKeepsRecordsAndHonoursOptions() {
    // Something of every kind of record, then a restart on the same database file.
    const QString r = QStringLiteral("/v2/test-and-quiz/user/answer-and-score/");
    // One record of each kind for the tester; none of them is written by any earlier slot against
    // this database.
    postText(
        r + QStringLiteral("save"),
        QStringLiteral(
            R"({"request":{"testid":"LC-Test-01","id":"{id}","answer":[],"score":[{"title":"Question 1","score":1}],"part":"Listening","timeUse":{"userOnTime":""}}})"));
    postText(
        r + QStringLiteral("save-quiz-from-test"),
        QStringLiteral(
            R"({"request":{"testid":"LC-Test-01","id":"{id}","answer":[],"score":[],"quizTitle":"Question 1 - Question 6","timeUse":{"userOnTime":"UserOnTimeReading.notTimer","timeUse":"","expectedTime":""}}})"));
    postText(
        QStringLiteral("/v2/test-and-quiz/user/fav-answer/save"),
        QStringLiteral(
            R"({"request":{"id":"{id}","testid":"LC-Test-01","part":"Listening","questionTitle":"Question 2","displayTitle":"Listening ชุดที่ 1"}})"));
    postText(QStringLiteral("/api/app/word/save"),
             QStringLiteral(R"({"request":{"word":"venue","id":"{id}","displayName":null,"picture":null}})"));
    // m_service is stopped for good; its port is overwritten below and cleanupTestCase stops it
    // again.
    m_service.stop();

    ReferenceServiceProcess restarted;
    // Same database file, plus options: a 500 on get-quiz-title, a 4096-byte body limit, and
    // automatic pairing after 200 ms.
    QVERIFY(restarted.start({QStringLiteral("--database"), m_dir.filePath(QStringLiteral("records.sqlite")),
                             QStringLiteral("--fault"), QStringLiteral("get-quiz-title=500"),
                             QStringLiteral("--max-body"), QStringLiteral("4096"), QStringLiteral("--auto-pair"),
                             QStringLiteral("--auto-pair-delay"), QStringLiteral("200")},
                            m_dir.filePath(QStringLiteral("cache"))));
    // postText reads m_service.port, so from here on it reaches the restarted process.
    m_service.port = restarted.port;
    auto json = [&](const QString& path, const QString& body) {
        return QJsonDocument::fromJson(postText(path, body).toUtf8());
    };
    QCOMPARE(json(r + QStringLiteral("get"),
                  QStringLiteral(R"({"request":{"testid":"LC-Test-01","id":"{id}","part":"Listening"}})"))
                 .object()
                 .value(QStringLiteral("timestamp"))
                 .toArray()
                 .size(),
             1);
    // A quiz-from-test record's "id" is the quizTitle it was saved with.
    QCOMPARE(json(r + QStringLiteral("get-all-quiz-from-test"),
                  QStringLiteral(R"({"request":{"testid":"LC-Test-01","id":"{id}"}})"))
                 .array()
                 .at(0)
                 .toObject()
                 .value(QStringLiteral("id"))
                 .toString(),
             QStringLiteral("Question 1 - Question 6"));
    QCOMPARE(json(QStringLiteral("/v2/test-and-quiz/user/fav-answer/get-all"),
                  QStringLiteral(R"({"request":{"id":"{id}","part":"Listening"}})"))
                 .array()
                 .size(),
             1);
    QVERIFY(postText(QStringLiteral("/api/app/saveword/get-saveword"), QStringLiteral(R"({"request":{"id":"{id}"}})"))
                .contains(QLatin1String("venue")));
    // The tester's session from before the restart is still accepted.
    QCOMPARE(json(QStringLiteral("/v2/admin/get-user-custom"),
                  QStringLiteral(R"({"request":{"id":"{id}","session":"{session}"}})"))
                 .object()
                 .value(QStringLiteral("status"))
                 .toString(),
             QStringLiteral("success"));

    // --fault answers 500 on the chosen endpoint only; --max-body refuses a larger body with 413.
    int status = 0;
    postText(QStringLiteral("/v2/test-and-quiz/quiz/quiz-title/get-quiz-title"),
             QStringLiteral(R"({"request":{"quizPart":"Part1"}})"), &status);
    QCOMPARE(status, 500);
    postText(QStringLiteral("/v2/test-and-quiz/quiz/get-reading-quiz"),
             QStringLiteral(R"({"request":{"testid":"RC-Quiz-P7-1"}})"), &status);
    QCOMPARE(status, 200);
    // More than 8000 bytes against the 4096-byte limit.
    const QByteArray large = R"({"request":{"id":")" + QByteArray(8000, 'x') + R"(","displayName":"x"}})";
    QCOMPARE(send(restarted.port, "POST", QStringLiteral("/v2/login"), large).status, 413);

    // --auto-pair sends the demo user to a new room.
    QWebSocket desktop;
    QSignalSpy messages(&desktop, &QWebSocket::textMessageReceived);
    QVERIFY(openRelay(desktop, restarted.port));
    desktop.sendTextMessage(QStringLiteral(R"({"status":"desktop connect","action":"create room","roomId":"42"})"));
    // The first message answers the create; the second is the demo user, sent by --auto-pair.
    QTRY_COMPARE_WITH_TIMEOUT(messages.size(), 2, 5000);
    const QJsonObject user = QJsonDocument::fromJson(messages.at(1).at(0).toString().toUtf8())
                                 .object()
                                 .value(QStringLiteral("user"))
                                 .toObject();
    // The demo user's id has at least six characters, and its picture link points at the loopback
    // service.
    QVERIFY(user.value(QStringLiteral("user")).toString().size() >= 6);
    QVERIFY(user.value(QStringLiteral("userImage")).toString().startsWith(QLatin1String("http://127.0.0.1:")));
    desktop.close();
    restarted.stop();
}

// Builds a main on a non-GUI application object, which gives the event loop the network and
// WebSocket classes need.
QTEST_GUILESS_MAIN(ReferenceServiceTest)
#include "tst_referenceservice.moc"

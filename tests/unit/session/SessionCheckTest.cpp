// Registration after pairing, session verification and the identity check, against a raw server on 127.0.0.1.
#include "FakePlugins.h"
#include "LogCapture.h"
#include "RawHttpServer.h"
#include "session/CheckUserService.h"
#include "session/LoginService.h"
#include "session/PreferenceKeys.h"
#include "session/SaveUserSession.h"
#include "session/SessionHeader.h"

#include <QTest>

using namespace kobalin;
using kobalin::test::FakePreferences;
using kobalin::test::LogCapture;
using kobalin::test::RawHttpServer;

namespace {
// The result verifySession is expected to give when the call fails at transport or parse level;
// identityCheckDecides expects this text to require a fresh sign-in.
const QString timedOut = QStringLiteral("Fail : Login Time Out Please Login Again / ");

// Builds the ServerVariable the services take from the fake server's URL, so every request in
// these tests goes to the local server.
ServerVariable serverOf(const RawHttpServer& server) {
    return ServerVariable{server.url().toString()};
}

// Fails the test on the first captured log line that contains the given text, printing that line
// so the leaking message is visible; used to check that session tokens never reach the log.
void verifyNoLineHolds(const QStringList& lines, const QString& secret) {
    for (const QString& line : lines)
        QVERIFY2(!line.contains(secret), qPrintable(line));
}
} // namespace

// Each *_data slot fills a table, and Qt Test runs the matching slot once per row.
class SessionCheckTest : public QObject {
    Q_OBJECT
private slots:
    void verifySessionResult_data();
    void verifySessionResult();
    void verifySessionRequestBytes();
    void getUserId_data();
    void getUserId();
    void identityCheckDecides_data();
    void identityCheckDecides();
    void registrationStoresTheToken();
    void failedRegistrationRemovesTheUser_data();
    void failedRegistrationRemovesTheUser();
    void sessionHeaderHoldsOnlyABearerToken_data();
    void sessionHeaderHoldsOnlyABearerToken();
};

// Per these rows, verifySession gives "Fail" only when a JSON object's "status" is a string
// containing "Fail" in exactly that case, so "fail", "FAIL", a number, a missing status or "Fail"
// in another field all give "success". A 201 is read like a 200. A non-2xx status, a content type
// other than JSON, a top-level array or unparsable JSON each give timedOut and one logged error
// line.
void SessionCheckTest::verifySessionResult_data() {
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("contentType");
    QTest::addColumn<QString>("result");
    QTest::addColumn<bool>("logged");
    const QByteArray json = "application/json";
    QTest::newRow("status Fail") << 200 << QByteArray(R"({"status":"Fail"})") << json << "Fail" << false;
    QTest::newRow("Fail inside the status")
        << 200 << QByteArray(R"({"status":"Session Fail: expired"})") << json << "Fail" << false;
    QTest::newRow("lower-case fail only") << 200 << QByteArray(R"({"status":"fail"})") << json << "success" << false;
    QTest::newRow("upper-case FAIL") << 200 << QByteArray(R"({"status":"FAIL"})") << json << "success" << false;
    QTest::newRow("other status") << 200 << QByteArray(R"({"status":"ok"})") << json << "success" << false;
    QTest::newRow("number status") << 200 << QByteArray(R"({"status":1})") << json << "success" << false;
    QTest::newRow("no status") << 200 << QByteArray(R"({"user":"x"})") << json << "success" << false;
    QTest::newRow("Fail outside status is not read")
        << 200 << QByteArray(R"({"message":"Fail"})") << json << "success" << false;
    QTest::newRow("201 is success") << 201 << QByteArray(R"({"status":"Fail"})") << json << "Fail" << false;
    QTest::newRow("a list") << 200 << QByteArray(R"([{"status":"ok"}])") << json << timedOut << true;
    QTest::newRow("server error") << 500 << QByteArray(R"({"status":"ok"})") << json << timedOut << true;
    QTest::newRow("not labelled JSON") << 200 << QByteArray(R"({"status":"ok"})") << QByteArray("text/plain")
                                       << timedOut << true;
    QTest::newRow("broken JSON") << 200 << QByteArray(R"({"status":)") << json << timedOut << true;
}

void SessionCheckTest::verifySessionResult() {
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, contentType);
    QFETCH(QString, result);
    QFETCH(bool, logged);
    // A fresh server per row, so no response or request carries over between rows.
    RawHttpServer server;
    server.respond(status, body, contentType);
    LogCapture log;
    // QCoro::waitFor blocks until the coroutine finishes, so the result and the captured log can
    // be checked right after.
    QCOMPARE(QCoro::waitFor(LoginService(serverOf(server)).verifySession("tok-secret-1", "u-123456")), result);
    QCOMPARE(log.lines.size(), logged ? 1 : 0);
    // The one error line must begin with "error "; the next check also keeps the token out of it.
    if (logged)
        QVERIFY2(log.lines.first().startsWith("error "), qPrintable(log.lines.first()));
    verifyNoLineHolds(log.lines, "tok-secret-1");
}

// No response is configured; only what the server received is checked: one request, the path, and
// the exact body bytes with id before session, both nested under "request".
void SessionCheckTest::verifySessionRequestBytes() {
    RawHttpServer server;
    QCoro::waitFor(LoginService(serverOf(server)).verifySession("tok-1", "u-123456"));
    QCOMPARE(server.requests.size(), 1);
    QCOMPARE(server.requests.first().path, QByteArray("/v2/admin/get-user-custom"));
    QCOMPARE(server.requests.first().body, QByteArray(R"({"request":{"id":"u-123456","session":"tok-1"}})"));
}

// Per the rows, an id that is absent, empty or shorter than six characters gives "Fail : User Not
// Login" and sends nothing, while a six-character id is sent; a missing session is sent as the
// text "null".
void SessionCheckTest::getUserId_data() {
    QTest::addColumn<QString>("userId");  // "-" for none stored
    QTest::addColumn<QString>("session"); // "-" for none stored
    QTest::addColumn<QString>("result");
    QTest::addColumn<QByteArray>("sentBody"); // empty when nothing may be sent
    QTest::newRow("nobody signed in") << "-"
                                      << "tok"
                                      << "Fail : User Not Login" << QByteArray();
    QTest::newRow("5 characters") << "abcde"
                                  << "tok"
                                  << "Fail : User Not Login" << QByteArray();
    QTest::newRow("empty id") << ""
                              << "tok"
                              << "Fail : User Not Login" << QByteArray();
    QTest::newRow("6 characters") << "abcdef"
                                  << "tok"
                                  << "success" << QByteArray(R"({"request":{"id":"abcdef","session":"tok"}})");
    QTest::newRow("no stored session") << "abcdef"
                                       << "-"
                                       << "success" << QByteArray(R"({"request":{"id":"abcdef","session":"null"}})");
}

void SessionCheckTest::getUserId() {
    QFETCH(QString, userId);
    QFETCH(QString, session);
    QFETCH(QString, result);
    QFETCH(QByteArray, sentBody);
    RawHttpServer server;
    // Any request that does go out gets {"status":"ok"}, so every row that sends expects
    // "success".
    server.respond(200, R"({"status":"ok"})");
    FakePreferences store;
    // Keys are inserted only when the column is not "-", so an absent key is tested apart from an
    // empty stored value.
    if (userId != "-")
        store.values.insert(prefkey::userId, userId);
    if (session != "-")
        store.values.insert(prefkey::userSession, session);

    QCOMPARE(QCoro::waitFor(CheckUserService::getUserId(&store, serverOf(server))), result);
    // An empty sentBody means no request may reach the server.
    QCOMPARE(server.requests.size(), sentBody.isEmpty() ? 0 : 1);
    if (!sentBody.isEmpty())
        QCOMPARE(server.requests.first().body, sentBody);
    QVERIFY(store.operations.isEmpty()); // a check never changes the stored identity
}

// Per these rows, IdentityCheck refuses only results that begin with "Fail" in that exact case:
// plain "Fail" is refused without a sign-in, while timedOut and "Fail : User Not Login" also need
// one. "fail : Login" and any other text are allowed.
void SessionCheckTest::identityCheckDecides_data() {
    QTest::addColumn<QString>("result");
    QTest::addColumn<bool>("allowed");
    QTest::addColumn<bool>("signInNeeded");
    QTest::newRow("success") << "success" << true << false;
    QTest::newRow("session refused") << "Fail" << false << false;
    QTest::newRow("timed out") << timedOut << false << true;
    QTest::newRow("not signed in") << "Fail : User Not Login" << false << true;
    QTest::newRow("lower-case fail") << "fail : Login" << true << false;
    QTest::newRow("any other text") << "Login pending" << true << false;
}

void SessionCheckTest::identityCheckDecides() {
    QFETCH(QString, result);
    QFETCH(bool, allowed);
    QFETCH(bool, signInNeeded);
    const IdentityCheck check(result);
    QCOMPARE(check.allowed(), allowed);
    QCOMPARE(check.signInNeeded(), signInNeeded);
    // reason() must hand back the result text unchanged.
    QCOMPARE(check.reason(), result);
}

void SessionCheckTest::registrationStoresTheToken() {
    RawHttpServer server;
    // A one-element array whose object holds sessionToken; the extra field must not disturb
    // reading the token.
    server.respond(200, R"([{"sessionToken":"tok-secret-2","other":1}])");
    FakePreferences store;
    // The store starts without a session, so the only session afterwards is the one from the
    // response.
    store.values = {{prefkey::userId, "u-123456"}, {prefkey::userName, "สมชาย"}, {prefkey::userImage, "http://i/1"}};
    LogCapture log;

    QCOMPARE(QCoro::waitFor(SaveUserSession(store, serverOf(server)).saveUserSession()), "success");
    QCOMPARE(server.requests.size(), 1);
    QCOMPARE(server.requests.first().path, QByteArray("/v2/login"));
    // Only id and displayName are sent; the stored image stays out of the request.
    QCOMPARE(server.requests.first().body, QByteArray(R"({"request":{"id":"u-123456","displayName":"สมชาย"}})"));
    QCOMPARE(store.values.value(prefkey::userSession), "tok-secret-2");
    // FakePreferences records each write and remove, so this proves the token write is the sole
    // change.
    QCOMPARE(store.operations, QStringList{"write userSession"});
    verifyNoLineHolds(log.lines, "tok-secret-2");
}

// Each row must count as a failed registration: a non-2xx status, an object instead of an array,
// an empty array, a token that is not a string, or no sessionToken key.
void SessionCheckTest::failedRegistrationRemovesTheUser_data() {
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("server error") << 500 << QByteArray(R"([{"sessionToken":"tok-secret-3"}])");
    QTest::newRow("an object") << 200 << QByteArray(R"({"sessionToken":"tok-secret-3"})");
    QTest::newRow("empty list") << 200 << QByteArray("[]");
    QTest::newRow("token not a text") << 200 << QByteArray(R"([{"sessionToken":7}])");
    QTest::newRow("no token") << 200 << QByteArray(R"([{"token":"tok-secret-3"}])");
}

void SessionCheckTest::failedRegistrationRemovesTheUser() {
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    RawHttpServer server;
    server.respond(status, body);
    FakePreferences store;
    // The store holds the identity, an earlier session and test keys, to show exactly which keys a
    // failure removes.
    store.values = {{prefkey::userId, "u-123456"},     {prefkey::userName, "สมชาย"}, {prefkey::userImage, "http://i/1"},
                    {prefkey::userSession, "earlier"}, {prefkey::testId, "t-1"},     {prefkey::testCache, "{}"}};
    LogCapture log;

    QCOMPARE(QCoro::waitFor(SaveUserSession(store, serverOf(server)).saveUserSession()), "fail");
    // The three identity keys are removed in this order and nothing is written.
    QCOMPARE(store.operations, (QStringList{"remove userId", "remove userName", "remove userImage"}));
    // The earlier session and the test keys survive the failed registration untouched.
    QCOMPARE(store.values,
             (QMap<QString, QString>{
                 {prefkey::userSession, "earlier"}, {prefkey::testId, "t-1"}, {prefkey::testCache, "{}"}}));
    QVERIFY(!log.lines.isEmpty());
    verifyNoLineHolds(log.lines, "tok-secret-3");
}

// An invalid QVariant stands for no session key stored, kept apart from an empty stored string.
void SessionCheckTest::sessionHeaderHoldsOnlyABearerToken_data() {
    QTest::addColumn<QVariant>("stored"); // invalid: no session stored
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<int>("logLines");
    // Letters, digits and the symbols -._~+/ with trailing "=" pass through as "Bearer <token>".
    // No session or an empty one gives no header and no log line. A space or any line break gives
    // no header and one log line.
    QTest::newRow("a token of the service") << QVariant("0a1b2c3d4e5f") << QByteArray("Bearer 0a1b2c3d4e5f") << 0;
    QTest::newRow("base64 with padding") << QVariant("tok-secret_~+/.A==") << QByteArray("Bearer tok-secret_~+/.A==")
                                         << 0;
    QTest::newRow("no session") << QVariant() << QByteArray() << 0;
    QTest::newRow("an empty session") << QVariant("") << QByteArray() << 0;
    // A session that would end the header line and add one of its own is not sent at all.
    QTest::newRow("a line break") << QVariant("tok-secret\r\nX-Injected: 1") << QByteArray() << 1;
    QTest::newRow("a space") << QVariant("tok-secret more") << QByteArray() << 1;
    QTest::newRow("a final line break") << QVariant("tok-secret\n") << QByteArray() << 1;
}

void SessionCheckTest::sessionHeaderHoldsOnlyABearerToken() {
    QFETCH(QVariant, stored);
    QFETCH(QByteArray, header);
    QFETCH(int, logLines);
    FakePreferences preferences;
    if (stored.isValid())
        preferences.values.insert(prefkey::userSession, stored.toString());
    LogCapture log;
    // sessionHeaders reads the session from the preferences it is given and returns the header
    // map.
    const RequestHeaders headers = QCoro::waitFor(sessionHeaders(&preferences));
    // An empty header column means the map must hold no entries at all.
    QCOMPARE(headers.isEmpty(), header.isEmpty());
    if (!header.isEmpty())
        QCOMPARE(headers, (RequestHeaders{{"Authorization", header}}));
    QCOMPARE(log.lines.size(), logLines);
    // Every rejected value begins with "tok-secret", so this also covers the logged rejections.
    verifyNoLineHolds(log.lines, "tok-secret");
}

// A GUI-less main suffices, since these tests need only the event loop and networking.
QTEST_GUILESS_MAIN(SessionCheckTest)
#include "SessionCheckTest.moc"

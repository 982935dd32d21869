// The pairing panel's rules: the code and its QR text, the countdown, the messages on the pairing socket when a
// code is created, renewed or left, and what a message relayed from the phone does to the stored identity.
#include "FakePlugins.h"
#include "LogCapture.h"
#include "RawHttpServer.h"
#include "RelayStub.h"
#include "session/DesktopPairing.h"
#include "session/PreferenceKeys.h"
#include "session/QR.h"
#include "session/QrCodeImageProvider.h"
#include "session/QrModules.h"
#include "session/WebSocketService.h"

#include <QJsonDocument>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

using namespace kobalin;
using kobalin::test::FakePreferences;
using kobalin::test::LogCapture;
using kobalin::test::RawHttpServer;
using kobalin::test::RelayStub;

namespace {

// createRoom and deleteRoom turn the UTF-8 bytes built by WebSocketService into text, so they
// compare directly with the relay's recorded messages.
QString createRoom(const QString& code) {
    return QString::fromUtf8(WebSocketService::createRoomMessage(code));
}

QString deleteRoom(const QString& code) {
    return QString::fromUtf8(WebSocketService::deleteRoomMessage(code));
}

// Reads the code back by parsing the QR text as JSON. An empty or unparsable text gives an empty
// string.
QString codeOf(const DesktopPairing& pairing) {
    return QJsonDocument::fromJson(pairing.qrText().toUtf8()).object().value("qrcode").toString();
}

// A panel talking to `relay`, registering with `http`, storing into `store`.
struct Panel {
    // The panel registers users at the local HTTP server's URL and opens its pairing socket at
    // socketUrl. Tests pass an empty QUrl to run without a socket.
    Panel(PreferenceStore* store, const RawHttpServer& http, const QUrl& socketUrl) {
        pairing.configure(store, ServerVariable{http.url().toString()}, socketUrl);
    }
    DesktopPairing pairing;
    // Counts returnHome emissions, which is how the tests see the panel go back home.
    QSignalSpy home{&pairing, &DesktopPairing::returnHome};
};

// A relayed user message with id, name and picture all as text. The sign-in tests expect this
// shape to be accepted.
const char validUser[] = R"({"user":{"user":"u-123456","userName":"สมชาย","userImage":"http://127.0.0.1/p.png"}})";

} // namespace

class PairingTest : public QObject {
    Q_OBJECT
private slots:
    void codeIs126RandomDigits();
    void qrTextIsCompactWithKeysInOrder();
    void qrRecordReading_data();
    void qrRecordReading();
    void qrDrawing_data();
    void qrDrawing();
    void countdownRunsOnceFrom60();
    void openingCreatesTheRoom();
    void renewalDeletesTheOldRoomThenCreatesTheNew();
    void backDeletesTheRoomThenClosesAndIgnoresLaterMessages();
    void rejectedMessagesStoreNothing_data();
    void rejectedMessagesStoreNothing();
    void userMessageSignsIn();
    void failedRegistrationLeavesNoUser();
};

// Twenty codes must each be exactly 126 digits and all distinct. Across their 2520 digits, each of
// 0–9 must appear at least once.
void PairingTest::codeIs126RandomDigits() {
    const QRegularExpression digits(QStringLiteral("^[0-9]{126}$"));
    QSet<QString> codes;
    QSet<QChar> seen;
    for (int i = 0; i < 20; ++i) {
        const QString code = DesktopPairing::generateRandomNumber();
        QVERIFY2(digits.match(code).hasMatch(), qPrintable(code));
        codes.insert(code);
        for (QChar digit : code)
            seen.insert(digit);
    }
    QCOMPARE(codes.size(), 20);
    QCOMPARE(seen.size(), 10); // every digit 0–9 is drawn
}

// Before fetchQRCode the panel is loading with an empty text. Afterwards the text is compact with
// qrcode before fromSystem, loading has ended and the countdown starts at 60. With no socket URL,
// the log still records a "Failed to load QR code: " line.
void PairingTest::qrTextIsCompactWithKeysInOrder() {
    FakePreferences store;
    RawHttpServer http;
    Panel panel(&store, http, QUrl()); // no socket: the code is still prepared and shown
    QCOMPARE(panel.pairing.loading(), true);
    QCOMPARE(panel.pairing.qrText(), QString());
    LogCapture log;
    panel.pairing.fetchQRCode();

    const QString code = codeOf(panel.pairing);
    QCOMPARE(code.size(), 126);
    QCOMPARE(panel.pairing.qrText(), QStringLiteral("{\"qrcode\":\"%1\",\"fromSystem\":true}").arg(code));
    QCOMPARE(panel.pairing.loading(), false);
    QCOMPARE(panel.pairing.remainingSeconds(), 60);
    QVERIFY(log.lines.join('\n').contains("Failed to load QR code: "));
}

// Rows for QR::fromJsonText. Keys may come in either order, but qrcode must be text and fromSystem
// a boolean. A numeric code, a "true" string, a missing flag or a top-level array are rejected.
void PairingTest::qrRecordReading_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("read");
    QTest::newRow("as made") << R"({"qrcode":"0123","fromSystem":true})" << true;
    QTest::newRow("keys in another order") << R"({"fromSystem":false,"qrcode":"9"})" << true;
    QTest::newRow("code a number") << R"({"qrcode":123,"fromSystem":true})" << false;
    QTest::newRow("flag a text") << R"({"qrcode":"1","fromSystem":"true"})" << false;
    QTest::newRow("no flag") << R"({"qrcode":"1"})" << false;
    QTest::newRow("a list") << R"(["1",true])" << false;
}

void PairingTest::qrRecordReading() {
    QFETCH(QString, text);
    QFETCH(bool, read);
    QString error;
    const std::optional<QR> qr = QR::fromJsonText(text, &error);
    QCOMPARE(qr.has_value(), read);
    QCOMPARE(error.isEmpty(), read);
    // Whatever is read must write back in the compact form with qrcode first and the flag as a
    // bare true or false.
    if (qr)
        QCOMPARE(
            QString::fromUtf8(qr->toJson()),
            QStringLiteral("{\"qrcode\":\"%1\",\"fromSystem\":%2}").arg(qr->qrcode, qr->fromSystem ? "true" : "false"));
}

void PairingTest::qrDrawing_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("version");
    QTest::newRow("short text, where a higher level would fit") << "A" << 1;
    // 157 bytes: one more than version 7 holds at level L.
    QTest::newRow("pairing text") << QString::fromUtf8(QR{QString(126, '7'), true}.toJson()) << 8;
}

// Modules are drawn at level L, and the side in modules is 17 + 4 × version, for example 21 for
// version 1 and 49 for version 8.
void PairingTest::qrDrawing() {
    QFETCH(QString, text);
    QFETCH(int, version);
    const QrModules modules = QrModules::encode(text);
    QCOMPARE(modules.eccLevel, QChar('L'));
    QCOMPARE(modules.version, version); // the smallest version holding the text at level L
    QCOMPARE(modules.size, 17 + 4 * version);

    const int side = 270;
    QSize served;
    // The provider, asked by the id made from the text, must serve exactly the requested size and
    // the same image as rendering the modules directly.
    const QImage image = QrCodeImageProvider().requestImage(QrCodeImageProvider::idOf(text), &served, {side, side});
    QCOMPARE(served, QSize(side, side));
    QCOMPARE(image, modules.render(side));
    // Maps module (x, y) to the pixel at its centre. With side 270 and 49 modules, module 0 lands
    // at int(0.5 × 270 / 49) = 2.
    const auto centreOf = [&](int x, int y) {
        return QPoint(int((x + 0.5) * side / modules.size), int((y + 0.5) * side / modules.size));
    };
    // The finder corner is a dark module, the separator next to it a light one.
    QCOMPARE(image.pixelColor(centreOf(0, 0)), QColor(Qt::black));
    // Light modules are transparent (alpha 0) rather than white, and dark ones are opaque (alpha
    // 255).
    QCOMPARE(image.pixelColor(centreOf(7, 3)).alpha(), 0);
    for (int y = 0; y < modules.size; ++y)
        for (int x = 0; x < modules.size; ++x)
            QCOMPARE(image.pixelColor(centreOf(x, y)).alpha(), modules.isDark(x, y) ? 255 : 0);
}

// The "tick" slot is invoked by name instead of waiting for the timer. Sixty ticks take the count
// from 60 to 0, each emitting one change.
void PairingTest::countdownRunsOnceFrom60() {
    FakePreferences store;
    RawHttpServer http;
    Panel panel(&store, http, QUrl());
    panel.pairing.fetchQRCode();
    QSignalSpy changes(&panel.pairing, &DesktopPairing::remainingSecondsChanged);
    for (int second = 59; second >= 0; --second) {
        QMetaObject::invokeMethod(&panel.pairing, "tick");
        QCOMPARE(panel.pairing.remainingSeconds(), second);
    }
    QCOMPARE(changes.size(), 60);
    // The panel owns a single timer child, still running when the count reaches 0.
    const QList<QTimer*> timers = panel.pairing.findChildren<QTimer*>();
    QCOMPARE(timers.size(), 1);
    QVERIFY(timers.first()->isActive());
    QMetaObject::invokeMethod(&panel.pairing, "tick"); // at 0 the countdown is cancelled
    QCOMPARE(panel.pairing.remainingSeconds(), 0);
    QVERIFY(!timers.first()->isActive());

    // Two resets in a row restart that same timer at 1000 ms with 60 seconds left, without adding
    // a second timer.
    panel.pairing.resetTimerAndFetch();
    panel.pairing.resetTimerAndFetch();
    QCOMPARE(panel.pairing.remainingSeconds(), 60);
    QCOMPARE(panel.pairing.findChildren<QTimer*>(), timers);
    QVERIFY(timers.first()->isActive());
    QCOMPARE(timers.first()->interval(), 1000);
}

// Opening makes one connection to the relay and sends create room with the displayed code as its
// first message. The test also pins the exact JSON of both room messages.
void PairingTest::openingCreatesTheRoom() {
    RelayStub relay;
    FakePreferences store;
    RawHttpServer http;
    Panel panel(&store, http, relay.url());
    LogCapture log;
    panel.pairing.fetchQRCode();
    QTRY_COMPARE(relay.events, (QStringList{"open 1", "message 1 " + createRoom(codeOf(panel.pairing))}));
    QVERIFY(log.lines.contains("connect socket"));
    QCOMPARE(createRoom("42"), R"({"status":"desktop connect","action":"create room","roomId":"42"})");
    QCOMPARE(deleteRoom("42"), R"({"status":"desktop connect","action":"delete room","roomId":"42"})");
}

// Renewing sets loading at once and clears it when the new code is ready. The relay must get
// create old, delete old and create new, in that order.
void PairingTest::renewalDeletesTheOldRoomThenCreatesTheNew() {
    RelayStub relay;
    FakePreferences store;
    RawHttpServer http;
    Panel panel(&store, http, relay.url());
    panel.pairing.fetchQRCode();
    const QString oldCode = codeOf(panel.pairing);
    QTRY_COMPARE(relay.messages(), QStringList{createRoom(oldCode)});

    panel.pairing.resetTimerAndFetch();
    QCOMPARE(panel.pairing.loading(), true);
    QTRY_COMPARE(panel.pairing.loading(), false);
    const QString newCode = codeOf(panel.pairing);
    QVERIFY(newCode != oldCode);
    QTRY_COMPARE(relay.messages(), (QStringList{createRoom(oldCode), deleteRoom(oldCode), createRoom(newCode)}));
    // The old code's connection is closed before the new code's room is created.
    const qsizetype closedOld = relay.events.indexOf("close 1");
    QVERIFY2(closedOld >= 0, qPrintable(relay.events.join(" | ")));
    // The old connection's close must come before create room for the new code arrives on any
    // connection.
    QVERIFY(closedOld < relay.events.indexOf(
                            QRegularExpression("^message \\d+ " + QRegularExpression::escape(createRoom(newCode)))));
    QCOMPARE(panel.pairing.remainingSeconds(), 60);
}

// Leaving emits returnHome at once. A user message sent afterwards to the old connection must
// store nothing, send no registration and not emit home again.
void PairingTest::backDeletesTheRoomThenClosesAndIgnoresLaterMessages() {
    RelayStub relay;
    FakePreferences store;
    RawHttpServer http;
    Panel panel(&store, http, relay.url());
    panel.pairing.fetchQRCode();
    const QString code = codeOf(panel.pairing);
    QTRY_COMPARE(relay.messages(), QStringList{createRoom(code)});

    LogCapture log;
    panel.pairing.leave();
    QCOMPARE(panel.home.size(), 1);
    relay.send(1, validUser); // reaches a connection the panel no longer listens to
    // Delete room goes on a connection of its own; the relay sees the two connections independently.
    QTRY_COMPARE(relay.messages(), (QStringList{createRoom(code), deleteRoom(code)}));
    QTRY_VERIFY(relay.events.contains("close 1"));
    // The delete room message must not travel on connection 1.
    QVERIFY(!relay.events.contains("message 1 " + deleteRoom(code)));
    QVERIFY(log.lines.contains("Disconnecting WebSocket..."));
    QTest::qWait(50); // let anything still on its way arrive
    QVERIFY(store.operations.isEmpty());
    QVERIFY(http.requests.isEmpty());
    QCOMPARE(panel.home.size(), 1);
}

// Rows that must be rejected: the placeholder "user" string, broken JSON, a list, user as plain
// text, a missing picture, and a numeric name or id.
void PairingTest::rejectedMessagesStoreNothing_data() {
    QTest::addColumn<QString>("message");
    QTest::newRow("placeholder user") << R"({"user":"user"})";
    QTest::newRow("not JSON") << R"({"user":{"user":"u-1")";
    QTest::newRow("a list") << R"([{"user":"u-1"}])";
    QTest::newRow("user a text other than user") << R"({"user":"u-123456"})";
    QTest::newRow("no picture") << R"({"user":{"user":"u-123456","userName":"สมชาย"}})";
    QTest::newRow("name a number") << R"({"user":{"user":"u-123456","userName":5,"userImage":"x"}})";
    QTest::newRow("id a number") << R"({"user":{"user":123456,"userName":"a","userImage":"x"}})";
}

// Each message is still logged as received. Then nothing is stored, no registration is sent, home
// is not emitted and no delete room follows.
void PairingTest::rejectedMessagesStoreNothing() {
    QFETCH(QString, message);
    RelayStub relay;
    FakePreferences store;
    RawHttpServer http;
    Panel panel(&store, http, relay.url());
    panel.pairing.fetchQRCode();
    QTRY_COMPARE(relay.messages().size(), 1);
    LogCapture log;
    relay.send(1, message);
    QTRY_VERIFY(log.lines.contains("Desktop Received from server: " + message));
    QTest::qWait(50); // a wrongly accepted message would be storing by now
    QVERIFY2(store.operations.isEmpty(), qPrintable(store.operations.join(", ")));
    QVERIFY(http.requests.isEmpty());
    QCOMPARE(panel.home.size(), 0);
    QCOMPARE(relay.messages().size(), 1); // no delete room either
}

// The server answers with a list holding the session token. The test expects userId, userName and
// userImage to be written before userSession, and the existing testCache entry to stay untouched.
void PairingTest::userMessageSignsIn() {
    RelayStub relay;
    FakePreferences store;
    store.values.insert(prefkey::testCache, "{}");
    RawHttpServer http;
    http.respond(200, R"([{"sessionToken":"tok-secret-4"}])");
    Panel panel(&store, http, relay.url());
    panel.pairing.fetchQRCode();
    const QString code = codeOf(panel.pairing);
    QTRY_COMPARE(relay.messages().size(), 1);
    LogCapture log;

    relay.send(1, validUser);
    QTRY_COMPARE(panel.home.size(), 1);
    QCOMPARE(store.operations, (QStringList{"write userId", "write userName", "write userImage", "write userSession"}));
    QCOMPARE(store.values, (QMap<QString, QString>{{prefkey::userId, "u-123456"},
                                                   {prefkey::userName, "สมชาย"},
                                                   {prefkey::userImage, "http://127.0.0.1/p.png"},
                                                   {prefkey::userSession, "tok-secret-4"},
                                                   {prefkey::testCache, "{}"}}));
    QCOMPARE(http.requests.size(), 1);
    // The registration body carries only the id and the display name from the relayed user.
    QCOMPARE(http.requests.first().body, QByteArray(R"({"request":{"id":"u-123456","displayName":"สมชาย"}})"));
    QVERIFY(log.lines.contains("saveUserSession: success"));
    // The session token must not appear in any log line.
    for (const QString& line : std::as_const(log.lines))
        QVERIFY2(!line.contains("tok-secret-4"), qPrintable(line));
    // After signing in, the panel deletes its room.
    QTRY_COMPARE(relay.messages(), (QStringList{createRoom(code), deleteRoom(code)}));
}

// On a 500 reply the three written user fields are removed again in the same order. The earlier
// userSession is never written or removed, and home is still emitted.
void PairingTest::failedRegistrationLeavesNoUser() {
    RelayStub relay;
    FakePreferences store;
    store.values.insert(prefkey::userSession, "earlier");
    RawHttpServer http;
    http.respond(500, "{}");
    Panel panel(&store, http, relay.url());
    panel.pairing.fetchQRCode();
    QTRY_COMPARE(relay.messages().size(), 1);

    relay.send(1, validUser);
    QTRY_COMPARE(panel.home.size(), 1); // home, signed out
    QCOMPARE(store.values, (QMap<QString, QString>{{prefkey::userSession, "earlier"}}));
    QCOMPARE(store.operations, (QStringList{"write userId", "write userName", "write userImage", "remove userId",
                                            "remove userName", "remove userImage"}));
}

QTEST_GUILESS_MAIN(PairingTest)
#include "PairingTest.moc"

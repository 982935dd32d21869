// A full pairing through the reference service: the panel opens its room on the service's relay, the service's
// phone command sends a user into that room, and the panel stores the user, registers, and returns home.
#include "FakePlugins.h"
#include "LogCapture.h"
#include "ReferenceServiceProcess.h"
#include "session/CheckUserService.h"
#include "session/DesktopPairing.h"
#include "session/PreferenceKeys.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace kobalin;
using kobalin::test::FakePreferences;
using kobalin::test::LogCapture;
using kobalin::test::ReferenceServiceProcess;

namespace {

QString codeOf(const DesktopPairing& pairing) {
    return QJsonDocument::fromJson(pairing.qrText().toUtf8()).object().value("qrcode").toString();
}

// Runs the phone side of pairing for `code` and returns its exit code once it has finished.
int pairFromPhone(quint16 port, const QString& code) {
    QProcess phone;
    phone.setProcessChannelMode(QProcess::MergedChannels);
    QSignalSpy finished(&phone, &QProcess::finished);
    phone.start(QStringLiteral(KOBALIN_SERVICE_BINARY),
                {"pair", code, "--port", QString::number(port), "--user", "learner-int-0001", "--name", "ผู้เรียนทดสอบ",
                 "--image", QStringLiteral("http://127.0.0.1:%1/image/avatar/demo.png").arg(port)});
    // The event loop keeps running meanwhile, so the panel in this process receives the relayed user.
    if (!finished.wait(15000))
        return -1;
    qInfo().noquote() << phone.readAll();
    return phone.exitCode();
}

struct PairingRun {
    FakePreferences store;
    ServerVariable server;
    DesktopPairing pairing;
    QSignalSpy home{&pairing, &DesktopPairing::returnHome};
    LogCapture log;

    explicit PairingRun(quint16 port) : server{QStringLiteral("http://127.0.0.1:%1").arg(port)} {
        // The socket address is derived from the service's address, as the application does.
        pairing.configure(&store, server, pairingSocketUrl(server.mainBaseUrl));
    }
    bool roomCreated() const {
        for (const QString& line : log.lines)
            if (line.startsWith("Desktop Received from server: ") && line.contains("room created"))
                return true;
        return false;
    }
};

} // namespace

class PairingServiceTest : public QObject {
    Q_OBJECT
private slots:
    void phoneSignsTheDesktopIn();
    void failedRegistrationLeavesNoUser();

private:
    QTemporaryDir m_cache;
};

void PairingServiceTest::phoneSignsTheDesktopIn() {
    ReferenceServiceProcess service;
    QVERIFY(service.start({"--database", ":memory:"}, m_cache.path()));
    PairingRun run(service.port);
    run.store.values.insert(prefkey::testCache, "{}");
    run.pairing.fetchQRCode();
    // The relay's own notices carry "user": "user" and change nothing.
    QTRY_VERIFY_WITH_TIMEOUT(run.roomCreated(), 10000);
    QVERIFY(run.store.operations.isEmpty());

    QCOMPARE(pairFromPhone(service.port, codeOf(run.pairing)), 0);
    QTRY_COMPARE_WITH_TIMEOUT(run.home.size(), 1, 10000);
    QCOMPARE(run.store.operations,
             (QStringList{"write userId", "write userName", "write userImage", "write userSession"}));
    QCOMPARE(run.store.values.value(prefkey::userId), "learner-int-0001");
    QCOMPARE(run.store.values.value(prefkey::userName), "ผู้เรียนทดสอบ");
    QCOMPARE(run.store.values.value(prefkey::userImage),
             QStringLiteral("http://127.0.0.1:%1/image/avatar/demo.png").arg(service.port));
    const QString token = run.store.values.value(prefkey::userSession);
    QVERIFY(!token.isEmpty());
    QCOMPARE(run.store.values.value(prefkey::testCache), "{}");
    for (const QString& line : std::as_const(run.log.lines))
        QVERIFY2(!line.contains(token), qPrintable(line));

    // The service accepts the stored session; another token it does not.
    QCOMPARE(QCoro::waitFor(CheckUserService::getUserId(&run.store, run.server)), "success");
    run.store.values.insert(prefkey::userSession, "not-a-token");
    QCOMPARE(QCoro::waitFor(CheckUserService::getUserId(&run.store, run.server)), "Fail");
}

void PairingServiceTest::failedRegistrationLeavesNoUser() {
    ReferenceServiceProcess service;
    QVERIFY(service.start({"--database", ":memory:", "--fault", "/v2/login=500"}, m_cache.path()));
    PairingRun run(service.port);
    run.store.values.insert(prefkey::userSession, "earlier");
    run.pairing.fetchQRCode();
    QTRY_VERIFY_WITH_TIMEOUT(run.roomCreated(), 10000);

    QCOMPARE(pairFromPhone(service.port, codeOf(run.pairing)), 0);
    QTRY_COMPARE_WITH_TIMEOUT(run.home.size(), 1, 10000); // home, signed out
    QCOMPARE(run.store.values, (QMap<QString, QString>{{prefkey::userSession, "earlier"}}));
    QVERIFY(run.log.lines.contains("saveUserSession: fail"));
}

QTEST_GUILESS_MAIN(PairingServiceTest)
#include "PairingServiceTest.moc"

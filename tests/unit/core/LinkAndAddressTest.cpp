// Opening links and deriving service addresses.
#include "FakePlugins.h"
#include "LogCapture.h"
#include "core/LinkOpener.h"
#include "core/ServerVariable.h"

#include <QTest>

using namespace kobalin;

class LinkAndAddressTest : public QObject {
    Q_OBJECT
private slots:
    void openLink_data();
    void openLink();
    void pairingSocketAddress_data();
    void pairingSocketAddress();
};

void LinkAndAddressTest::openLink_data() {
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("platformCanOpen");
    QTest::addColumn<bool>("platformAsked");
    QTest::addColumn<bool>("opened");
    QTest::newRow("https") << "https://example.org/term-of-use" << true << true << true;
    QTest::newRow("http") << "http://127.0.0.1:8787/site/course" << true << true << true;
    QTest::newRow("platform refuses") << "https://example.org/" << false << true << false;
    QTest::newRow("file scheme") << "file:///etc/passwd" << true << false << false;
    QTest::newRow("javascript scheme") << "javascript:alert(1)" << true << false << false;
    QTest::newRow("custom scheme") << "line://ti/p/abc" << true << false << false;
    QTest::newRow("no host") << "https://" << true << false << false;
    QTest::newRow("empty") << "" << true << false << false;
}

void LinkAndAddressTest::openLink() {
    QFETCH(QString, link);
    QFETCH(bool, platformCanOpen);
    QFETCH(bool, platformAsked);
    QFETCH(bool, opened);
    test::FakeLinkLauncher launcher;
    launcher.answerCanLaunch = platformCanOpen;
    test::LogCapture log;

    QCOMPARE(QCoro::waitFor(kobalin::openLink(&launcher, link)), opened);
    QCOMPARE(!launcher.asked.isEmpty(), platformAsked);
    QCOMPARE(launcher.launched.size(), opened ? 1 : 0);
    QCOMPARE(log.lines, opened ? QStringList() : QStringList{"Could not launch " + link});
}

void LinkAndAddressTest::pairingSocketAddress_data() {
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("socket");
    QTest::newRow("https") << "https://api.example.org"
                           << "wss://api.example.org";
    QTest::newRow("https with port and path") << "https://api.example.org:8443/v"
                                              << "wss://api.example.org:8443/v";
    QTest::newRow("loopback http") << "http://127.0.0.1:8787"
                                   << "ws://127.0.0.1:8787";
    QTest::newRow("other scheme") << "ftp://example.org"
                                  << "";
}

void LinkAndAddressTest::pairingSocketAddress() {
    QFETCH(QString, base);
    QFETCH(QString, socket);
    QCOMPARE(pairingSocketUrl(base).toString(), socket);
}

QTEST_GUILESS_MAIN(LinkAndAddressTest)
#include "LinkAndAddressTest.moc"

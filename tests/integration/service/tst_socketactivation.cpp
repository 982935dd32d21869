// The reference service under socket activation: it serves the listening socket it is handed (descriptor 3,
// LISTEN_FDS and LISTEN_PID), exits after the quiet period only when it was handed one and no connection is open,
// refuses a handed socket off loopback, and listens by itself when the variables are meant for another process.
#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The service started through the launcher; its merged output is collected as it comes.
class ActivatedService {
public:
    ActivatedService(const QStringList& launcherArguments, const QStringList& serviceArguments,
                     const QString& cacheDir) {
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start(QStringLiteral(KOBALIN_LAUNCHER_BINARY),
                        launcherArguments +
                            QStringList{QStringLiteral("--"), QStringLiteral(KOBALIN_SERVICE_BINARY),
                                        QStringLiteral("--no-prepare"), QStringLiteral("--cache"), cacheDir} +
                            serviceArguments);
    }
    ~ActivatedService() {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    // The first capture of `pattern` in the output, waiting up to `timeoutMs`; empty when it never came.
    QString waitFor(const QString& pattern, int timeoutMs = 20000) {
        const QRegularExpression expression(pattern);
        QElapsedTimer timer;
        timer.start();
        while (true) {
            m_output += m_process.readAll();
            const QRegularExpressionMatch match = expression.match(QString::fromUtf8(m_output));
            if (match.hasMatch()) {
                return match.captured(1);
            }
            if (timer.elapsed() > timeoutMs || m_process.state() == QProcess::NotRunning) {
                return {};
            }
            m_process.waitForReadyRead(100);
        }
    }
    bool running() const { return m_process.state() == QProcess::Running; }
    bool waitForExit(int timeoutMs) { return m_process.waitForFinished(timeoutMs); }
    int exitCode() const { return m_process.exitCode(); }
    QByteArray output() { return m_output += m_process.readAll(); }

private:
    QProcess m_process;
    QByteArray m_output;
};

int getStatus(quint16 port) {
    QNetworkAccessManager manager;
    QNetworkReply* reply = manager.get(QNetworkRequest(QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(port))));
    QSignalSpy finished(reply, &QNetworkReply::finished);
    finished.wait(15000);
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    delete reply;
    return status;
}

const QString handedPort = QStringLiteral("handed socket on [0-9.]+:(\\d+)");
const QString servedPort = QStringLiteral("kobalin-reference-service listening on http://127\\.0\\.0\\.1:(\\d+)");

} // namespace

class TestSocketActivation : public QObject {
    Q_OBJECT

private slots:
    void servesHandedSocketAndExitsWhenQuiet() {
        QTemporaryDir cache;
        ActivatedService service({}, {QStringLiteral("--exit-when-idle"), QStringLiteral("1")}, cache.path());
        const QString handed = service.waitFor(handedPort);
        QVERIFY2(!handed.isEmpty(), service.output().constData());
        QCOMPARE(service.waitFor(servedPort), handed);
        QVERIFY(service.output().contains("handed over"));
        const auto port = static_cast<quint16>(handed.toUInt());
        QCOMPARE(getStatus(port), 200);

        // An open connection keeps the service: twice the quiet period passes with one held open.
        QTcpSocket held;
        held.connectToHost(QStringLiteral("127.0.0.1"), port);
        QVERIFY(held.waitForConnected(5000));
        QTest::qWait(2500);
        QVERIFY2(service.running(), service.output().constData());
        QCOMPARE(getStatus(port), 200);

        held.disconnectFromHost();
        QVERIFY2(service.waitForExit(10000), service.output().constData());
        QCOMPARE(service.exitCode(), 0);
        QVERIFY(service.output().contains("no connection for 1 s: exiting"));
    }

    void refusesHandedSocketOffLoopback() {
        QTemporaryDir cache;
        ActivatedService service({QStringLiteral("--address"), QStringLiteral("0.0.0.0")}, {}, cache.path());
        QVERIFY2(service.waitForExit(20000), service.output().constData());
        QCOMPARE(service.exitCode(), 1);
        QVERIFY2(service.output().contains("the handed socket listens on 0.0.0.0; the service is served on a "
                                           "loopback address only"),
                 service.output().constData());
    }

    // Variables meant for another process: the service listens by itself, and never exits for quiet.
    void listensByItselfWhenNothingIsHandedToIt() {
        QTemporaryDir cache;
        ActivatedService service(
            {QStringLiteral("--pid-of-another")},
            {QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--exit-when-idle"), QStringLiteral("1")},
            cache.path());
        const QString handed = service.waitFor(handedPort);
        const QString served = service.waitFor(servedPort);
        QVERIFY2(!served.isEmpty(), service.output().constData());
        QVERIFY(served != handed);
        QVERIFY(!service.output().contains("handed over"));
        QTest::qWait(2500);
        QVERIFY2(service.running(), service.output().constData());
        QCOMPARE(getStatus(static_cast<quint16>(served.toUInt())), 200);
    }
};

QTEST_GUILESS_MAIN(TestSocketActivation)
#include "tst_socketactivation.moc"

// The request conventions against a raw server on 127.0.0.1.
#include "core/ServiceClient.h"
#include "LogCapture.h"
#include "RawHttpServer.h"
#include "StallTimeout.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

using namespace kobalin;
using kobalin::test::LogCapture;
using kobalin::test::RawHttpServer;

class ServiceClientTest : public QObject {
    Q_OBJECT
private slots:
    void bodyBytesHeadersAndMethod();
    void resultOfSaveByStatus_data();
    void resultOfSaveByStatus();
    void listOfAnotherShapeIsEmptyWithOneLogLine_data();
    void listOfAnotherShapeIsEmptyWithOneLogLine();
    void recordListShapes_data();
    void recordListShapes();
    void bodyIsUtf8WithReplacementAndParsedOnlyWhenLabelledJson();
    void stalledRequestFailsWithoutBeingCancelled();
    void slowReplyThatKeepsMovingIsNotCut();
    void replyCutShortIsAFailure_data();
    void replyCutShortIsAFailure();
    void requestEndsWithItsOwner();
    void requestOfAnOwnerAlreadyGoneIsNotSent();
    void refusedConnectionIsAFailure();
    void replyOverTheLimitFails_data();
    void replyOverTheLimitFails();
    void streamedReplyIsCutAtTheLimit();
};

namespace {

// Answers every request with a body of `total` bytes sent in chunks and no Content-Length (the end is the
// connection's end); counts what it could write before the client hung up.
class StreamingServer : public QObject {
public:
    explicit StreamingServer(qint64 total) : m_total(total) {
        m_server.listen(QHostAddress::LocalHost, 0);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            QTcpSocket* socket = m_server.nextPendingConnection();
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                socket->readAll();
                if (m_started)
                    return;
                m_started = true;
                socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\n\r\n");
                writeMore(socket);
            });
            connect(socket, &QTcpSocket::bytesWritten, socket, [this, socket] { writeMore(socket); });
        });
    }
    QUrl url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/big").arg(m_server.serverPort())); }
    qint64 written() const { return m_written; }

private:
    void writeMore(QTcpSocket* socket) {
        constexpr qint64 chunk = 1024 * 1024;
        while (socket->state() == QAbstractSocket::ConnectedState && socket->bytesToWrite() < chunk &&
               m_written < m_total) {
            socket->write(QByteArray(chunk, 'x'));
            m_written += chunk;
        }
        if (m_written >= m_total)
            socket->disconnectFromHost();
    }

    QTcpServer m_server;
    qint64 m_total;
    qint64 m_written = 0;
    bool m_started = false;
};

} // namespace

void ServiceClientTest::bodyBytesHeadersAndMethod() {
    RawHttpServer server;
    OrderedJson fields;
    fields.add("id", "u-1").add("session", QJsonValue::Null).add("testName", "ข้อสอบ 1").add("n", 3);
    QCoro::waitFor(ServiceClient::post(server.url("/v2/path"), fields));

    QCOMPARE(server.requests.size(), 1);
    const auto& request = server.requests.first();
    QCOMPARE(request.method, QByteArray("POST"));
    QCOMPARE(request.path, QByteArray("/v2/path"));
    QCOMPARE(request.body, QByteArray(R"({"request":{"id":"u-1","session":null,"testName":"ข้อสอบ 1","n":3}})"));
    QCOMPARE(request.header("content-type"), QByteArray("application/json"));
    for (const char* forbidden : {"authorization", "cookie"})
        QVERIFY2(request.header(forbidden).isEmpty(), forbidden);

    // Headers a caller adds go out as given.
    QCoro::waitFor(ServiceClient::post(server.url("/v2/path"), fields, {}, {{"Authorization", "Bearer t0k"}}));
    QCOMPARE(server.requests.size(), 2);
    QCOMPARE(server.requests.last().header("authorization"), QByteArray("Bearer t0k"));
    QCOMPARE(server.requests.last().body, server.requests.first().body);
}

void ServiceClientTest::resultOfSaveByStatus_data() {
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("logLines");
    const QByteArray ok = R"({"status":"ok"})";
    QTest::newRow("200") << 200 << ok << "success" << 0;
    QTest::newRow("201 is success too") << 201 << ok << "success" << 0;
    QTest::newRow("299") << 299 << ok << "success" << 0;
    QTest::newRow("200 whose body is not read") << 200 << QByteArray("{broken") << "success" << 0;
    QTest::newRow("300") << 300 << ok << "fail" << 1;
    QTest::newRow("404") << 404 << ok << "fail" << 1;
    QTest::newRow("500") << 500 << ok << "fail" << 1;
}

void ServiceClientTest::resultOfSaveByStatus() {
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QString, result);
    QFETCH(int, logLines);
    RawHttpServer server;
    server.respond(status, body);
    LogCapture log;
    QCOMPARE(QCoro::waitFor(ServiceClient::postForResult(server.url("/save"), OrderedJson().add("id", "u"))), result);
    QCOMPARE(log.lines.size(), logLines);
    for (const QString& line : log.lines)
        QVERIFY2(line.startsWith("error "), qPrintable(line));
}

void ServiceClientTest::listOfAnotherShapeIsEmptyWithOneLogLine_data() {
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("object") << QByteArray(R"({"status":"Fail"})");
    QTest::newRow("malformed JSON") << QByteArray(R"([{"a":)");
}

void ServiceClientTest::listOfAnotherShapeIsEmptyWithOneLogLine() {
    QFETCH(QByteArray, body);
    RawHttpServer server;
    server.respond(200, body);
    LogCapture log;
    const QJsonArray records = QCoro::waitFor(ServiceClient::postForRecordList(server.url("/list"), OrderedJson()));
    QVERIFY(records.isEmpty());
    QCOMPARE(log.lines.size(), 1);
    QVERIFY(log.lines.first().startsWith("error "));
}

void ServiceClientTest::recordListShapes_data() {
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("count");
    QTest::newRow("plain list") << QByteArray(R"([{"a":1},{"a":2}])") << 2;
    QTest::newRow("data inside element 0") << QByteArray(R"([{"data":[{"a":1},{"a":2},{"a":3}]}])") << 3;
    QTest::newRow("list inside element 0") << QByteArray(R"([{"list":[{"a":1}]}])") << 1;
    QTest::newRow("empty list") << QByteArray("[]") << 0;
}

void ServiceClientTest::recordListShapes() {
    QFETCH(QByteArray, body);
    QFETCH(int, count);
    RawHttpServer server;
    server.respond(200, body);
    LogCapture log;
    QCOMPARE(QCoro::waitFor(ServiceClient::postForRecordList(server.url("/list"), OrderedJson())).size(), count);
    QVERIFY(log.lines.isEmpty());
}

void ServiceClientTest::bodyIsUtf8WithReplacementAndParsedOnlyWhenLabelledJson() {
    RawHttpServer server;
    server.respond(200, "ok \xff done", "text/plain");
    ServiceResponse text = QCoro::waitFor(ServiceClient::post(server.url("/t"), OrderedJson()));
    QVERIFY(text.ok);
    QCOMPARE(text.text(), QString("ok \uFFFD done"));
    QVERIFY(text.json.isUndefined());

    server.respond(200, "[1,2]", "application/json; charset=utf-8");
    ServiceResponse json = QCoro::waitFor(ServiceClient::post(server.url("/j"), OrderedJson()));
    QVERIFY(json.ok);
    QCOMPARE(json.json.toArray().size(), 2);
}

void ServiceClientTest::stalledRequestFailsWithoutBeingCancelled() {
    using namespace std::chrono_literals;
    const test::StallTimeout shortStall(300ms);
    RawHttpServer server;
    server.withhold();
    auto owner = std::make_unique<QObject>(); // still there: the request ends by itself, not by its screen
    auto pending = ServiceClient::post(server.url("/slow"), OrderedJson(), RequestOwner(owner.get()));
    QTRY_VERIFY_WITH_TIMEOUT(pending.isReady(), 5000);
    const ServiceResponse response = QCoro::waitFor(pending);
    QVERIFY(!response.ok);
    QVERIFY(!response.complete);
    QCOMPARE(response.failure, QString("the service sent nothing for 0.3 s"));
    QVERIFY(response.failure != ServiceClient::cancelledFailure());

    // A save that stalls is a failed save, logged as such.
    LogCapture log;
    auto save = ServiceClient::postForResult(server.url("/save"), OrderedJson());
    QTRY_VERIFY_WITH_TIMEOUT(save.isReady(), 5000);
    QCOMPARE(QCoro::waitFor(save), QString("fail"));
    QCOMPARE(log.lines, QStringList{"error the service sent nothing for 0.3 s"});
    server.answerPending();
}

void ServiceClientTest::slowReplyThatKeepsMovingIsNotCut() {
    using namespace std::chrono_literals;
    const test::StallTimeout shortStall(1500ms);
    // A reply whose bytes come 100 ms apart (a wide margin under the time-out), 1.6 s in all.
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost, 0));
    QTimer drip;
    drip.setInterval(100);
    QPointer<QTcpSocket> client;
    int sent = 0;
    constexpr int bytes = 16;
    connect(&server, &QTcpServer::newConnection, &server, [&] {
        client = server.nextPendingConnection();
        connect(client, &QTcpSocket::readyRead, client, [&] {
            client->readAll();
            if (drip.isActive())
                return;
            client->write("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: " +
                          QByteArray::number(bytes) + "\r\n\r\n");
            drip.start();
        });
    });
    connect(&drip, &QTimer::timeout, &server, [&] {
        if (!client)
            return drip.stop();
        client->write("x");
        if (++sent == bytes)
            drip.stop();
    });
    const ServiceResponse response = QCoro::waitFor(
        ServiceClient::post(QUrl(QStringLiteral("http://127.0.0.1:%1/drip").arg(server.serverPort())), OrderedJson()));
    QVERIFY2(response.ok, qPrintable(response.failure));
    QCOMPARE(response.text(), QString(bytes, 'x'));
}

void ServiceClientTest::replyCutShortIsAFailure_data() {
    QTest::addColumn<int>("status");
    QTest::newRow("200") << 200;
    QTest::newRow("201") << 201;
    QTest::newRow("422") << 422;
    QTest::newRow("500") << 500;
}

void ServiceClientTest::replyCutShortIsAFailure() {
    QFETCH(int, status);
    RawHttpServer server;
    server.respond(status, R"({"status":"success","timestamp":"1718000000000"})");
    server.breakOff();
    const ServiceResponse response = QCoro::waitFor(ServiceClient::post(server.url("/save"), OrderedJson()));
    QVERIFY(!response.ok);
    QVERIFY(!response.complete); // a refusal cut short is not taken at its word either
    QVERIFY2(response.failure.startsWith(QStringLiteral("the reply broke off (status %1)").arg(status)),
             qPrintable(response.failure));
    LogCapture log;
    QCOMPARE(QCoro::waitFor(ServiceClient::postForResult(server.url("/save"), OrderedJson())), QString("fail"));
    QCOMPARE(log.lines.size(), 1);
    QVERIFY2(log.lines.first().startsWith("error the reply broke off"), qPrintable(log.lines.first()));
}

void ServiceClientTest::requestEndsWithItsOwner() {
    RawHttpServer server;
    server.withhold();
    auto owner = std::make_unique<QObject>();
    auto pending = ServiceClient::post(server.url("/never"), OrderedJson(), RequestOwner(owner.get()));
    QSignalSpy received(&server, &RawHttpServer::requestReceived);
    QVERIFY(received.wait());
    QVERIFY(!pending.isReady());
    owner.reset();
    const ServiceResponse response = QCoro::waitFor(pending);
    QVERIFY(!response.ok);
    QCOMPARE(response.failure, ServiceClient::cancelledFailure());
}

void ServiceClientTest::requestOfAnOwnerAlreadyGoneIsNotSent() {
    RawHttpServer server;
    auto owner = std::make_unique<QObject>();
    const RequestOwner gone(owner.get());
    owner.reset();
    auto pending = ServiceClient::post(server.url("/x"), OrderedJson(), gone);
    QVERIFY(pending.isReady()); // answered at once, without a connection
    QCOMPARE(QCoro::waitFor(pending).failure, ServiceClient::cancelledFailure());
    QCOMPARE(server.requests.size(), 0);
}

void ServiceClientTest::refusedConnectionIsAFailure() {
    QTcpServer closed;
    closed.listen(QHostAddress::LocalHost, 0);
    const quint16 port = closed.serverPort();
    closed.close();
    LogCapture log;
    const QString result = QCoro::waitFor(
        ServiceClient::postForResult(QUrl(QStringLiteral("http://127.0.0.1:%1/x").arg(port)), OrderedJson()));
    QCOMPARE(result, QString("fail"));
    QCOMPARE(log.lines.size(), 1);
    QVERIFY(log.lines.first().startsWith("error "));
}

void ServiceClientTest::replyOverTheLimitFails_data() {
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("ok");
    QTest::newRow("exactly 32 MiB") << ServiceClient::maxReplyBytes << true;
    QTest::newRow("one byte more") << ServiceClient::maxReplyBytes + 1 << false;
}

void ServiceClientTest::replyOverTheLimitFails() {
    QFETCH(qint64, size);
    QFETCH(bool, ok);
    RawHttpServer server;
    server.respond(200, QByteArray(size, 'x'), "text/plain");
    const ServiceResponse response = QCoro::waitFor(ServiceClient::post(server.url("/big"), OrderedJson()));
    QCOMPARE(response.ok, ok);
    QCOMPARE(response.text().size(), ok ? size : 0);
    if (!ok) {
        QCOMPARE(response.status, 0);
        QCOMPARE(response.failure, QString("the reply is larger than 32 MiB"));
    }
    // A save answered so is a failed save.
    LogCapture log;
    QCOMPARE(QCoro::waitFor(ServiceClient::postForResult(server.url("/save"), OrderedJson())),
             ok ? QString("success") : QString("fail"));
    QCOMPARE(log.lines, ok ? QStringList() : QStringList{"error the reply is larger than 32 MiB"});
}

void ServiceClientTest::streamedReplyIsCutAtTheLimit() {
    constexpr qint64 sent = 96 * 1024 * 1024;
    StreamingServer server(sent);
    const ServiceResponse response = QCoro::waitFor(ServiceClient::post(server.url(), OrderedJson()));
    QVERIFY(!response.ok);
    QCOMPARE(response.failure, QString("the reply is larger than 32 MiB"));
    QVERIFY(response.text().isEmpty());
    QTRY_VERIFY(server.written() > ServiceClient::maxReplyBytes);
    QVERIFY2(server.written() < sent, qPrintable(QString::number(server.written()))); // the client hung up
}

QTEST_GUILESS_MAIN(ServiceClientTest)
#include "ServiceClientTest.moc"

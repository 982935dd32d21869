// The one way to call the web interface, against a raw server on 127.0.0.1: the bytes that go out, where the records
// are read from, the one log line of a failure, and the owner that ends a request.
#include "core/WebApiRequest.h"
#include "LogCapture.h"
#include "RawHttpServer.h"

#include <QTest>

using namespace kobalin;
using kobalin::test::LogCapture;
using kobalin::test::RawHttpServer;

// Each slot starts its own RawHttpServer and drives WebApiRequest::post to completion with
// QCoro::waitFor. Every check therefore runs after the request has finished or been refused.
class WebApiRequestTest : public QObject {
    Q_OBJECT
private slots:
    // Checks the wire form of one post. The parameters must arrive wrapped under a "request" key,
    // and the Thai text must arrive as raw UTF-8, not escaped. The extra header must also go out
    // beside the JSON content type.
    void bodyHeadersAndAddress() {
        RawHttpServer server;
        server.respond(200, "[]");
        // StripTrailingSlash leaves the base without a final "/" before the route is appended, so
        // the path checked below is exactly the route.
        const QString base = server.url("").toString(QUrl::StripTrailingSlash);
        QCoro::waitFor(WebApiRequest::post(base, "/api/app/get-meaning", OrderedJson().add("word", "ก agenda"),
                                           {{"Authorization", "Bearer t0k"}}));
        QCOMPARE(server.requests.size(), 1);
        QCOMPARE(server.requests.first().method, QByteArray("POST"));
        QCOMPARE(server.requests.first().path, QByteArray("/api/app/get-meaning"));
        QCOMPARE(server.requests.first().body, QByteArray(R"({"request":{"word":"ก agenda"}})"));
        QCOMPARE(server.requests.first().header("content-type"), QByteArray("application/json"));
        QCOMPARE(server.requests.first().header("authorization"), QByteArray("Bearer t0k"));
    }

    // The same body is read two ways. With records, a list whose element 0 holds "data" yields
    // that inner list, so 3 records. With plainList the outer list is taken as it is, so its one
    // wrapper element counts as 1 record.
    void recordsByShape_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<WebApiRequest::ListShape>("shape");
        QTest::addColumn<int>("count");
        QTest::newRow("records: a plain list")
            << QByteArray(R"([{"a":1},{"a":2}])") << WebApiRequest::ListShape::records << 2;
        QTest::newRow("records: element 0's data")
            << QByteArray(R"([{"data":[{"a":1},{"a":2},{"a":3}]}])") << WebApiRequest::ListShape::records << 3;
        QTest::newRow("plain list: element 0 as it is")
            << QByteArray(R"([{"data":[{"a":1},{"a":2},{"a":3}]}])") << WebApiRequest::ListShape::plainList << 1;
    }
    // A successful read must also leave the log empty.
    void recordsByShape() {
        QFETCH(QByteArray, body);
        QFETCH(WebApiRequest::ListShape, shape);
        QFETCH(int, count);
        RawHttpServer server;
        server.respond(200, body);
        LogCapture log;
        const WebRecords answer = QCoro::waitFor(WebApiRequest::post(server.url("").toString(QUrl::StripTrailingSlash),
                                                                     "/list", OrderedJson(), {}, {}, shape));
        QVERIFY(answer.ok());
        QCOMPARE(answer.records.size(), count);
        QVERIFY(log.lines.isEmpty());
    }

    // A 503 must log its status and body. A 200 whose body is an object, not a list, must fail
    // too, and only its prefix is fixed.
    void failureIsOneWebInterfaceLine_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("line");
        QTest::newRow("status") << 503 << QByteArray("down") << "webApiError status 503: down";
        QTest::newRow("not a list") << 200 << QByteArray(R"({"a":1})") << "webApiError ";
    }
    void failureIsOneWebInterfaceLine() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, line);
        RawHttpServer server;
        // Only the 200 case is served as JSON, so the 503 body "down" arrives as plain text.
        server.respond(status, body, status == 200 ? "application/json" : "text/plain");
        LogCapture log;
        const WebRecords answer =
            QCoro::waitFor(WebApiRequest::post(server.url("").toString(QUrl::StripTrailingSlash), "/x", OrderedJson()));
        QVERIFY(!answer.ok());
        QVERIFY(answer.records.isEmpty());
        QCOMPARE(log.lines.size(), 1);
        // The single line must start with the expected prefix and end with the failure text the
        // answer carries, so the log and the result agree.
        QVERIFY2(log.lines.first().startsWith(line) && log.lines.first().endsWith(answer.failure),
                 qPrintable(log.lines.first()));
    }

    // The owner is destroyed before post is called. The post must return the cancelled failure
    // without the server ever seeing a request.
    void requestOfAnOwnerGoneIsNotSent() {
        RawHttpServer server;
        auto owner = std::make_unique<QObject>();
        const RequestOwner gone(owner.get());
        owner.reset();
        LogCapture log;
        const WebRecords answer = QCoro::waitFor(
            WebApiRequest::post(server.url("").toString(QUrl::StripTrailingSlash), "/x", OrderedJson(), {}, gone));
        QCOMPARE(answer.failure, ServiceClient::cancelledFailure());
        // Waits 50 ms so that a request sent late would still reach the server before the
        // emptiness check.
        QTest::qWait(50);
        QVERIFY(server.requests.isEmpty());
    }
};

QTEST_GUILESS_MAIN(WebApiRequestTest)
#include "WebApiRequestTest.moc"

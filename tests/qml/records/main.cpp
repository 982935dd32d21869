// Qt Quick Test runner of the records screen and the saved answers. The record store asks a
// raw HTTP server of the test (`server` in QML), which answers as a case tells it or not at all;
// `server.heldOpen` counts the requests it holds whose connection the application has not closed.
#include "QmlTestSetup.h"
#include "RawHttpServer.h"
#include "records/RecordAnswerProvider.h"

#include <QTimer>
#include <QtQuickTest>

namespace {

class RecordsServer : public QObject {
    Q_OBJECT
    Q_PROPERTY(int heldOpen READ heldOpen NOTIFY heldChanged)
public:
    RecordsServer() {
        // Polled: a connection the application aborts closes without a signal the server forwards.
        connect(&m_poll, &QTimer::timeout, this, &RecordsServer::heldChanged);
        m_poll.start(50);
    }
    // The next requests are answered with `status` and `body`.
    Q_INVOKABLE void respond(int status, const QString& body) { m_server.respond(status, body.toUtf8()); }
    // The next requests get no answer until answerPending().
    Q_INVOKABLE void withhold() { m_server.withhold(); }
    Q_INVOKABLE void answerPending() { m_server.answerPending(); }
    // The paths of the requests received so far, in order.
    Q_INVOKABLE QStringList requestPaths() const {
        QStringList paths;
        for (const auto& request : m_server.requests)
            paths << QString::fromUtf8(request.path);
        return paths;
    }
    int heldOpen() const { return m_server.withheldOpen(); }
    QString baseUrl() const { return m_server.url().toString(QUrl::StripTrailingSlash); }

signals:
    void heldChanged();

private:
    kobalin::test::RawHttpServer m_server;
    QTimer m_poll;
};

class RecordsQmlSetup : public QObject {
    Q_OBJECT
public slots:
    void applicationAvailable() { m_setup.applicationAvailable(); }

    void qmlEngineAvailable(QQmlEngine* engine) {
        m_setup.qmlEngineAvailable(engine);
        m_server = std::make_unique<RecordsServer>();
        kobalin::test::importKobalin(engine);
        kobalin::singletonOf<kobalin::RecordAnswerProvider>(engine, "RecordAnswerProvider")
            ->setServer(kobalin::ServerVariable{m_server->baseUrl()});
        engine->rootContext()->setContextProperty(QStringLiteral("server"), m_server.get());
    }

private:
    kobalin::test::QmlTestSetup m_setup;
    std::unique_ptr<RecordsServer> m_server;
};

} // namespace

QUICK_TEST_MAIN_WITH_SETUP(records, RecordsQmlSetup)
#include "main.moc"

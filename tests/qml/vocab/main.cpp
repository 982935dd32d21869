// Qt Quick Test runner of the vocabulary screens: the shared set-up, and the vocabulary stores pointed at a
// reference service started on a free port for the run.
#include "QmlTestSetup.h"
#include "ReferenceServiceProcess.h"
#include "vocab/VocabMeaningProvider.h"
#include "vocab/VocabQuizProvider.h"
#include "vocab/WebVocab.h"

#include <QQmlContext>
#include <QTemporaryDir>
#include <QtQuickTest>

#include <algorithm>

// `service.session(userId)` in QML: a learner's session on the service; `service.requests(path)`: how many
// requests to `path` the service has answered; `service.holdWebRequests(true)`: the meaning store's requests go
// under "/held", which the service holds without answering, until `holdWebRequests(false)`;
// `service.failWebRequests(true)`: they go where nothing listens and fail at once, until `failWebRequests(false)`.
class ServiceSessions : public QObject {
    Q_OBJECT
public:
    ServiceSessions(kobalin::test::ReferenceServiceProcess& service, QQmlEngine*& engine)
        : m_service(service), m_engine(engine) {}
    Q_INVOKABLE QString session(const QString& userId) const { return m_service.signIn(userId); }
    Q_INVOKABLE void holdWebRequests(bool hold) const {
        kobalin::singletonOf<kobalin::VocabMeaningProvider>(m_engine, "VocabMeaningProvider")
            ->setWebApiBaseUrl(m_service.baseUrl() + (hold ? QStringLiteral("/held") : QString()));
    }
    Q_INVOKABLE void failWebRequests(bool fail) const {
        kobalin::singletonOf<kobalin::VocabMeaningProvider>(m_engine, "VocabMeaningProvider")
            ->setWebApiBaseUrl(fail ? QStringLiteral("http://127.0.0.1:1") : m_service.baseUrl());
    }
    Q_INVOKABLE int requests(const QString& path) const {
        const QStringList lines = m_service.requestLines();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&path](const QString& line) {
            return line.section(QLatin1Char(' '), 1, 1) == path;
        }));
    }

private:
    kobalin::test::ReferenceServiceProcess& m_service;
    QQmlEngine*& m_engine;
};

class VocabQmlSetup : public QObject {
    Q_OBJECT
public slots:
    void applicationAvailable() { m_setup.applicationAvailable(); }

    void qmlEngineAvailable(QQmlEngine* engine) {
        m_setup.qmlEngineAvailable(engine);
        m_engine = engine;
        if (m_service.port == 0 &&
            !m_service.start({QStringLiteral("--fault"), QStringLiteral("/held/=hang")}, m_cache.path()))
            qFatal("the reference service did not start");
        kobalin::test::importKobalin(engine);
        const QString base = m_service.baseUrl();
        kobalin::singletonOf<kobalin::WebVocab>(engine, "WebVocab")->setWebApiBaseUrl(base);
        kobalin::singletonOf<kobalin::VocabMeaningProvider>(engine, "VocabMeaningProvider")->setWebApiBaseUrl(base);
        kobalin::singletonOf<kobalin::VocabQuizProvider>(engine, "VocabQuizProvider")->setWebApiBaseUrl(base);
        engine->rootContext()->setContextProperty(QStringLiteral("service"), &m_sessions);
    }

private:
    kobalin::test::QmlTestSetup m_setup;
    QTemporaryDir m_cache;
    kobalin::test::ReferenceServiceProcess m_service;
    QQmlEngine* m_engine = nullptr;
    ServiceSessions m_sessions{m_service, m_engine};
};

QUICK_TEST_MAIN_WITH_SETUP(vocab, VocabQmlSetup)
#include "main.moc"

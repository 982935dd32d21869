// Qt Quick Test runner of the vocabulary screens: the shared set-up, and the vocabulary stores pointed at a
// reference service started on a free port for the run.
#include "QmlTestSetup.h"
#include "ReferenceServiceProcess.h"
#include "vocab/VocabMeaningProvider.h"
#include "vocab/VocabQuizProvider.h"
#include "vocab/WebVocab.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QTemporaryDir>
#include <QtQuickTest>

namespace {

template <typename Store> Store* singleton(QQmlEngine& engine, const char* name) {
    return engine.singletonInstance<Store*>(qmlTypeId("Kobalin", 1, 0, name));
}

} // namespace

// `service.session(userId)` in QML: a learner's session on the service.
class ServiceSessions : public QObject {
    Q_OBJECT
public:
    explicit ServiceSessions(const kobalin::test::ReferenceServiceProcess& service) : m_service(service) {}
    Q_INVOKABLE QString session(const QString& userId) const { return m_service.signIn(userId); }

private:
    const kobalin::test::ReferenceServiceProcess& m_service;
};

class VocabQmlSetup : public QObject {
    Q_OBJECT
public slots:
    void applicationAvailable() { m_setup.applicationAvailable(); }

    void qmlEngineAvailable(QQmlEngine* engine) {
        m_setup.qmlEngineAvailable(engine);
        if (m_service.port == 0 && !m_service.start({}, m_cache.path()))
            qFatal("the reference service did not start");
        // Importing the module registers its types, so the stores can be looked up and pointed at the service.
        QQmlComponent import(engine);
        import.setData("import Kobalin\nimport QtQml\nQtObject {}", QUrl());
        std::unique_ptr<QObject> probe(import.create());
        const QString base = m_service.baseUrl();
        singleton<kobalin::WebVocab>(*engine, "WebVocab")->setWebApiBase(base);
        singleton<kobalin::VocabMeaningProvider>(*engine, "VocabMeaningProvider")->setWebApiBase(base);
        singleton<kobalin::VocabQuizProvider>(*engine, "VocabQuizProvider")->setWebApiBase(base);
        engine->rootContext()->setContextProperty(QStringLiteral("service"), &m_sessions);
    }

private:
    kobalin::test::QmlTestSetup m_setup;
    QTemporaryDir m_cache;
    kobalin::test::ReferenceServiceProcess m_service;
    ServiceSessions m_sessions{m_service};
};

QUICK_TEST_MAIN_WITH_SETUP(vocab, VocabQmlSetup)
#include "main.moc"

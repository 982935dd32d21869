// Qt Quick Test runner of the vocabulary screens: the shared set-up, and the vocabulary stores pointed at a
// reference service started on a free port for the run.
#include "QmlTestSetup.h"
#include "ReferenceServiceProcess.h"
#include "vocab/VocabMeaningProvider.h"
#include "vocab/VocabQuizProvider.h"
#include "vocab/WebVocab.h"

#include <QQmlComponent>
#include <QTemporaryDir>
#include <QtQuickTest>

namespace {

template <typename Store> Store* singleton(QQmlEngine& engine, const char* name) {
    return engine.singletonInstance<Store*>(qmlTypeId("Kobalin", 1, 0, name));
}

} // namespace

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
    }

private:
    kobalin::test::QmlTestSetup m_setup;
    QTemporaryDir m_cache;
    kobalin::test::ReferenceServiceProcess m_service;
};

QUICK_TEST_MAIN_WITH_SETUP(vocab, VocabQmlSetup)
#include "main.moc"

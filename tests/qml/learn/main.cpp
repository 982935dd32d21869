// Qt Quick Test runner of the Learn screens: the shared set-up, the reference service on a free port
// (`service.baseUrl` in QML) and the shared OpenGL contexts the embedded web view needs.
#include "QmlTestSetup.h"
#include "ReferenceServiceProcess.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QtQuickTest>

namespace {

class ServiceAddress : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString baseUrl MEMBER baseUrl CONSTANT)
public:
    QString baseUrl;
};

class LearnQmlTestSetup : public QObject {
    Q_OBJECT
public:
    // Before the application object exists, as the web engine asks.
    LearnQmlTestSetup() { QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts); }

public slots:
    void applicationAvailable() {
        m_shared.applicationAvailable();
        if (m_service.start({}, m_cache.path()))
            m_address.baseUrl = m_service.baseUrl();
    }
    void qmlEngineAvailable(QQmlEngine* engine) {
        m_shared.qmlEngineAvailable(engine);
        engine->rootContext()->setContextProperty(QStringLiteral("service"), &m_address);
    }
    void cleanupTestCase() { m_service.stop(); }

private:
    kobalin::test::QmlTestSetup m_shared;
    QTemporaryDir m_cache;
    kobalin::test::ReferenceServiceProcess m_service;
    ServiceAddress m_address;
};

} // namespace

QUICK_TEST_MAIN_WITH_SETUP(learn, LearnQmlTestSetup)

#include "main.moc"

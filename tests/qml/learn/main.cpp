// Qt Quick Test runner of the Learn screens: the shared set-up with the real video player plug-in, the reference
// service on a free port (`service.baseUrl` in QML), the shared OpenGL contexts the embedded web view needs, and a
// page server that stands in for the video site (`videoSite` in QML).
#include "QmlTestSetup.h"
#include "RawHttpServer.h"
#include "ReferenceServiceProcess.h"
#include "VideoPlayerPlugin.h"
#include "learn/VideoSource.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QtQuickTest>

#include <memory>

namespace kobalin::test {

// Serves every video-site link's embedded player from `origin` instead of the video site.
class VideoSiteOrigin {
public:
    static void set(const QString& origin) { VideoSource::playerOrigin() = origin; }
};

} // namespace kobalin::test

namespace {

// The video site as the tests see it: player-page.html answered for every path on 127.0.0.1, the requests it
// received ("host path"), and where the embedded player is served from.
class VideoSitePages : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString origin READ origin CONSTANT)
public:
    VideoSitePages() {
        QFile page(QStringLiteral(QUICK_TEST_SOURCE_DIR "/player-page.html"));
        if (page.open(QIODevice::ReadOnly))
            m_server.respond(200, page.readAll(), "text/html; charset=utf-8");
    }
    QString origin() const { return m_server.url().toString(QUrl::StripTrailingSlash); }

    Q_INVOKABLE QStringList requests() const {
        QStringList seen;
        for (const auto& request : m_server.requests)
            seen << QString::fromLatin1(request.header("host") + ' ' + request.path);
        return seen;
    }
    // Serves the embedded player from `origin` from now on; an empty text means this server.
    Q_INVOKABLE void servePlayerFrom(const QString& origin) {
        m_server.requests.clear();
        kobalin::test::VideoSiteOrigin::set(origin.isEmpty() ? this->origin() : origin);
    }

private:
    kobalin::test::RawHttpServer m_server;
};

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
        m_videoSite = std::make_unique<VideoSitePages>();
        m_videoSite->servePlayerFrom({});
    }
    void qmlEngineAvailable(QQmlEngine* engine) {
        m_shared.qmlEngineAvailable(engine);
        // Videos really play, on the media module the host would open.
        m_shared.registry().registerPlugin(std::make_unique<kobalin::VideoPlayerPlugin>(
            std::make_shared<kobalin::MediaModuleLoader>(QStringLiteral(KOBALIN_MEDIA_MODULE_FILE))));
        engine->rootContext()->setContextProperty(QStringLiteral("service"), &m_address);
        engine->rootContext()->setContextProperty(QStringLiteral("videoSite"), m_videoSite.get());
    }
    void cleanupTestCase() { m_service.stop(); }

private:
    kobalin::test::QmlTestSetup m_shared;
    QTemporaryDir m_cache;
    kobalin::test::ReferenceServiceProcess m_service;
    ServiceAddress m_address;
    std::unique_ptr<VideoSitePages> m_videoSite;
};

} // namespace

QUICK_TEST_MAIN_WITH_SETUP(learn, LearnQmlTestSetup)

#include "main.moc"

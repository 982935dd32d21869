// kobalin-reference-service: starts the main service, the web interface and the pairing relay on one port
// (127.0.0.1 by default), or runs the phone side of pairing with `pair <code>`, or signs a learner in through
// the relay with `sign-in <user id>`.
#include "GuardedTcpServer.h"
#include "HttpFrontend.h"
#include "LearnerAccess.h"
#include "MainApi.h"
#include "PairingRelay.h"
#include "PhonePairing.h"
#include "RecentPairings.h"
#include "RecordStore.h"
#include "ServiceOptions.h"
#include "SocketActivation.h"
#include "WebApi.h"
#include "WebPages.h"
#include "content/ContentBuilder.h"
#include "content/Vocabulary.h"
#include "media/MediaLibrary.h"
#include "media/MediaPreparer.h"
#include "media/PictureRenderer.h"

#include <KobalinSettings.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QHostAddress>
#include <QJsonObject>
#include <QTextStream>
#include <QUrl>

#include <exception>
#include <memory>

using namespace kobalin::service;

namespace {

int runService(const ServiceOptions& options, const HandedSocket& handed) {
    QTextStream out(stdout);
    if (!handed.error.isEmpty()) {
        QTextStream(stderr) << "kobalin-reference-service: " << handed.error << Qt::endl;
        return 1;
    }
    PictureRenderer::loadFonts();

    auto store = std::make_unique<RecordStore>(options.database);
    const LearnerAccess access(*store, options.openAccess);
    RecentPairings pairings;
    // Media links carry the port, so the server listens first (with --port 0 on a free port) and the content
    // is built after that, before the event loop serves any request.
    auto media = std::make_unique<MediaLibrary>(options.cacheDir, QString());
    HttpFrontend frontend(options.faults, options.maxBodyBytes, *media);
    const QString publicHost =
        options.publicUrl.isEmpty() ? QStringLiteral("127.0.0.1") : QUrl(options.publicUrl).host();
    const bool activated = handed.descriptor >= 0;
    const quint16 port = activated ? frontend.adopt(handed.descriptor, handed.address, publicHost)
                                   : frontend.start(QHostAddress(options.host), options.port, publicHost);
    if (port == 0) {
        return 1;
    }
    const QString boundHost = activated ? handed.address.toString() : options.host;
    std::unique_ptr<QuietExit> quietExit;
    if (activated && options.exitWhenIdleMs > 0) {
        quietExit = std::make_unique<QuietExit>(*frontend.server(), options.exitWhenIdleMs);
    }
    const QString publicUrl =
        options.publicUrl.isEmpty() ? QStringLiteral("http://127.0.0.1:%1").arg(port) : options.publicUrl;
    media->setPublicBase(publicUrl);

    ContentBuilder builder(options.contentDir, options.legacyBase, *media);
    const Catalog catalog = builder.build();
    const Vocabulary vocabulary(options.contentDir, *media, publicUrl);
    media->add(QStringLiteral("image/avatar/demo.png"), QJsonObject{{QStringLiteral("kind"), QStringLiteral("avatar")},
                                                                    {QStringLiteral("initials"), QStringLiteral("ก")}});

    MainApi mainApi(catalog, *store, access, pairings,
                    ContentKeys{QString::fromUtf8(kobalin::settings::testTitleKey),
                                QString::fromUtf8(kobalin::settings::listeningContentKey),
                                QString::fromUtf8(kobalin::settings::readingContentKey),
                                QString::fromUtf8(kobalin::settings::quizTitleKey),
                                QString::fromUtf8(kobalin::settings::finishedQuizKey)});
    mainApi.registerRoutes(frontend);
    WebApi webApi(vocabulary, *store, access);
    webApi.registerRoutes(frontend);
    WebPages pages(catalog, vocabulary, *store);
    frontend.setPages([&pages](const ApiRequest& request) { return pages.page(request); });
    PairingRelay relay(frontend, pairings, options.autoPair ? options.autoPairDelayMs : -1,
                       PairedUser{QStringLiteral("kobalin-demo-001"), QStringLiteral("ผู้เรียนทดลอง"),
                                  media->url(QStringLiteral("image/avatar/demo.png"))},
                       store->shared() ? store.get() : nullptr, options.roomLifetimeMs);

    if (options.prepareMedia) {
        const QStringList keys = media->keys();
        out << "preparing " << keys.size() << " media files in " << options.cacheDir << Qt::endl;
        for (const QString& key : keys) {
            media->materialize(key);
        }
    }
    MediaPreparer preparer(*media);
    if (options.prepareInBackground) {
        out << "preparing " << media->keys().size() << " media files in the background on " << preparer.threads()
            << " threads, Listening programmes first" << Qt::endl;
        preparer.start();
    }
    int questions = 0;
    for (const TestItem& test : catalog.tests) {
        for (const SectionItem& section : test.sections) {
            questions += static_cast<int>(section.questions.size());
        }
    }
    out << "content: " << catalog.tests.size() << " tests (" << questions << " questions), " << catalog.quizzes.size()
        << " quizzes, " << vocabulary.dictionarySize() << " dictionary entries, " << vocabulary.courses().size()
        << " courses; speech " << (media->speechAvailable() ? "espeak-ng" : "tones") << ", audio ."
        << media->audioExtension() << ", made on " << frontend.mediaThreads() << " threads" << Qt::endl;
    out << "database: " << databaseForLog(options.database) << Qt::endl;
    if (options.openAccess) {
        out << "OPEN ACCESS: requests without a session header reach any learner's records, and any id can sign in"
            << Qt::endl;
    }
    out << "kobalin-reference-service listening on http://" << boundHost << ':' << port
        << (activated ? " (a socket handed over by the service manager)" : "") << Qt::endl;
    return QCoreApplication::exec();
}

} // namespace

int main(int argc, char* argv[]) {
    const bool command = argc > 1 && (qstrcmp(argv[1], "pair") == 0 || qstrcmp(argv[1], "sign-in") == 0);
    if (command) {
        QCoreApplication app(argc, argv);
        ServiceOptions options;
        int exitCode = 0;
        if (!parseServiceOptions(app.arguments(), options, exitCode)) {
            return exitCode;
        }
        const PhonePairingOptions pairing{options.pairCode, options.port, options.pairUser, options.pairName,
                                          options.pairImage};
        return options.command == ServiceOptions::Command::SignIn ? runSignIn(pairing) : runPhonePairing(pairing);
    }
    // Taken before anything else runs, so that no child process inherits the socket or the variables.
    const HandedSocket handed = takeHandedSocket();
    // Pictures are drawn with QPainter and fonts, which need a GUI application; the service never shows a window.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kobalin-reference-service"));
    ServiceOptions options;
    int exitCode = 0;
    if (!parseServiceOptions(app.arguments(), options, exitCode)) {
        return exitCode;
    }
    try {
        return runService(options, handed);
    } catch (const std::exception& error) {
        QTextStream(stderr) << "kobalin-reference-service: " << error.what() << Qt::endl;
        return 1;
    }
}

#include "shell/AppEntry.h"

#include "KobalinSettings.h"
#include "core/Log.h"
#include "platform/CloudSdk.h"
#include "platform/PluginRegistry.h"
#include "platform/WindowManager.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

namespace kobalin {

namespace {

constexpr int defaultTextPixelSize = 14;

// The toolkit side that must exist before any plug-in call or screen: the registry reachable from the engine
// and the bundled Prompt typeface as the application font (the controls style comes from
// :/qtquickcontrols2.conf). Text is sized in pixels, so the system's text scaling does not change it.
void connectPlatform(QQmlEngine& engine, PluginRegistry& registry) {
    registry.attachTo(engine);
    engine.addImportPath(QStringLiteral("qrc:/")); // where the Kobalin module's qmldir lives
    for (const char* file : {":/Kobalin/fonts/Prompt-Regular.ttf", ":/Kobalin/fonts/Prompt-Bold.ttf"})
        if (QFontDatabase::addApplicationFont(QString::fromLatin1(file)) < 0)
            logLine(QStringLiteral("Could not load the font ") + QString::fromLatin1(file));
    QFont font(QStringLiteral("Prompt"));
    font.setPixelSize(defaultTextPixelSize);
    QGuiApplication::setFont(font);
}

CloudOptions cloudProjectOptions() {
    const auto& o = settings::cloudProjectOptions;
    return CloudOptions{
        QString::fromUtf8(o.apiKey),    QString::fromUtf8(o.appId),         QString::fromUtf8(o.messagingSenderId),
        QString::fromUtf8(o.projectId), QString::fromUtf8(o.storageBucket), QString::fromUtf8(o.bundleId)};
}

// Nothing else uses the cloud SDK: a refusal is logged and start-up goes on.
QCoro::Task<> initializeCloud(PluginRegistry& registry) {
    auto* cloud = registry.find<CloudSdk>();
    QString refusal = QStringLiteral("no cloud SDK plug-in is registered");
    if (cloud)
        refusal = co_await cloud->initializeApp(cloudProjectOptions());
    if (!refusal.isEmpty())
        logLine(QStringLiteral("Cloud SDK initialisation failed: ") + refusal);
}

QCoro::Task<> configureWindow(PluginRegistry& registry) {
    auto* windowManager = registry.find<WindowManager>();
    if (!windowManager) {
        logLine(QStringLiteral("No window manager plug-in is registered"));
        co_return;
    }
    co_await windowManager->ensureInitialized();
    windowManager->setTitle(QString::fromLatin1(windowTitle));
    windowManager->setFullScreen(true);
    windowManager->setMinimumSize(QSize(minimumWindowWidth, minimumWindowHeight));
}

// The six stores (TestAndQuizProvider, RecordAnswerProvider, FavAnswerProvider, AnalyticProvider,
// VocabMeaningProvider, VocabQuizProvider) are QML singletons of the Kobalin module: importing the module
// registers their factories, and the engine creates each on its first use and keeps it for the whole run.
QQuickItem* showRoot(QQmlEngine& engine, QQuickWindow& window) {
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/Kobalin/shell/MyApp.qml")));
    QObject* created = component.create();
    auto* root = qobject_cast<QQuickItem*>(created);
    if (!root) {
        logLine(QStringLiteral("Could not create the root view: ") + component.errorString());
        delete created;
        return nullptr;
    }
    QQuickItem* content = window.contentItem();
    root->setParent(content);
    root->setParentItem(content);
    root->setSize(content->size());
    QObject::connect(content, &QQuickItem::widthChanged, root, [root, content] { root->setWidth(content->width()); });
    QObject::connect(content, &QQuickItem::heightChanged, root,
                     [root, content] { root->setHeight(content->height()); });
    return root;
}

} // namespace

QCoro::Task<QQuickItem*> runApp(QQmlEngine& engine, QQuickWindow& window, PluginRegistry& registry) {
    connectPlatform(engine, registry);
    co_await initializeCloud(registry);
    co_await configureWindow(registry);
    co_return showRoot(engine, window);
}

} // namespace kobalin

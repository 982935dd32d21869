// App's start-up sequence with recording plug-ins.
#include "FakePlugins.h"
#include "LogCapture.h"
#include "platform/PluginRegistry.h"
#include "shell/AppEntry.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace kobalin;

class StartupTest : public QObject {
    Q_OBJECT
private slots:
    void stepsRunInOrderAndShowTheShell();
    void startsWithoutCloudOrWindowPlugins();
};

// Both fakes append to one CallLog, so the expected list fixes the cross-plugin order: the cloud
// SDK is initialised and done before the window manager starts, then title, full screen and
// minimum size are set.
void StartupTest::stepsRunInOrderAndShowTheShell() {
    test::CallLog calls;
    PluginRegistry registry;
    registry.registerPlugin(std::make_unique<test::FakeCloudSdk>(calls));
    registry.registerPlugin(std::make_unique<test::FakeWindowManager>(calls));
    QQmlEngine engine;
    QQuickWindow window;
    window.resize(1280, 800);

    // runApp is a coroutine; waitFor blocks until it yields the root item.
    QQuickItem* root = QCoro::waitFor(runApp(engine, window, registry));

    QVERIFY(root);
    QCOMPARE(calls.calls,
             (QStringList{"cloud.initializeApp kobalin-dev", "cloud.done", "window.ensureInitialized", "window.ready",
                          "window.setTitle Kobalin", "window.setFullScreen on", "window.setMinimumSize 1024x600"}));
    // The root must be parented to the window's content item and fill it.
    QCOMPARE(root->parentItem(), window.contentItem());
    QCOMPARE(root->size(), window.contentItem()->size());
    // An empty name matches any object, so this takes the root's first direct child item.
    auto* stack = root->findChild<QQuickItem*>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(stack);
    QVERIFY(root->findChild<QQuickItem*>("homeMenu"));
    // The registry passed in must be reachable from the engine.
    QCOMPARE(PluginRegistry::of(&engine), &registry);
    QCOMPARE(QFontInfo(QGuiApplication::font()).family(), QString("Prompt"));
}

// With an empty registry, start-up must still give a root item and log exactly these three lines
// in this order.
void StartupTest::startsWithoutCloudOrWindowPlugins() {
    PluginRegistry registry;
    QQmlEngine engine;
    QQuickWindow window;
    test::LogCapture log;
    QVERIFY(QCoro::waitFor(runApp(engine, window, registry)));
    // Without a path provider the attempts whose save failed can only be kept in memory.
    QCOMPARE(log.lines, (QStringList{"Cloud SDK initialisation failed: no cloud SDK plug-in is registered",
                                     "No window manager plug-in is registered",
                                     "Unsaved attempts: no data directory; saves are kept only while Kobalin runs"}));
}

// QTEST_MAIN, since a QQuickWindow and the font check need a GUI application.
QTEST_MAIN(StartupTest)
#include "StartupTest.moc"

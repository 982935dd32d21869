// The window plug-ins act on the host window: title, minimum size, full screen; the screen it is on.
#include "PathProviderPlugin.h"
#include "ScreenInfoPlugin.h"
#include "WindowManagerPlugin.h"

#include "platform/PluginRegistry.h"

#include <QCoroTask>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>
#include <QWindow>

using namespace kobalin;

class TestWindowManagerPlugin : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void initialisationCreatesThePlatformWindow() {
        QWindow window;
        PluginRegistry registry;
        registry.setHostWindow(&window);
        WindowManagerPlugin manager(registry);
        QVERIFY(!window.handle());
        QCoro::waitFor(manager.ensureInitialized());
        QVERIFY(window.handle());
    }

    void setsTitleAndMinimumSize() {
        QWindow window;
        window.resize(800, 500);
        PluginRegistry registry;
        registry.setHostWindow(&window);
        WindowManagerPlugin manager(registry);
        QCoro::waitFor(manager.ensureInitialized());

        manager.setTitle("Kobalin");
        manager.setMinimumSize(QSize(1024, 600));
        QCOMPARE(window.title(), QString("Kobalin"));
        QCOMPARE(window.minimumSize(), QSize(1024, 600));
        QCOMPARE(window.size(), QSize(1024, 600)); // grown to the minimum
    }

    void switchesFullScreenOnAndOff() {
        QWindow window;
        PluginRegistry registry;
        registry.setHostWindow(&window);
        WindowManagerPlugin manager(registry);

        manager.setFullScreen(true);
        QTRY_COMPARE(window.visibility(), QWindow::FullScreen);
        manager.setFullScreen(false);
        QTRY_COMPARE(window.visibility(), QWindow::Windowed);
    }

    void withoutHostWindowNothingHappens() {
        PluginRegistry registry;
        WindowManagerPlugin manager(registry);
        QCoro::waitFor(manager.ensureInitialized());
        manager.setTitle("Kobalin");
        manager.setFullScreen(true);
        manager.setMinimumSize(QSize(1024, 600));
        QCOMPARE(QGuiApplication::allWindows().size(), 0);
    }

    void screenInfoDescribesTheWindowsScreen() {
        QWindow window;
        PluginRegistry registry;
        ScreenInfoPlugin withoutWindow(registry);
        QVERIFY(QGuiApplication::primaryScreen());
        QCOMPARE(withoutWindow.availableGeometry(), QGuiApplication::primaryScreen()->availableGeometry());

        registry.setHostWindow(&window);
        ScreenInfoPlugin info(registry);
        QVERIFY(window.screen());
        QVERIFY(!info.availableGeometry().isEmpty());
        QCOMPARE(info.availableGeometry(), window.screen()->availableGeometry());
        QCOMPARE(info.devicePixelRatio(), window.screen()->devicePixelRatio());
    }

    void directoriesExist() {
        PathProviderPlugin paths;
        const QString cache = paths.cacheDirectory();
        QCOMPARE(cache, QStandardPaths::writableLocation(QStandardPaths::CacheLocation));
        QVERIFY(QDir(cache).exists());
        const QString data = paths.dataDirectory();
        QCOMPARE(data, QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
        QVERIFY(data != cache);
        QVERIFY(QDir(data).exists());
    }
};

QTEST_MAIN(TestWindowManagerPlugin)
#include "tst_windowmanagerplugin.moc"

// The real host window: set-up order, plug-ins, window settings applied by App, and the minimum size.
#include "AppDelegate.h"
#include "MainWindow.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

using namespace kobalin;

class HostWindowTest : public QObject {
    Q_OBJECT
private slots:
    // Qt's test mode sends the standard locations to test directories, so the window settings
    // written here stay apart from the user's own.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void setUpRunsInOrderAndKeepsTheFrame();
    void appConfiguresTheWindowAndRefusesSmallerSizes();
    void lastWindowClosedEndsTheApplication();
};

void HostWindowTest::setUpRunsInOrderAndKeepsTheFrame() {
    const QRect frame(40, 30, 1100, 700);
    MainWindow window(frame);
    window.awakeFromInterfaceDescription();
    // The frame is read before the content view controller is set and restored after it, and
    // plug-ins are registered only after that; the geometry check below depends on this order.
    QCOMPARE(window.steps(), (QStringList{"create view controller", "read frame", "set content view controller",
                                          "restore frame", "register plug-ins", "platform awake"}));
    QCOMPARE(window.geometry(), frame);
    QCOMPARE(window.viewController()->window(), &window);
    // The view controller's registry holds exactly 15 plug-ins once set-up has run.
    QCOMPARE(window.viewController()->registry().pluginNames().size(), 15);
}

void HostWindowTest::appConfiguresTheWindowAndRefusesSmallerSizes() {
    MainWindow window(QRect(0, 0, 1280, 800));
    window.awakeFromInterfaceDescription();
    // run() resolves to the root item of the loaded interface, or to null if loading fails.
    QQuickItem* root = QCoro::waitFor(window.viewController()->run());
    QVERIFY(root);
    QCOMPARE(window.title(), QString("Kobalin"));
    QCOMPARE(window.minimumSize(), QSize(1024, 600));
    // Going full screen completes asynchronously, so the check retries until it holds.
    QTRY_COMPARE(window.visibility(), QWindow::FullScreen);

    window.showNormal();
    // This size is below the 1024 x 600 minimum, so the window has to stay at or above the minimum
    // on both axes.
    window.resize(800, 500);
    QTRY_VERIFY(window.width() >= 1024 && window.height() >= 600);
    QVERIFY(root->findChild<QQuickItem*>("homeMenu"));
}

void HostWindowTest::lastWindowClosedEndsTheApplication() {
    // Constructing the delegate on the running application sets up the quit behaviour checked
    // below.
    AppDelegate delegate(*qGuiApp);
    QVERIFY(QGuiApplication::quitOnLastWindowClosed());
    QVERIFY(AppDelegate::applicationShouldTerminateAfterLastWindowClosed());
}

// The window tests need a full GUI application.
QTEST_MAIN(HostWindowTest)
#include "HostWindowTest.moc"

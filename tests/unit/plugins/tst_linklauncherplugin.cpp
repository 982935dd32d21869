// The link opener: which links can be launched, and that launching hands exactly those to the desktop.
#include "LinkLauncherPlugin.h"

#include <QCoroTask>
#include <QDesktopServices>
#include <QTest>

using namespace kobalin;

// Stands in for the desktop's browser: records the links handed to it.
class BrowserRecorder : public QObject {
    Q_OBJECT
public:
    // Links received in order. init clears them before each test function.
    QList<QUrl> opened;
public slots:
    void open(const QUrl& link) { opened.append(link); }
};

class TestLinkLauncherPlugin : public QObject {
    Q_OBJECT
private:
    BrowserRecorder m_browser;

private slots:
    // Routes every scheme used by the rows to the recorder, so no link reaches a real browser and
    // the test sees exactly what launch handed to QDesktopServices.
    void initTestCase() {
        for (const char* scheme : {"http", "https", "mailto", "file", "ftp", "kobalin"})
            QDesktopServices::setUrlHandler(scheme, &m_browser, "open");
    }
    // Removes the handlers so none outlives m_browser.
    void cleanupTestCase() {
        for (const char* scheme : {"http", "https", "mailto", "file", "ftp", "kobalin"})
            QDesktopServices::unsetUrlHandler(scheme);
    }
    void init() { m_browser.opened.clear(); }

    // Only http and https links with a host are launchable. The scheme is matched regardless of
    // case, and non-ASCII query text is allowed. Empty URLs and URLs invalid under StrictMode are
    // refused.
    void launchesOnlyAbsoluteWebLinks_data() {
        QTest::addColumn<QUrl>("link");
        QTest::addColumn<bool>("launchable");
        QTest::newRow("https page") << QUrl("https://example.org/course?id=1") << true;
        QTest::newRow("http on loopback with port") << QUrl("http://127.0.0.1:8787/site/term-of-use") << true;
        QTest::newRow("upper-case scheme") << QUrl("HTTPS://Example.org/") << true;
        QTest::newRow("Thai query text") << QUrl(QString::fromUtf8("https://example.org/?text=คำ")) << true;
        QTest::newRow("relative path") << QUrl("/site/term-of-use") << false;
        QTest::newRow("no host") << QUrl("https:///path") << false;
        QTest::newRow("mail link") << QUrl("mailto:someone@example.org") << false;
        QTest::newRow("local file") << QUrl("file:///etc/passwd") << false;
        QTest::newRow("ftp") << QUrl("ftp://example.org/file") << false;
        QTest::newRow("custom scheme") << QUrl("kobalin://open") << false;
        QTest::newRow("empty") << QUrl() << false;
        QTest::newRow("invalid") << QUrl("http://exa mple.org", QUrl::StrictMode) << false;
    }
    void launchesOnlyAbsoluteWebLinks() {
        QFETCH(QUrl, link);
        QFETCH(bool, launchable);
        LinkLauncherPlugin launcher;
        QCOMPARE(QCoro::waitFor(launcher.canLaunch(link)), launchable);
        QCOMPARE(QCoro::waitFor(launcher.launch(link)), launchable);
        // launch must forward the link exactly once when canLaunch is true, and nothing otherwise.
        QCOMPARE(m_browser.opened, launchable ? QList<QUrl>{link} : QList<QUrl>{});
    }
};

// QTEST_MAIN gives a GUI application, which QDesktopServices belongs to.
QTEST_MAIN(TestLinkLauncherPlugin)
#include "tst_linklauncherplugin.moc"

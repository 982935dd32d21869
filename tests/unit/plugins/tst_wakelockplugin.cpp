// The display wake lock over org.freedesktop.ScreenSaver on a private session bus (dbus-run-session), with a
// stand-in screen saver registered by the test; and the in-memory lock where no screen saver answers.
#include "WakeLockPlugin.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QTest>

#include <memory>

using namespace kobalin;

// Answers Inhibit / UnInhibit like a desktop screen saver and remembers what it was asked.
class FakeScreenSaver : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")
public:
    QStringList applications;
    QList<uint> issued;
    QList<uint> released;
    QList<uint> active() const {
        QList<uint> held = issued;
        for (uint cookie : released)
            held.removeOne(cookie);
        return held;
    }

public slots:
    uint Inhibit(const QString& application, const QString& reason) {
        Q_UNUSED(reason);
        applications.append(application);
        issued.append(nextCookie);
        return nextCookie++;
    }
    void UnInhibit(uint cookie) { released.append(cookie); }

private:
    uint nextCookie = 41;
};

class TestWakeLockPlugin : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<FakeScreenSaver> m_saver;
    QString m_connectionName;

    void startScreenSaver() {
        m_saver = std::make_unique<FakeScreenSaver>();
        m_connectionName = QStringLiteral("fake-screen-saver");
        QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, m_connectionName);
        QVERIFY(bus.isConnected());
        QVERIFY(bus.registerObject("/org/freedesktop/ScreenSaver", m_saver.get(), QDBusConnection::ExportAllSlots));
        QVERIFY(bus.registerService("org.freedesktop.ScreenSaver"));
    }
    void stopScreenSaver() {
        if (m_connectionName.isEmpty())
            return;
        QDBusConnection bus(m_connectionName);
        bus.unregisterService("org.freedesktop.ScreenSaver");
        bus.unregisterObject("/org/freedesktop/ScreenSaver");
        QDBusConnection::disconnectFromBus(m_connectionName);
        m_connectionName.clear();
        m_saver.reset();
    }

private slots:
    void initTestCase() { QVERIFY2(QDBusConnection::sessionBus().isConnected(), "run under dbus-run-session"); }
    void cleanup() { stopScreenSaver(); }

    void withoutScreenSaverTheLockIsTrackedInMemory_data() {
        QTest::addColumn<bool>("busConnected");
        QTest::newRow("bus without a screen saver") << true;
        QTest::newRow("no bus at all") << false;
    }
    void withoutScreenSaverTheLockIsTrackedInMemory() {
        QFETCH(bool, busConnected);
        WakeLockPlugin lock(busConnected ? QDBusConnection::sessionBus() : QDBusConnection("no-such-connection"));
        QVERIFY(!lock.enabled());
        lock.enable();
        QVERIFY(lock.enabled());
        QVERIFY(!lock.isInhibiting());
        lock.disable();
        QVERIFY(!lock.enabled());
    }

    void enableInhibitsAndDisableReleases() {
        startScreenSaver();
        WakeLockPlugin lock;
        lock.enable();
        lock.enable(); // a second enable takes no second inhibition
        QTRY_VERIFY(lock.isInhibiting());
        QCOMPARE(m_saver->applications, QStringList{"Kobalin"});
        QCOMPARE(m_saver->issued.size(), 1);

        lock.disable();
        QVERIFY(!lock.enabled());
        QTRY_COMPARE(m_saver->released, m_saver->issued);
        QVERIFY(!lock.isInhibiting());
    }

    void lockReleasedBeforeTheAnswerIsHandedBack() {
        startScreenSaver();
        WakeLockPlugin lock;
        lock.enable();
        lock.disable(); // before the screen saver's answer arrives
        QTRY_COMPARE(m_saver->issued.size(), 1);
        QTRY_COMPARE(m_saver->released, m_saver->issued);
        QVERIFY(!lock.isInhibiting());
        QVERIFY(!lock.enabled());
    }

    void destroyingTheLockReleasesIt() {
        startScreenSaver();
        {
            WakeLockPlugin lock;
            lock.enable();
            QTRY_VERIFY(lock.isInhibiting());
        }
        QTRY_COMPARE(m_saver->active(), QList<uint>{});
        QCOMPARE(m_saver->released.size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestWakeLockPlugin)
#include "tst_wakelockplugin.moc"

// A keyring that never answers (as one that is locked and cannot show its unlock prompt): the Secret Service name
// on a private session bus is held by this test, which takes every call and answers none. Saving, reading and
// removing the session token give up after the store's time limit, keep the token in memory for the run with one
// log line, and never put it in the preference file.
#include "PreferenceStorePlugin.h"
#include "PreferenceTestSupport.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QMutex>
#include <QMutexLocker>
#include <QTemporaryDir>
#include <QTest>

using namespace kobalin;
using kobalin::test::filesContaining;
using kobalin::test::LogCapture;
using kobalin::test::readKey;
using kobalin::test::removeKey;
using kobalin::test::writeKey;

namespace {

// Holds every call made to it and answers none.
class SilentSecretService : public QDBusVirtualObject {
public:
    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection&) override {
        QMutexLocker lock(&m_mutex);
        m_held.append(message);
        return true;
    }
    qsizetype heldCalls() const {
        QMutexLocker lock(&m_mutex);
        return m_held.size();
    }

private:
    mutable QMutex m_mutex;
    QList<QDBusMessage> m_held;
};

constexpr std::chrono::milliseconds limit{400};

} // namespace

class TestPreferenceStorePluginSilentKeyring : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    SilentSecretService m_keyring;
    QString path() const { return m_dir.filePath("config/Kobalin/preferences.ini"); }

private slots:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        QDBusConnection bus = QDBusConnection::sessionBus();
        QVERIFY2(bus.isConnected(), "run on a private session bus (dbus-run-session)");
        QVERIFY(bus.registerVirtualObject("/", &m_keyring, QDBusConnection::SubPath));
        QVERIFY2(bus.registerService("org.freedesktop.secrets"), "another keyring holds the Secret Service name");
    }

    void savingGivesUpAndKeepsTheTokenInMemory() {
        const QString token = QStringLiteral("session-held-in-memory-5e1");
        LogCapture log;
        PreferenceStorePlugin store(path(), QStringLiteral("KobalinSilentKeyringTest"), limit);

        writeKey(store, PreferenceStorePlugin::sessionKey(), token);

        QVERIFY2(m_keyring.heldCalls() > 0, "the keyring was never asked");
        QVERIFY(!store.usesKeyring());
        QCOMPARE(log.lines.size(), 1);
        QVERIFY2(log.lines.first().contains("no answer within 400 ms"), qPrintable(log.lines.first()));
        QVERIFY(log.lines.first().contains("kept in memory for this run only"));
        QVERIFY(!log.lines.first().contains(token));

        // The rest of the run uses the token in memory without asking the keyring again.
        const qsizetype asked = m_keyring.heldCalls();
        QCOMPARE(readKey(store, PreferenceStorePlugin::sessionKey()), std::optional<QString>(token));
        QCOMPARE(filesContaining(m_dir.path(), token), QStringList());
        removeKey(store, PreferenceStorePlugin::sessionKey());
        QCOMPARE(readKey(store, PreferenceStorePlugin::sessionKey()), std::nullopt);
        QCOMPARE(m_keyring.heldCalls(), asked);
        QCOMPARE(log.lines.size(), 1);
    }

    void readingGivesUpAsNoToken() {
        LogCapture log;
        PreferenceStorePlugin store(path(), QStringLiteral("KobalinSilentKeyringTest"), limit);
        QCOMPARE(readKey(store, PreferenceStorePlugin::sessionKey()), std::nullopt);
        QVERIFY(!store.usesKeyring());
        QCOMPARE(log.lines.size(), 1);
        QVERIFY(log.lines.first().contains("no answer within 400 ms"));
    }
};

QTEST_GUILESS_MAIN(TestPreferenceStorePluginSilentKeyring)
#include "tst_preferencestoreplugin_silentkeyring.moc"

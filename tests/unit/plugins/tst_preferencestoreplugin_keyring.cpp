// The session token through a real keyring (gnome-keyring on a private session bus, see scripts/with-test-keyring):
// it lands in the keyring, never in the preference file, survives into the next run and is removed again.
#include "PreferenceStorePlugin.h"
#include "PreferenceTestSupport.h"

#include <QCoroTask>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <qt6keychain/keychain.h>

using namespace kobalin;
using kobalin::test::filesContaining;
using kobalin::test::LogCapture;
using kobalin::test::readKey;
using kobalin::test::removeKey;
using kobalin::test::writeKey;

namespace {

// What the keyring itself holds for `service`, asked directly.
struct KeyringEntry {
    QKeychain::Error error = QKeychain::OtherError;
    QString text;
};
KeyringEntry keyringEntry(const QString& service) {
    QKeychain::ReadPasswordJob job(service);
    job.setAutoDelete(false);
    job.setKey(PreferenceStorePlugin::sessionKey());
    QSignalSpy finished(&job, &QKeychain::Job::finished);
    job.start();
    if (!finished.wait(20000))
        return {};
    return {job.error(), job.textData()};
}

} // namespace

class TestPreferenceStorePluginKeyring : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    int m_serviceNumber = 0;
    QString path() const { return m_dir.filePath("config/Kobalin/preferences.ini"); }
    QString newService() {
        return QStringLiteral("KobalinTest-%1-%2").arg(QFileInfo(m_dir.path()).fileName()).arg(++m_serviceNumber);
    }

private slots:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        QVERIFY2(!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"), "run under run-with-keyring.sh");
    }

    void cleanup() { QVERIFY(QDir(m_dir.filePath("config")).removeRecursively()); }

    void tokenGoesToTheKeyringNotTheFile_data() {
        QTest::addColumn<QString>("token");
        QTest::newRow("opaque token") << "session-7f3a9c1e0b";
        QTest::newRow("JWT-like token") << "eyJhbGciOiJIUzI1NiJ9.eyJzdWIiOiJ1LTEifQ.c2lnbmF0dXJl-_x";
        QTest::newRow("token with non-ASCII text") << QString::fromUtf8("โทเค็น-ลับ-42");
    }
    void tokenGoesToTheKeyringNotTheFile() {
        QFETCH(QString, token);
        const QString service = newService();
        LogCapture log;
        {
            PreferenceStorePlugin store(path(), service);
            writeKey(store, "userId", "u-1");
            writeKey(store, PreferenceStorePlugin::sessionKey(), token);
            QCOMPARE(readKey(store, PreferenceStorePlugin::sessionKey()), std::optional<QString>(token));
            QVERIFY(store.usesKeyring());
        }
        QCOMPARE(log.lines, QStringList());

        const KeyringEntry entry = keyringEntry(service);
        QCOMPARE(entry.error, QKeychain::NoError);
        QCOMPARE(entry.text, token);

        QVERIFY(QFile::exists(path()));
        QVERIFY(!QSettings(path(), QSettings::IniFormat).contains(PreferenceStorePlugin::sessionKey()));
        QCOMPARE(filesContaining(m_dir.path(), token), QStringList());
        QCOMPARE(filesContaining(qEnvironmentVariable("XDG_DATA_HOME"), token), QStringList());

        PreferenceStorePlugin nextRun(path(), service);
        QCOMPARE(readKey(nextRun, PreferenceStorePlugin::sessionKey()), std::optional<QString>(token));
        QCOMPARE(readKey(nextRun, "userId"), std::optional<QString>("u-1"));
        QCOMPARE(log.lines, QStringList());
    }

    void removedTokenLeavesTheKeyring() {
        const QString service = newService();
        LogCapture log;
        PreferenceStorePlugin store(path(), service);
        writeKey(store, PreferenceStorePlugin::sessionKey(), "session-to-remove");
        QCOMPARE(keyringEntry(service).error, QKeychain::NoError);

        removeKey(store, PreferenceStorePlugin::sessionKey());
        QCOMPARE(keyringEntry(service).error, QKeychain::EntryNotFound);
        QCOMPARE(readKey(store, PreferenceStorePlugin::sessionKey()), std::nullopt);
        removeKey(store, PreferenceStorePlugin::sessionKey()); // removing an absent token is not a failure
        QVERIFY(store.usesKeyring());
        QCOMPARE(log.lines, QStringList());
    }

    void absentTokenReadsAsNothing() {
        LogCapture log;
        PreferenceStorePlugin store(path(), newService());
        QCOMPARE(readKey(store, PreferenceStorePlugin::sessionKey()), std::nullopt);
        QVERIFY(store.usesKeyring());
        QCOMPARE(log.lines, QStringList());
    }
};

QTEST_GUILESS_MAIN(TestPreferenceStorePluginKeyring)
#include "tst_preferencestoreplugin_keyring.moc"

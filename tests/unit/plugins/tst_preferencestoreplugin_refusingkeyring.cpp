// A keyring that answers but cannot be written: gnome-keyring on a private session bus with no "login" collection
// and no prompt to make one (scripts/with-test-keyring --no-login). Before sign-in the token reads as absent from the
// keyring itself; saving it is refused at once, so the token is kept in memory for the run, and every later read
// (the catalogue, then the session check of the page it opens, ...) gives that same token, never an emptied one.
#include "PreferenceStorePlugin.h"
#include "PreferenceTestSupport.h"

#include <QTemporaryDir>
#include <QTest>

using namespace kobalin;
using kobalin::test::filesContaining;
using kobalin::test::LogCapture;
using kobalin::test::readKey;
using kobalin::test::removeKey;
using kobalin::test::writeKey;

namespace {
// Long enough that only a refusal, never a slow answer, moves the token to memory here.
constexpr std::chrono::milliseconds limit{15000};
} // namespace

class TestPreferenceStorePluginRefusingKeyring : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    QString path() const { return m_dir.filePath("config/Kobalin/preferences.ini"); }

private slots:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        QVERIFY2(!qEnvironmentVariableIsEmpty("XDG_DATA_HOME"), "run under scripts/with-test-keyring --no-login");
    }

    void refusedTokenIsReadBackFromMemoryEveryTime() {
        const QString token = QStringLiteral("session-refused-by-keyring-c41");
        const QString nextToken = QStringLiteral("session-after-signing-in-again-9d0");
        LogCapture log;
        PreferenceStorePlugin store(path(), QStringLiteral("KobalinRefusingKeyringTest"), limit);

        QCOMPARE(readKey(store, PreferenceStorePlugin::sessionKey()), std::nullopt);
        QVERIFY2(store.usesKeyring(), "the keyring answers reads: it is not given up before a write");
        QCOMPARE(log.lines, QStringList());

        writeKey(store, "userId", "u-1"); // the file exists, so the token could have gone into it
        writeKey(store, PreferenceStorePlugin::sessionKey(), token);
        QVERIFY(!store.usesKeyring());
        QCOMPARE(log.lines.size(), 1);
        QVERIFY2(log.lines.first().contains("kept in memory for this run only"), qPrintable(log.lines.first()));
        QVERIFY2(!log.lines.first().contains("no answer within"), "the keyring refused; it did not stay silent");
        QVERIFY(!log.lines.first().contains(token));

        for (int asked = 1; asked <= 3; ++asked)
            QVERIFY2(readKey(store, PreferenceStorePlugin::sessionKey()) == std::optional<QString>(token),
                     qPrintable(QStringLiteral("read %1").arg(asked)));
        writeKey(store, PreferenceStorePlugin::sessionKey(), nextToken);
        for (int asked = 1; asked <= 2; ++asked)
            QVERIFY2(readKey(store, PreferenceStorePlugin::sessionKey()) == std::optional<QString>(nextToken),
                     qPrintable(QStringLiteral("read %1 after the second sign-in").arg(asked)));

        for (const QString& folder : {m_dir.path(), qEnvironmentVariable("XDG_DATA_HOME")}) {
            QCOMPARE(filesContaining(folder, token), QStringList());
            QCOMPARE(filesContaining(folder, nextToken), QStringList());
        }
        removeKey(store, PreferenceStorePlugin::sessionKey());
        QCOMPARE(readKey(store, PreferenceStorePlugin::sessionKey()), std::nullopt);
        QCOMPARE(log.lines.size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestPreferenceStorePluginRefusingKeyring)
#include "tst_preferencestoreplugin_refusingkeyring.moc"

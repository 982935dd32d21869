// The preference store's file: absent keys, round trips of awkward texts, removal, persistence across runs,
// an unreadable file moved aside, a failed write logged, the file readable by its owner only. Runs with no session bus,
// so the session token takes the no-keyring path: kept in memory for the run, one log line, nothing written.
#include "FileMode.h"
#include "PreferenceStorePlugin.h"
#include "PreferenceTestSupport.h"

#include <QCoroTask>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace kobalin;
using kobalin::test::filesContaining;
using kobalin::test::LogCapture;
using kobalin::test::readKey;
using kobalin::test::removeKey;
using kobalin::test::writeKey;

namespace {

// Returns an empty array when the file cannot be opened.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestPreferenceStorePlugin : public QObject {
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    // The store's file lies under a config folder, which cleanup removes after each test function,
    // so every test starts with no file.
    QString path() const { return m_dir.filePath("config/Kobalin/preferences.ini"); }
    // Derived from the temporary directory's name, so the service name differs from one run to the
    // next.
    QString service() const { return QStringLiteral("KobalinTest-") + QFileInfo(m_dir.path()).fileName(); }

private slots:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        // The no-keyring path below depends on there being no session bus to reach a keyring through.
        QVERIFY(qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS").contains("nonexistent"));
    }

    // removeRecursively also returns true when the folder does not exist, so tests that create no
    // file still pass.
    void cleanup() { QVERIFY(QDir(m_dir.filePath("config")).removeRecursively()); }

    void absentKeyReadsAsNothing_data() {
        QTest::addColumn<QString>("key");
        for (const char* key : {"userId", "userName", "userImage", "testId", "testCache"})
            QTest::newRow(key) << QString(key);
    }
    // A missing key reads as nullopt and logs nothing, even when no file exists yet.
    void absentKeyReadsAsNothing() {
        QFETCH(QString, key);
        LogCapture log;
        PreferenceStorePlugin store(path(), service());
        QCOMPARE(readKey(store, key), std::nullopt);
        QCOMPARE(log.lines, QStringList());
    }

    // The values target INI handling: Qt variant syntax, newlines followed by a fake [General]
    // section and a userId line, commas that could be read as a list, and empty text.
    void writtenTextReadsBackInThisRunAndTheNext_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("identifier") << "userId"
                                    << "u-0001";
        QTest::newRow("Thai name") << "userName" << QString::fromUtf8("สมชาย ใจดี");
        QTest::newRow("picture link") << "userImage"
                                      << "https://example.org/a b/p.png?x=1&y=2";
        QTest::newRow("resume record JSON")
            << "testCache"
            << "{\"testId\":\"t1\",\"answers\":[1,2,3],\"note\":\"a, b; \\\"c\\\" = d\"}";
        QTest::newRow("text that looks like a Qt variant") << "testId"
                                                           << "@Variant(\\0\\0\\0\\x7f)";
        QTest::newRow("empty text") << "testId"
                                    << "";
        QTest::newRow("several lines") << "testCache"
                                       << "line 1\nline 2\r\n[General]\nuserId=intruder";
        QTest::newRow("list-like text") << "testId"
                                        << "a,b,c";
    }
    // The first store is scoped, so it is destroyed before the next run opens the file. The last
    // check shows that the "several lines" value created no userId: userId reads back only when
    // the row wrote it.
    void writtenTextReadsBackInThisRunAndTheNext() {
        QFETCH(QString, key);
        QFETCH(QString, value);
        {
            PreferenceStorePlugin store(path(), service());
            writeKey(store, key, value);
            QCOMPARE(readKey(store, key), std::optional<QString>(value));
        }
        QVERIFY(QFile::exists(path()));
        PreferenceStorePlugin nextRun(path(), service());
        QCOMPARE(readKey(nextRun, key), std::optional<QString>(value));
        QCOMPARE(readKey(nextRun, "userId"), key == "userId" ? std::optional<QString>(value) : std::nullopt);
    }

    // The last write wins both in memory and in the file.
    void laterWriteReplacesEarlierOne() {
        PreferenceStorePlugin store(path(), service());
        writeKey(store, "testId", "first");
        writeKey(store, "testId", "second");
        QCOMPARE(readKey(store, "testId"), std::optional<QString>("second"));
        PreferenceStorePlugin nextRun(path(), service());
        QCOMPARE(readKey(nextRun, "testId"), std::optional<QString>("second"));
    }

    // Removing a key that was never written does nothing, and the other key survives into the next
    // run.
    void removeDeletesOnlyThatKey() {
        {
            PreferenceStorePlugin store(path(), service());
            writeKey(store, "userId", "u-1");
            writeKey(store, "testId", "t-1");
            removeKey(store, "userId");
            removeKey(store, "userName"); // never written: nothing happens
            QCOMPARE(readKey(store, "userId"), std::nullopt);
        }
        PreferenceStorePlugin nextRun(path(), service());
        QCOMPARE(readKey(nextRun, "userId"), std::nullopt);
        QCOMPARE(readKey(nextRun, "testId"), std::optional<QString>("t-1"));
    }

    void unreadableFileIsMovedAsideAndAFreshStoreUsed_data() {
        QTest::addColumn<bool>("directory"); // a directory where the file should be
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("unterminated section") << false << QByteArray("[General\nuserId=old-user\n");
        QTest::newRow("directory in the file's place") << true << QByteArray();
    }
    // Junk text or a directory is placed where the file should be. Opening the store logs one line
    // naming the path and the ".unreadable-" suffix. Exactly one entry then holds the original
    // content unchanged, and the new store starts empty. Its write logs nothing more, and the next
    // run reads the new value.
    void unreadableFileIsMovedAsideAndAFreshStoreUsed() {
        QFETCH(bool, directory);
        QFETCH(QByteArray, content);
        QVERIFY(QDir().mkpath(QFileInfo(path()).absolutePath()));
        if (directory) {
            QVERIFY(QDir().mkpath(path()));
        } else {
            QFile file(path());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }

        LogCapture log;
        PreferenceStorePlugin store(path(), service());

        QCOMPARE(log.lines.size(), 1);
        QVERIFY2(log.lines[0].contains(path()) && log.lines[0].contains(".unreadable-"), qPrintable(log.lines[0]));
        const QStringList aside =
            QDir(QFileInfo(path()).absolutePath()).entryList({"preferences.ini.unreadable-*"}, QDir::AllEntries);
        QCOMPARE(aside.size(), 1);
        const QString asidePath = QFileInfo(path()).absolutePath() + '/' + aside[0];
        if (directory)
            QVERIFY(QFileInfo(asidePath).isDir());
        else
            QCOMPARE(fileBytes(asidePath), content);

        QCOMPARE(readKey(store, "userId"), std::nullopt);
        writeKey(store, "userId", "new-user");
        QCOMPARE(log.lines.size(), 1);
        PreferenceStorePlugin nextRun(path(), service());
        QCOMPARE(readKey(nextRun, "userId"), std::optional<QString>("new-user"));
        QCOMPARE(log.lines.size(), 1);
    }

    void failedWriteIsLogged() {
        // The store's folder cannot be created: a plain file stands where it should be.
        QVERIFY(QDir().mkpath(m_dir.filePath("config")));
        QFile blocker(m_dir.filePath("config/Kobalin"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();

        // The failure is reported on the write: one line starting with the path, and no file is
        // created.
        LogCapture log;
        PreferenceStorePlugin store(path(), service());
        writeKey(store, "testId", "t-9");
        QCOMPARE(log.lines.size(), 1);
        QVERIFY2(log.lines[0].startsWith("Preferences could not be saved to " + path()), qPrintable(log.lines[0]));
        QVERIFY(!QFile::exists(path()));
    }

    void fileIsReadableByItsOwnerOnly() {
        const mode_t umaskBefore = ::umask(0); // the file's mode must not depend on the umask
        {
            PreferenceStorePlugin store(path(), service());
            writeKey(store, "userId", "u-1");
            writeKey(store, "userName", "someone");
        }
        ::umask(umaskBefore);
        // With umask 0, owner-only access must come from the store itself, not from the umask.
        QCOMPARE(test::modeOf(path()), test::ownerOnly);

        // A file an earlier version left readable by others is narrowed when the store opens it, and stays so.
        QVERIFY(QFile::setPermissions(path(), test::ownerOnly | QFileDevice::ReadGroup | QFileDevice::ReadOther));
        // Opening the file alone narrows its mode, and a later write keeps it narrowed while
        // earlier values stay readable.
        PreferenceStorePlugin nextRun(path(), service());
        QCOMPARE(test::modeOf(path()), test::ownerOnly);
        QCOMPARE(readKey(nextRun, "userId"), std::optional<QString>("u-1"));
        writeKey(nextRun, "testId", "t-1");
        QCOMPARE(test::modeOf(path()), test::ownerOnly);
    }

    // For the whole run, including the replace and the remove, only one log line is written, and
    // it says the token is kept in memory. Neither any file nor any log line contains the token.
    // In the next run userId persists but the token is gone.
    void sessionTokenWithoutKeyringStaysInMemoryForTheRun() {
        const QString token = QStringLiteral("session-token-7f3a9c");
        LogCapture log;
        {
            PreferenceStorePlugin store(path(), service());
            writeKey(store, "userId", "u-1"); // the file exists, so the token could have gone into it
            writeKey(store, PreferenceStorePlugin::sessionKey(), token);
            // Every screen reads it again (the catalogue, then the session check): a read never empties it.
            for (int asked = 1; asked <= 3; ++asked)
                QVERIFY2(readKey(store, PreferenceStorePlugin::sessionKey()) == std::optional<QString>(token),
                         qPrintable(QStringLiteral("read %1").arg(asked)));
            QVERIFY(!store.usesKeyring());
            writeKey(store, PreferenceStorePlugin::sessionKey(), token + "-2");
            QCOMPARE(readKey(store, PreferenceStorePlugin::sessionKey()), std::optional<QString>(token + "-2"));

            QCOMPARE(log.lines.size(), 1);
            QVERIFY2(log.lines[0].contains("in memory"), qPrintable(log.lines[0]));
            // filesContaining also scans hidden and system files under the temporary directory, so
            // a token written to any file there would show.
            QCOMPARE(filesContaining(m_dir.path(), token), QStringList());

            removeKey(store, PreferenceStorePlugin::sessionKey());
            QCOMPARE(readKey(store, PreferenceStorePlugin::sessionKey()), std::nullopt);
            QCOMPARE(log.lines.size(), 1);
        }
        for (const QString& line : log.lines)
            QVERIFY(!line.contains(token));

        PreferenceStorePlugin nextRun(path(), service());
        QCOMPARE(readKey(nextRun, "userId"), std::optional<QString>("u-1"));
        QCOMPARE(readKey(nextRun, PreferenceStorePlugin::sessionKey()), std::nullopt);
    }

    // Even when the first access is a read, the store logs its one line and reports that no
    // keyring is used.
    void sessionTokenReadFirstWithoutKeyringIsAbsent() {
        LogCapture log;
        PreferenceStorePlugin store(path(), service());
        QCOMPARE(readKey(store, PreferenceStorePlugin::sessionKey()), std::nullopt);
        QCOMPARE(log.lines.size(), 1);
        QVERIFY(!store.usesKeyring());
    }
};

QTEST_GUILESS_MAIN(TestPreferenceStorePlugin)
#include "tst_preferencestoreplugin.moc"

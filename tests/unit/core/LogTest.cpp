// The diagnostic log: text from outside (a reply, a relay message, a file name) never breaks a line or reaches the
// terminal as an escape sequence; whatever a line holds, one call writes exactly one line.
#include "core/Log.h"

#include <QFile>
#include <QTemporaryFile>
#include <QTest>

#include <cstdio>
#include <unistd.h>

using namespace kobalin;
using namespace Qt::StringLiterals;

class LogTest : public QObject {
    Q_OBJECT
private slots:
    void controlCharactersAreEscaped_data();
    void controlCharactersAreEscaped();
    void standardOutputGetsOneLinePerCall();
};

void LogTest::controlCharactersAreEscaped_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("line");
    QTest::newRow("plain text is unchanged")
        << u"error status 500: ไม่พบ \"x\" \\n"_s << u"error status 500: ไม่พบ \"x\" \\n"_s;
    QTest::newRow("a forged second line")
        << u"Pairing message rejected: x\nerror forged line"_s << u"Pairing message rejected: x\\nerror forged line"_s;
    QTest::newRow("carriage return and tab") << u"a\r\nb\tc"_s << u"a\\r\\nb\\tc"_s;
    QTest::newRow("terminal escape sequence") << u"\x1b[2J\x1b]0;title\x07"_s << u"\\u001b[2J\\u001b]0;title\\u0007"_s;
    QTest::newRow("NUL, DEL and C1 controls")
        << QString(u"a\0b\x7f\u0085\u009b"_s) << u"a\\u0000b\\u007f\\u0085\\u009b"_s;
    QTest::newRow("Unicode line and paragraph separators") << u"a\u2028b\u2029c"_s << u"a\\u2028b\\u2029c"_s;
}

void LogTest::controlCharactersAreEscaped() {
    QFETCH(QString, text);
    QFETCH(QString, line);
    QStringList lines;
    setLogSink([&lines](const QString& written) { lines << written; });
    logLine(text);
    setLogSink({});
    QCOMPARE(lines, QStringList{line});
}

void LogTest::standardOutputGetsOneLinePerCall() {
    QTemporaryFile capture;
    QVERIFY(capture.open());
    std::fflush(stdout);
    const int saved = ::dup(STDOUT_FILENO);
    QVERIFY(saved >= 0);
    QVERIFY(::dup2(capture.handle(), STDOUT_FILENO) >= 0);
    logLine(u"first\nsecond\r\x1b[31mred"_s);
    logLine(u"next"_s);
    std::fflush(stdout);
    ::dup2(saved, STDOUT_FILENO);
    ::close(saved);

    QFile written(capture.fileName());
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), QByteArray("first\\nsecond\\r\\u001b[31mred\nnext\n"));
}

QTEST_GUILESS_MAIN(LogTest)
#include "LogTest.moc"

// The figures the start-up switch prints, read from the kernel's record of this process.
#include "FirstFrameProbe.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTest>
#include <QThread>

#include <cstdio>
#include <unistd.h>

using namespace kobalin;

namespace {

constexpr char childVariable[] = "FIRST_FRAME_PROBE_CHILD_SLEEP_MS";

// The child: lives for the given time, then prints both figures.
int runChild() {
    QThread::msleep(qEnvironmentVariableIntValue(childVariable));
    std::printf("%f %f\n", millisecondsSinceProcessStart(), residentMebibytes());
    return 0;
}

} // namespace

class FirstFrameProbeTest : public QObject {
    Q_OBJECT
private slots:
    void timeSinceProcessStartCoversTheWholeProcess();
};

// The figure counts from the kernel's start of the process, not from main or from a library: it is at least the
// time the child slept, and at most the time the parent watched the child live plus one clock tick (the kernel
// records the start in whole ticks, rounded down).
void FirstFrameProbeTest::timeSinceProcessStartCoversTheWholeProcess() {
    constexpr int sleepMs = 600;
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(childVariable), QString::number(sleepMs));
    child.setProcessEnvironment(environment);
    QElapsedTimer watched;
    watched.start();
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForFinished(60000));
    const double watchedMs = double(watched.nsecsElapsed()) / 1e6;
    QCOMPARE(child.exitCode(), 0);

    const QList<QByteArray> figures = child.readAllStandardOutput().trimmed().split(' ');
    QCOMPARE(figures.size(), 2);
    const double sinceStartMs = figures[0].toDouble();
    const double tickMs = 1000.0 / double(sysconf(_SC_CLK_TCK));
    QVERIFY2(sinceStartMs >= sleepMs, figures[0]);
    QVERIFY2(sinceStartMs <= watchedMs + tickMs,
             qPrintable(QStringLiteral("%1 ms reported, %2 ms watched").arg(sinceStartMs).arg(watchedMs)));
    QVERIFY2(figures[1].toDouble() > 1.0, figures[1]); // a Qt program's resident memory, in MiB
}

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsSet(childVariable))
        return runChild();
    QCoreApplication application(argc, argv);
    FirstFrameProbeTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "FirstFrameProbeTest.moc"

#include "FirstFrameProbe.h"

#include <QByteArrayList>
#include <QCoreApplication>
#include <QFile>
#include <QQuickWindow>

#include <cstdio>
#include <ctime>
#include <sys/resource.h>
#include <unistd.h>

namespace kobalin {

namespace {

QByteArray readProcFile(const char* path) {
    QFile file(QString::fromLatin1(path));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Field 22 of /proc/self/stat, counted after the command name, which may itself hold spaces and parentheses.
double processStartSeconds() {
    const QByteArray stat = readProcFile("/proc/self/stat");
    const qsizetype nameEnd = stat.lastIndexOf(')');
    if (nameEnd < 0)
        return -1;
    const QByteArrayList fields = stat.mid(nameEnd + 2).split(' ');
    constexpr int startTimeIndex = 22 - 3; // the fields after the name start at field 3
    bool ok = false;
    const qulonglong ticks = fields.value(startTimeIndex).toULongLong(&ok);
    const long ticksPerSecond = sysconf(_SC_CLK_TCK);
    if (!ok || ticksPerSecond <= 0)
        return -1;
    return double(ticks) / double(ticksPerSecond);
}

} // namespace

bool exitAfterFirstFrameRequested() {
    return qEnvironmentVariableIntValue(exitAfterFirstFrameVariable) != 0;
}

double millisecondsSinceProcessStart() {
    const double started = processStartSeconds();
    timespec now{};
    if (started < 0 || clock_gettime(CLOCK_BOOTTIME, &now) != 0) // the clock the kernel counts process start in
        return -1;
    return (double(now.tv_sec) + double(now.tv_nsec) / 1e9 - started) * 1000.0;
}

double cpuMilliseconds() {
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0)
        return -1;
    const auto ms = [](const timeval& t) { return double(t.tv_sec) * 1000.0 + double(t.tv_usec) / 1000.0; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

double residentMebibytes() {
    for (const QByteArray& line : readProcFile("/proc/self/status").split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

void exitAfterNextFrame(QQuickWindow& window) {
    // Measured on the render thread right after the swap: a queued call would wait for the next frame.
    QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window,
        [] {
            std::printf("first frame: %.1f ms since process start, %.1f ms CPU, %.1f MiB resident\n",
                        millisecondsSinceProcessStart(), cpuMilliseconds(), residentMebibytes());
            std::fflush(stdout);
            QMetaObject::invokeMethod(QCoreApplication::instance(), [] { QCoreApplication::exit(0); });
        },
        static_cast<Qt::ConnectionType>(Qt::DirectConnection | Qt::SingleShotConnection));
}

} // namespace kobalin

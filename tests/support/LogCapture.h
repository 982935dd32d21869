// Collects the log lines written while it exists.
#pragma once

#include "core/Log.h"

#include <QStringList>

namespace kobalin::test {

class LogCapture {
public:
    LogCapture() {
        setLogSink([this](const QString& line) { lines << line; });
    }
    ~LogCapture() { setLogSink({}); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    QStringList lines;
};

} // namespace kobalin::test

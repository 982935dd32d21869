// Helpers shared by the preference-store tests: a log recorder and a search of a directory for a text.
#pragma once

#include "core/Log.h"

#include <QDirIterator>
#include <QFile>
#include <QStringList>

namespace kobalin::test {

// Collects the log lines written while it lives.
class LogRecorder {
public:
    LogRecorder() {
        setLogSink([this](const QString& line) { lines.append(line); });
    }
    ~LogRecorder() { setLogSink({}); }
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    QStringList lines;
};

// Every file under `directory` whose bytes contain `text` (UTF-8).
inline QStringList filesContaining(const QString& directory, const QString& text) {
    QStringList found;
    const QByteArray needle = text.toUtf8();
    QDirIterator it(directory, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly) && file.readAll().contains(needle))
            found.append(file.fileName());
    }
    return found;
}

} // namespace kobalin::test

// Helpers shared by the preference-store tests: waiting for the store's operations and searching a directory
// for a text.
#pragma once

#include "LogCapture.h"
#include "platform/PreferenceStore.h"

#include <QDirIterator>
#include <QFile>
#include <QStringList>

namespace kobalin::test {

inline std::optional<QString> readKey(PreferenceStore& store, const QString& key) {
    return QCoro::waitFor(store.read(key));
}
inline void writeKey(PreferenceStore& store, const QString& key, const QString& value) {
    QCoro::waitFor(store.write(key, value));
}
inline void removeKey(PreferenceStore& store, const QString& key) {
    QCoro::waitFor(store.remove(key));
}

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

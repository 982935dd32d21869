/*
 * Wraps an INI QSettings file at a fixed path. Construction creates its folder, moves a file that
 * cannot be read aside so the run starts with empty preferences, and narrows the file to
 * owner-only. Every setValue or remove syncs at once and logs a failed write, so callers never
 * sync themselves.
 */
#include "core/PreferencesFile.h"

#include "core/Log.h"
#include "core/OwnerOnlyFile.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <utility>

namespace kobalin {

namespace {

// Names the QSettings status for log lines; the fallback covers any value outside the listed
// cases.
QString statusText(QSettings::Status status) {
    switch (status) {
    case QSettings::NoError:
        return QStringLiteral("no error");
    case QSettings::AccessError:
        return QStringLiteral("access error");
    case QSettings::FormatError:
        return QStringLiteral("format error");
    }
    return QStringLiteral("unknown error");
}

} // namespace

PreferencesFile::PreferencesFile(QString path) : m_path(std::move(path)) {
    // The folder must exist before the file can be created or written.
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    m_settings = std::make_unique<QSettings>(m_path, QSettings::IniFormat);
    if (m_settings->status() != QSettings::NoError) {
        const QString reason = statusText(m_settings->status());
        // Dropped before the rename; after a successful rename, the new QSettings finds no file at
        // m_path and starts empty.
        m_settings.reset();
        moveUnreadableFileAside(reason);
        m_settings = std::make_unique<QSettings>(m_path, QSettings::IniFormat);
    }
    keepPrivate();
}

PreferencesFile::~PreferencesFile() = default;

void PreferencesFile::moveUnreadableFileAside(const QString& reason) {
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = m_path + QStringLiteral(".unreadable-") + stamp;
    // A name already taken gets -2, then -3 and so on appended after the stamp.
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = m_path + QStringLiteral(".unreadable-") + stamp + QLatin1Char('-') + QString::number(n);

    if (QDir().rename(m_path, aside))
        logLine(QStringLiteral("Preferences file %1 could not be read (%2); moved it to %3 and started with empty "
                               "preferences")
                    .arg(m_path, reason, aside));
    else
        logLine(QStringLiteral("Preferences file %1 could not be read (%2) nor moved aside; starting with empty "
                               "preferences")
                    .arg(m_path, reason));
}

// QSettings replaces the file with a new one of the same mode, so a file that is private before the first write
// stays private. One that cannot be created now (its folder is missing) is reported by the write that fails.
void PreferencesFile::keepPrivate() {
    // Taken before restrict(), which creates a missing file; only an existing file that cannot be
    // narrowed is logged here, and a missing file that cannot be created shows up when a write
    // fails.
    const bool existed = QFileInfo::exists(m_path);
    const QString failure = owneronly::restrict(m_path);
    if (existed && !failure.isEmpty())
        logLine(QStringLiteral("Preferences file %1 could not be made private: %2").arg(m_path, failure));
}

void PreferencesFile::syncAndCheck() {
    // sync() writes at once and updates the status checked below; without it, a failed write would
    // go unreported.
    m_settings->sync();
    if (m_settings->status() != QSettings::NoError)
        logLine(
            QStringLiteral("Preferences could not be saved to %1 (%2)").arg(m_path, statusText(m_settings->status())));
}

std::optional<QString> PreferencesFile::value(const QString& key) const {
    // contains() tells an absent key from a stored empty text, which toString() alone would not.
    if (!m_settings->contains(key))
        return std::nullopt;
    return m_settings->value(key).toString();
}

void PreferencesFile::setValue(const QString& key, const QString& value) {
    m_settings->setValue(key, value);
    syncAndCheck();
}

void PreferencesFile::remove(const QString& key) {
    m_settings->remove(key);
    syncAndCheck();
}

} // namespace kobalin

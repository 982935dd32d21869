// The preference store's file: texts by key in an INI file written by QSettings. Every write replaces the file
// atomically, is synced at once and its status checked; a failed write is logged and the run goes on. The file is
// readable and writable by its owner only (created so, and narrowed when found wider).
//
// A file that cannot be read or parsed when it is opened is renamed to "<file>.unreadable-<yyyyMMdd-HHmmss>" and an
// empty store is used, with one log line.
#pragma once

#include <QString>

#include <memory>
#include <optional>

class QSettings;

namespace kobalin {

class PreferencesFile {
public:
    explicit PreferencesFile(QString path);
    ~PreferencesFile();
    PreferencesFile(const PreferencesFile&) = delete;
    PreferencesFile& operator=(const PreferencesFile&) = delete;

    const QString& path() const { return m_path; }

    // The text under `key`; nothing when the key is absent.
    std::optional<QString> value(const QString& key) const;
    void setValue(const QString& key, const QString& value);
    void remove(const QString& key);

private:
    void moveUnreadableFileAside(const QString& reason);
    void keepPrivate();
    void syncAndCheck();

    QString m_path;
    std::unique_ptr<QSettings> m_settings;
};

} // namespace kobalin

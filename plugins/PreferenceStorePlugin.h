// The persistent key-value store of texts.
//
// Where the preferences live: ~/.config/Kobalin/preferences.ini (QStandardPaths::GenericConfigLocation +
// "/Kobalin/preferences.ini"), an INI file written by QSettings. Every write replaces the file atomically, is
// synced at once and its status checked; a failed write is logged and the run goes on.
//
// "userSession" never goes to that file: it is kept in the system keyring (QtKeychain, service "Kobalin", key
// "userSession"). When no keyring answers, or it has not answered within a few seconds (a locked keyring whose
// prompt nobody can see), the token is kept in memory for this run only, with one log line saying so; it is never
// written anywhere in the clear and never logged.
//
// A file that cannot be read or parsed at start is renamed to "<file>.unreadable-<yyyyMMdd-HHmmss>" and an
// empty store is used, with one log line.
#pragma once

#include "platform/Plugin.h"
#include "platform/PreferenceStore.h"

#include <chrono>
#include <memory>

class QSettings;

namespace kobalin {

class PreferenceStorePlugin final : public Plugin, public PreferenceStore {
public:
    static QString defaultFilePath();
    static QString defaultKeyringService();
    static QString sessionKey(); // "userSession", the one key kept in the keyring
    // How long one keyring operation may take before the token moves to memory: 3 seconds.
    static std::chrono::milliseconds defaultKeyringLimit();

    explicit PreferenceStorePlugin(QString filePath = defaultFilePath(),
                                   QString keyringService = defaultKeyringService(),
                                   std::chrono::milliseconds keyringLimit = defaultKeyringLimit());
    ~PreferenceStorePlugin() override;

    QCoro::Task<std::optional<QString>> read(QString key) override;
    QCoro::Task<> write(QString key, QString value) override;
    QCoro::Task<> remove(QString key) override;

    const QString& filePath() const { return m_filePath; }
    // False once the keyring failed to answer; the token then lives in memory until the run ends.
    bool usesKeyring() const { return !m_keyringMissing; }

private:
    void openFile();
    void moveUnreadableFileAside(const QString& reason);
    void syncAndCheck();

    QCoro::Task<std::optional<QString>> readSession();
    QCoro::Task<> writeSession(QString token);
    QCoro::Task<> removeSession();
    void switchToMemory(const QString& keyringError);
    QString unansweredText() const;

    QString m_filePath;
    QString m_keyringService;
    std::chrono::milliseconds m_keyringLimit;
    std::unique_ptr<QSettings> m_settings;
    bool m_keyringMissing = false;
    std::optional<QString> m_sessionInMemory; // only while the keyring is missing
};

} // namespace kobalin

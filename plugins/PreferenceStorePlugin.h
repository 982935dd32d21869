// The persistent key-value store of texts.
//
// Where the preferences live: ~/.config/Kobalin/preferences.ini (QStandardPaths::GenericConfigLocation +
// "/Kobalin/preferences.ini"), read and written by PreferencesFile: an INI file readable by its owner only, every
// write atomic, synced at once and checked; a failed write is logged and the run goes on; a file that cannot be read
// at start is moved aside.
//
// "userSession" never goes to that file: it is kept in the system keyring (QtKeychain, service "Kobalin", key
// "userSession"). When no keyring answers, or it has not answered within a few seconds (a locked keyring whose
// prompt nobody can see), the token is kept in memory for this run only, with one log line saying so; it is never
// written anywhere in the clear and never logged.
#pragma once

#include "core/PreferencesFile.h"
#include "platform/Plugin.h"
#include "platform/PreferenceStore.h"

#include <chrono>
#include <memory>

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

    const QString& filePath() const { return m_file.path(); }
    // False once the keyring failed to answer; the token then lives in memory until the run ends.
    bool usesKeyring() const { return !m_keyringMissing; }

private:
    QCoro::Task<std::optional<QString>> readSession();
    QCoro::Task<> writeSession(QString token);
    QCoro::Task<> removeSession();
    void switchToMemory(const QString& keyringError);
    QString unansweredText() const;

    PreferencesFile m_file;
    QString m_keyringService;
    std::chrono::milliseconds m_keyringLimit;
    bool m_keyringMissing = false;
    std::optional<QString> m_sessionInMemory; // only while the keyring is missing
};

} // namespace kobalin

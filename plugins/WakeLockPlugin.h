// Keeps the display awake while a video plays: asks the desktop's screen saver
// (org.freedesktop.ScreenSaver Inhibit / UnInhibit on the session bus) when that service is there; otherwise
// the lock is only tracked in memory. The calls are asynchronous; a lock released before the screen saver
// answered is handed back as soon as its cookie arrives.
#pragma once

#include "platform/Plugin.h"
#include "platform/WakeLock.h"

#include <QDBusConnection>
#include <QObject>

#include <optional>

namespace kobalin {

class WakeLockPlugin final : public Plugin, public WakeLock {
public:
    explicit WakeLockPlugin(QDBusConnection bus = QDBusConnection::sessionBus());
    ~WakeLockPlugin() override;

    void enable() override;
    void disable() override;
    bool enabled() const override { return m_enabled; }

    // True while the screen saver holds an inhibition for us.
    bool isInhibiting() const { return m_cookie.has_value(); }

private:
    bool screenSaverPresent() const;
    void inhibit();
    void release(uint cookie);

    QDBusConnection m_bus;
    QObject m_context; // owns the reply watchers; destroyed with the plug-in
    bool m_enabled = false;
    std::optional<uint> m_cookie;
};

} // namespace kobalin

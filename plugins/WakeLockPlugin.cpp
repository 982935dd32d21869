/*
 * Tracks the wanted state in m_enabled and the screen saver's cookie in m_cookie. enable() sends
 * an asynchronous Inhibit, and the reply either stores the cookie or hands it straight back.
 * disable() and the destructor send UnInhibit for any cookie held.
 */
#include "WakeLockPlugin.h"

#include "core/Log.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace kobalin {

namespace {
const QString service = QStringLiteral("org.freedesktop.ScreenSaver");
const QString path = QStringLiteral("/org/freedesktop/ScreenSaver");
const QString screenSaverInterface = QStringLiteral("org.freedesktop.ScreenSaver");
} // namespace

WakeLockPlugin::WakeLockPlugin(QDBusConnection bus) : Plugin(QStringLiteral("WakeLockPlugin")), m_bus(std::move(bus)) {}

WakeLockPlugin::~WakeLockPlugin() {
    if (m_cookie)
        release(*m_cookie);
}

// isServiceRegistered is a blocking bus call, and value() waits for its answer.
bool WakeLockPlugin::screenSaverPresent() const {
    return m_bus.isConnected() && m_bus.interface() && m_bus.interface()->isServiceRegistered(service).value();
}

void WakeLockPlugin::enable() {
    if (m_enabled)
        return;
    m_enabled = true;
    // When the service is absent, only m_enabled changes. A later disable then has no cookie to
    // return.
    if (!m_cookie && screenSaverPresent())
        inhibit();
}

void WakeLockPlugin::disable() {
    if (!m_enabled)
        return;
    m_enabled = false;
    if (m_cookie) {
        release(*m_cookie);
        m_cookie.reset();
    }
}

void WakeLockPlugin::inhibit() {
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, screenSaverInterface, QStringLiteral("Inhibit"));
    call << QStringLiteral("Kobalin") << QStringLiteral("Playing a video");
    // The watcher and the reply handler both hang off m_context, so a reply arriving after the
    // plug-in is gone runs no handler.
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), &m_context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, &m_context, [this](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        const QDBusPendingReply<uint> reply = *w;
        if (reply.isError()) {
            logLine(QStringLiteral("The screen saver did not take the wake lock: ") + reply.error().message());
            return;
        }
        // Consider enable, disable, enable before any reply: two Inhibits are pending. The first
        // reply finds the lock wanted and no cookie held, so it keeps its cookie. The second finds
        // a cookie already held, so it releases its own.
        if (m_enabled && !m_cookie)
            m_cookie = reply.value();
        else
            release(reply.value()); // released (or taken again) meanwhile
    });
}

// Sent without waiting for or checking a reply.
void WakeLockPlugin::release(uint cookie) {
    QDBusMessage call =
        QDBusMessage::createMethodCall(service, path, screenSaverInterface, QStringLiteral("UnInhibit"));
    call << cookie;
    m_bus.send(call);
}

} // namespace kobalin

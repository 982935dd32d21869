/*
 * Reports the available geometry and pixel ratio of the host window's screen, asking the registry
 * again on each call.
 */
#include "ScreenInfoPlugin.h"

#include "platform/PluginRegistry.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

namespace kobalin {

namespace {

// Falls back to the primary screen when there is no window yet or the window has no screen. The
// result can still be null when the system has no screen.
QScreen* screenOf(const QWindow* window) {
    if (window && window->screen())
        return window->screen();
    return QGuiApplication::primaryScreen();
}

} // namespace

ScreenInfoPlugin::ScreenInfoPlugin(const PluginRegistry& registry)
    : Plugin(QStringLiteral("ScreenInfoPlugin")), m_registry(registry) {}

QRect ScreenInfoPlugin::availableGeometry() const {
    const QScreen* screen = screenOf(m_registry.hostWindow());
    return screen ? screen->availableGeometry() : QRect();
}

qreal ScreenInfoPlugin::devicePixelRatio() const {
    const QScreen* screen = screenOf(m_registry.hostWindow());
    return screen ? screen->devicePixelRatio() : 1.0;
}

} // namespace kobalin

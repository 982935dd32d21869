/*
 * Looks up the registry's host window on each call and changes it. The only state kept is the
 * frame to restore after full screen.
 */
#include "WindowManagerPlugin.h"

#include "platform/PluginRegistry.h"

#include <QScreen>
#include <QWindow>

namespace kobalin {

WindowManagerPlugin::WindowManagerPlugin(const PluginRegistry& registry)
    : Plugin(QStringLiteral("WindowManagerPlugin")), m_registry(registry) {}

QWindow* WindowManagerPlugin::window() const {
    return m_registry.hostWindow();
}

QCoro::Task<> WindowManagerPlugin::ensureInitialized() {
    // create() makes the platform window without showing it.
    if (QWindow* target = window(); target && !target->handle())
        target->create();
    co_return;
}

void WindowManagerPlugin::setTitle(const QString& title) {
    if (QWindow* target = window())
        target->setTitle(title);
}

void WindowManagerPlugin::setFullScreen(bool fullScreen) {
    QWindow* target = window();
    if (!target)
        return;
    if (fullScreen) {
        // The frame is saved only when leaving a non-full-screen state. A second full-screen
        // request would otherwise save the screen-sized geometry as the frame to return to.
        if (target->visibility() != QWindow::FullScreen)
            m_normalFrame = target->geometry();
        target->showFullScreen();
        if (const QScreen* screen = target->screen())
            target->setGeometry(screen->geometry());
    } else {
        target->showNormal();
        // The frame stays invalid if the window was never made full screen. Then showNormal alone
        // decides the geometry.
        if (m_normalFrame.isValid())
            target->setGeometry(m_normalFrame);
    }
}

void WindowManagerPlugin::setMinimumSize(QSize size) {
    QWindow* target = window();
    if (!target)
        return;
    target->setMinimumSize(size);
    // Grows each dimension separately. For example, an 800×600 window with a 1024×500 minimum
    // becomes 1024×600.
    const QSize grown = target->size().expandedTo(size);
    if (grown != target->size())
        target->resize(grown);
}

} // namespace kobalin

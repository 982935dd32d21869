// Acts on the window the host created (PluginRegistry::hostWindow): title, full screen, minimum size.
// Without a host window every call does nothing.
#pragma once

#include "platform/Plugin.h"
#include "platform/WindowManager.h"

#include <QRect>

class QWindow;

namespace kobalin {

class PluginRegistry;

class WindowManagerPlugin final : public Plugin, public WindowManager {
public:
    explicit WindowManagerPlugin(const PluginRegistry& registry);

    // Completes once the host window has its platform window (creating it when the host has not shown it yet).
    QCoro::Task<> ensureInitialized() override;
    void setTitle(const QString& title) override;
    // Shows the window full screen, or back in the frame it had before. The window also takes the screen's
    // geometry itself, so that it fills the screen where no window manager acts on the full-screen request.
    void setFullScreen(bool fullScreen) override;
    // The window cannot be made smaller than `size`; a window already smaller grows to it.
    void setMinimumSize(QSize size) override;

private:
    QWindow* window() const;

    const PluginRegistry& m_registry;
    QRect m_normalFrame;
};

} // namespace kobalin

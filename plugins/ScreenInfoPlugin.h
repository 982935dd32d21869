// The screen the host window is on, or the primary screen while there is no window.
#pragma once

#include "platform/Plugin.h"
#include "platform/ScreenInfo.h"

namespace kobalin {

class PluginRegistry;

class ScreenInfoPlugin final : public Plugin, public ScreenInfo {
public:
    explicit ScreenInfoPlugin(const PluginRegistry& registry);

    // An empty rectangle and a ratio of 1 when the system reports no screen at all.
    QRect availableGeometry() const override;
    qreal devicePixelRatio() const override;

private:
    const PluginRegistry& m_registry;
};

} // namespace kobalin

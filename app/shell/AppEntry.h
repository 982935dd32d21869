// App's entry: prepares the platform services, configures the window and shows the root view.
#pragma once

#include <QCoroTask>

class QQmlEngine;
class QQuickItem;
class QQuickWindow;

namespace kobalin {

class PluginRegistry;

inline constexpr char windowTitle[] = "Kobalin";
inline constexpr int minimumWindowWidth = 1024;
inline constexpr int minimumWindowHeight = 600;

// The start-up sequence, in order: platform connection, cloud SDK, window manager, window settings, the
// application-wide stores, the root view MyApp. Completes with the root item (owned by the window's content).
QCoro::Task<QQuickItem*> runApp(QQmlEngine& engine, QQuickWindow& window, PluginRegistry& registry);

} // namespace kobalin

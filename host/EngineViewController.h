// The view controller of the UI engine: owns the QML engine and the plug-in registry, and runs App in the
// window it is the content of.
#pragma once

#include "platform/PluginRegistry.h"

#include <QCoroTask>
#include <QQmlEngine>

class QQuickItem;
class QQuickWindow;

namespace kobalin {

class EngineViewController {
public:
    EngineViewController();

    PluginRegistry& registry() { return m_registry; }
    QQmlEngine& engine() { return m_engine; }

    // Makes this controller the content of `window`.
    void attachTo(QQuickWindow& window);
    QQuickWindow* window() const { return m_window; }

    // Runs App's entry in the attached window; completes with the root view.
    QCoro::Task<QQuickItem*> run();

private:
    QQmlEngine m_engine;
    PluginRegistry m_registry;
    QQuickWindow* m_window = nullptr;
};

} // namespace kobalin

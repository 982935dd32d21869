// The plug-ins registered by the host, in registration order. App reaches the operating system only through
// the interfaces found here; tests register fakes instead.
#pragma once

#include "platform/Plugin.h"

#include <QObject>
#include <QStringList>

#include <memory>
#include <vector>

class QQmlEngine;
class QWindow;

namespace kobalin {

class PluginRegistry : public QObject {
    Q_OBJECT
public:
    explicit PluginRegistry(QObject* parent = nullptr);
    ~PluginRegistry() override;

    void registerPlugin(std::unique_ptr<Plugin> plugin);
    QStringList pluginNames() const;

    // The first registered plug-in implementing Interface, or nullptr.
    template <class Interface> Interface* find() const {
        for (const auto& plugin : m_plugins)
            if (auto* match = dynamic_cast<Interface*>(plugin.get()))
                return match;
        return nullptr;
    }

    // The window the host created; plug-ins that act on the window use it.
    QWindow* hostWindow() const { return m_window; }
    void setHostWindow(QWindow* window) { m_window = window; }

    // Makes the registry reachable from everything the engine creates (stores, screens).
    void attachTo(QQmlEngine& engine);
    static PluginRegistry* of(const QObject* engineOrObject);

private:
    std::vector<std::unique_ptr<Plugin>> m_plugins;
    QWindow* m_window = nullptr;
};

} // namespace kobalin

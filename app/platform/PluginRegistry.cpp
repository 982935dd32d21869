/*
 * Keeps the host's plug-ins in registration order and stores the registry as a dynamic property on
 * a QML engine, so that of() can find it again from that engine or from any object the engine
 * created.
 */
#include "platform/PluginRegistry.h"

#include <QQmlEngine>

namespace kobalin {

namespace {
constexpr char registryProperty[] = "kobalinPluginRegistry";
}

PluginRegistry::PluginRegistry(QObject* parent) : QObject(parent) {}
PluginRegistry::~PluginRegistry() = default;

void PluginRegistry::registerPlugin(std::unique_ptr<Plugin> plugin) {
    m_plugins.push_back(std::move(plugin));
}

QStringList PluginRegistry::pluginNames() const {
    QStringList names;
    for (const auto& plugin : m_plugins)
        names.append(plugin->pluginName());
    return names;
}

void PluginRegistry::attachTo(QQmlEngine& engine) {
    engine.setProperty(registryProperty, QVariant::fromValue(static_cast<QObject*>(this)));
}

PluginRegistry* PluginRegistry::of(const QObject* engineOrObject) {
    const QQmlEngine* engine = qobject_cast<const QQmlEngine*>(engineOrObject);
    if (!engine && engineOrObject)
        engine = qmlEngine(engineOrObject);
    if (!engine)
        return nullptr;
    // A non-engine object is traced to the engine that created it; a null object, an object
    // outside any engine, or an engine never given attachTo all yield nullptr.
    return qobject_cast<PluginRegistry*>(engine->property(registryProperty).value<QObject*>());
}

} // namespace kobalin

// Base of every platform plug-in the host registers. App finds the services it needs by interface
// (PluginRegistry::find); plug-ins App never calls only carry their name.
#pragma once

#include <QString>

#include <utility>

namespace kobalin {

class Plugin {
public:
    explicit Plugin(QString name) : m_name(std::move(name)) {}
    virtual ~Plugin() = default;
    Plugin(const Plugin&) = delete;
    Plugin& operator=(const Plugin&) = delete;

    const QString& pluginName() const { return m_name; }

private:
    QString m_name;
};

} // namespace kobalin

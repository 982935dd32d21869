/*
 * Resolves the standard cache and data locations and creates them on disk before returning them.
 */
#include "PathProviderPlugin.h"

#include <QDir>
#include <QStandardPaths>

namespace kobalin {

PathProviderPlugin::PathProviderPlugin() : Plugin(QStringLiteral("PathProviderPlugin")) {}

namespace {
QString existingLocation(QStandardPaths::StandardLocation location) {
    const QString path = QStandardPaths::writableLocation(location);
    // An empty path is returned as it is, without creating anything; if mkpath fails, the path is
    // still returned.
    if (!path.isEmpty())
        QDir().mkpath(path);
    return path;
}
} // namespace

QString PathProviderPlugin::cacheDirectory() const {
    return existingLocation(QStandardPaths::CacheLocation);
}

QString PathProviderPlugin::dataDirectory() const {
    return existingLocation(QStandardPaths::AppDataLocation);
}

} // namespace kobalin

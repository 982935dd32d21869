#include "PathProviderPlugin.h"

#include <QDir>
#include <QStandardPaths>

namespace kobalin {

PathProviderPlugin::PathProviderPlugin() : Plugin(QStringLiteral("PathProviderPlugin")) {}

QString PathProviderPlugin::cacheDirectory() const {
    const QString path = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (!path.isEmpty())
        QDir().mkpath(path);
    return path;
}

} // namespace kobalin

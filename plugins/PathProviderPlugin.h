// File-system locations: the user's cache directory for this application (QStandardPaths::CacheLocation, e.g.
// ~/.cache/<organisation>/<application>) and its data directory (QStandardPaths::AppDataLocation, e.g.
// ~/.local/share/<organisation>/<application>).
#pragma once

#include "platform/PathProvider.h"
#include "platform/Plugin.h"

namespace kobalin {

class PathProviderPlugin final : public Plugin, public PathProvider {
public:
    PathProviderPlugin();

    // Each directory is created when missing; empty when the platform has no such location.
    QString cacheDirectory() const override;
    QString dataDirectory() const override;
};

} // namespace kobalin

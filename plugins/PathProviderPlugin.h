// File-system locations for the caches of platform components: the user's cache directory for this application
// (QStandardPaths::CacheLocation, e.g. ~/.cache/<organisation>/<application>).
#pragma once

#include "platform/PathProvider.h"
#include "platform/Plugin.h"

namespace kobalin {

class PathProviderPlugin final : public Plugin, public PathProvider {
public:
    PathProviderPlugin();

    // The directory, created when missing; empty when the platform has no cache location.
    QString cacheDirectory() const override;
};

} // namespace kobalin

// File-system locations for the caches of platform components.
#pragma once

#include <QString>

namespace kobalin {

class PathProvider {
public:
    virtual ~PathProvider() = default;
    virtual QString cacheDirectory() const = 0;
};

} // namespace kobalin

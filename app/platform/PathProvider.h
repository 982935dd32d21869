// File-system locations: the caches of platform components, and the application's own data that must survive a
// restart (the attempts waiting to be saved).
#pragma once

#include <QString>

namespace kobalin {

class PathProvider {
public:
    virtual ~PathProvider() = default;
    virtual QString cacheDirectory() const = 0;
    virtual QString dataDirectory() const = 0;
};

} // namespace kobalin

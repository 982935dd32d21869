// Keeps the display awake while a video plays.
#pragma once

namespace kobalin {

class WakeLock {
public:
    virtual ~WakeLock() = default;
    virtual void enable() = 0;
    virtual void disable() = 0;
    virtual bool enabled() const = 0;
};

} // namespace kobalin

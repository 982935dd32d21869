// The screen the window is on.
#pragma once

#include <QRect>

namespace kobalin {

class ScreenInfo {
public:
    virtual ~ScreenInfo() = default;
    virtual QRect availableGeometry() const = 0;
    virtual qreal devicePixelRatio() const = 0;
};

} // namespace kobalin

// The application window: title, full screen, minimum size.
#pragma once

#include <QCoroTask>
#include <QSize>
#include <QString>

namespace kobalin {

class WindowManager {
public:
    virtual ~WindowManager() = default;
    virtual QCoro::Task<> ensureInitialized() = 0;
    virtual void setTitle(const QString& title) = 0;
    virtual void setFullScreen(bool fullScreen) = 0;
    virtual void setMinimumSize(QSize size) = 0;
};

} // namespace kobalin

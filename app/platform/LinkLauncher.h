// Opens links in the system's browser.
#pragma once

#include <QCoroTask>
#include <QUrl>

namespace kobalin {

class LinkLauncher {
public:
    virtual ~LinkLauncher() = default;
    virtual QCoro::Task<bool> canLaunch(QUrl link) = 0;
    virtual QCoro::Task<bool> launch(QUrl link) = 0;
};

} // namespace kobalin

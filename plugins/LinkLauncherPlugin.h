// Opens links in the system's browser through QDesktopServices. Only absolute http and https links with a
// host can be opened: those are the schemes the desktop hands to the browser.
#pragma once

#include "platform/LinkLauncher.h"
#include "platform/Plugin.h"

namespace kobalin {

class LinkLauncherPlugin final : public Plugin, public LinkLauncher {
public:
    LinkLauncherPlugin();

    QCoro::Task<bool> canLaunch(QUrl link) override;
    // False without asking the desktop when the link cannot be launched; otherwise the desktop's answer.
    QCoro::Task<bool> launch(QUrl link) override;

    static bool isLaunchable(const QUrl& link);
};

} // namespace kobalin

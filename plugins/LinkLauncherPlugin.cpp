/*
 * Decides which links the desktop may open and opens them; canLaunch reports only the check, and
 * launch repeats it before handing the link to QDesktopServices.
 */
#include "LinkLauncherPlugin.h"

#include <QDesktopServices>

namespace kobalin {

LinkLauncherPlugin::LinkLauncherPlugin() : Plugin(QStringLiteral("LinkLauncherPlugin")) {}

bool LinkLauncherPlugin::isLaunchable(const QUrl& link) {
    if (!link.isValid() || link.isRelative() || link.host().isEmpty())
        return false;
    const QString scheme = link.scheme();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

QCoro::Task<bool> LinkLauncherPlugin::canLaunch(QUrl link) {
    co_return isLaunchable(link);
}

QCoro::Task<bool> LinkLauncherPlugin::launch(QUrl link) {
    if (!isLaunchable(link))
        co_return false;
    co_return QDesktopServices::openUrl(link);
}

} // namespace kobalin

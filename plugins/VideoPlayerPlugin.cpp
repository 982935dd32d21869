#include "VideoPlayerPlugin.h"

namespace kobalin {

namespace {

bool isHostOrSubdomain(const QString& host, QLatin1String domain) {
    return host == domain || host.endsWith(QLatin1Char('.') + domain);
}

} // namespace

VideoPlayerPlugin::VideoPlayerPlugin() : Plugin(QStringLiteral("VideoPlayerPlugin")) {}

bool VideoPlayerPlugin::isSiteVideo(const QUrl& link) const {
    if (!link.isValid() || (link.scheme() != QLatin1String("http") && link.scheme() != QLatin1String("https")))
        return false;
    const QString host = link.host().toLower();
    return isHostOrSubdomain(host, QLatin1String("youtube.com")) || isHostOrSubdomain(host, QLatin1String("youtu.be"));
}

} // namespace kobalin

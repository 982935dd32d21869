#include "VideoPlayerPlugin.h"

#include "learn/VideoSource.h"

namespace kobalin {

VideoPlayerPlugin::VideoPlayerPlugin() : Plugin(QStringLiteral("VideoPlayerPlugin")) {}

bool VideoPlayerPlugin::isSiteVideo(const QUrl& link) const {
    return isSiteVideoLink(link);
}

} // namespace kobalin

#include "VideoPlayerPlugin.h"

#include "MultimediaVideoPlayer.h"
#include "learn/VideoSource.h"

namespace kobalin {

VideoPlayerPlugin::VideoPlayerPlugin() : Plugin(QStringLiteral("VideoPlayerPlugin")) {}

bool VideoPlayerPlugin::isSiteVideo(const QUrl& link) const {
    return isSiteVideoLink(link);
}

std::unique_ptr<VideoPlayer> VideoPlayerPlugin::createPlayer() {
    return std::make_unique<MultimediaVideoPlayer>();
}

} // namespace kobalin

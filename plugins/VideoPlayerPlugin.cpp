/*
 * Answers the video-site check with the shared rule and asks the media loader for each new player.
 */
#include "VideoPlayerPlugin.h"

#include "learn/VideoSource.h"

#include <utility>

namespace kobalin {

VideoPlayerPlugin::VideoPlayerPlugin(std::shared_ptr<MediaModuleLoader> media)
    : Plugin(QStringLiteral("VideoPlayerPlugin")), m_media(std::move(media)) {}

bool VideoPlayerPlugin::isSiteVideo(const QUrl& link) const {
    return isSiteVideoLink(link);
}

std::unique_ptr<VideoPlayer> VideoPlayerPlugin::createPlayer() {
    return m_media->createVideoPlayer();
}

} // namespace kobalin

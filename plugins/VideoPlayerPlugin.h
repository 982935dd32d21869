// The video player plug-in: makes the Qt Multimedia player of each episode's video (MultimediaVideoPlayer, from the
// media module; without it, a player that fails at once), and tells
// video-site links (YouTube) from direct video addresses: the former are shown by the site's own player (embedded in
// the episode screen, or in the browser), the latter play in the application's video view. The rule is App's
// (learn/VideoSource.h), shared with the episode screen.
#pragma once

#include "MediaModuleLoader.h"
#include "platform/Plugin.h"
#include "platform/VideoPlayer.h"

namespace kobalin {

class VideoPlayerPlugin final : public Plugin, public VideoPlayerFactory {
public:
    explicit VideoPlayerPlugin(std::shared_ptr<MediaModuleLoader> media);

    // True for http(s) links whose host is youtube.com, youtu.be or a subdomain of either.
    bool isSiteVideo(const QUrl& link) const override;
    std::unique_ptr<VideoPlayer> createPlayer() override;

private:
    std::shared_ptr<MediaModuleLoader> m_media;
};

} // namespace kobalin

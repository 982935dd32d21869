// Plays a video-site link in the browser or a video file or stream from its address.
#pragma once

#include <QCoroTask>
#include <QUrl>

namespace kobalin {

class VideoPlayer {
public:
    virtual ~VideoPlayer() = default;
    // True when the link belongs to a video site and is shown by the site's own player.
    virtual bool isSiteVideo(const QUrl& link) const = 0;
};

} // namespace kobalin

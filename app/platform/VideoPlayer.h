// A video file or stream played into a QML VideoOutput, and the plug-in that makes one player per video.
#pragma once

#include <QObject>
#include <QUrl>

#include <memory>

namespace kobalin {

// Where a video stands, reported as one value.
struct VideoStatus {
    // `none`: no source; `loading` until it can play; `stalled` while it waits for data; `loaded` when it can
    // play; `ended` once it has played to the end; `invalid` when it cannot be played at all.
    enum class Media { none, loading, stalled, loaded, ended, invalid };

    Media media = Media::none;
    bool playing = false;
    bool error = false; // loading or playing broke (announced through VideoPlayer::failed)

    friend bool operator==(const VideoStatus&, const VideoStatus&) = default;
};

class VideoPlayer : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Replaces the video (an empty link: none). It loads, never starts by itself, and plays once: no loop.
    virtual void setSource(const QUrl& source) = 0;
    // The QML VideoOutput the picture goes to.
    virtual void setVideoOutput(QObject* output) = 0;
    virtual QObject* videoOutput() const = 0;
    // While loading, it starts once loaded; after the end, from the start.
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void stop() = 0;
    virtual void setPosition(qint64 positionMs) = 0;

    virtual qint64 position() const = 0;
    virtual qint64 duration() const = 0; // 0 while unknown
    virtual bool seekable() const = 0;
    virtual VideoStatus status() const = 0;

signals:
    void statusChanged();
    void positionChanged();
    void durationChanged();
    void seekableChanged();
    // Loading or playing broke; the text is ready to log.
    void failed(const QString& logLine);
};

class VideoPlayerFactory {
public:
    virtual ~VideoPlayerFactory() = default;
    // True when the link belongs to a video site and is shown by the site's own player.
    virtual bool isSiteVideo(const QUrl& link) const = 0;
    virtual std::unique_ptr<VideoPlayer> createPlayer() = 0;
};

} // namespace kobalin

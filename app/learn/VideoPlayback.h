// The application's own video player for an episode: a video file or stream from its address, shown in a QML
// VideoOutput, on the video player plug-in (platform/VideoPlayer). It never starts by itself and plays once; the
// display is kept awake (the wake-lock plug-in) only while it plays, and let go when it is released or goes.
#pragma once

#include "learn/PlaybackWakeLock.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace kobalin {

class VideoPlayer;
class VideoPlayerFactory;
class WakeLock;

class VideoPlayback : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    // The video's link; only http and https links are played (a refused one shows as failed, logged).
    Q_PROPERTY(QString source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(QObject* videoOutput READ videoOutput WRITE setVideoOutput NOTIFY videoOutputChanged)
    // Milliseconds, as numbers QML can use directly.
    Q_PROPERTY(double duration READ duration NOTIFY durationChanged)
    Q_PROPERTY(double position READ position NOTIFY positionChanged)
    Q_PROPERTY(bool playing READ playing NOTIFY stateChanged)
    Q_PROPERTY(bool seekable READ seekable NOTIFY seekableChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY stateChanged)
    Q_PROPERTY(bool ready READ ready NOTIFY stateChanged)
    Q_PROPERTY(bool ended READ ended NOTIFY stateChanged)
    Q_PROPERTY(bool failed READ failed NOTIFY stateChanged)
public:
    // QML creates it without plug-ins and finds the registered player and wake lock when the component is complete.
    explicit VideoPlayback(QObject* parent = nullptr);
    VideoPlayback(VideoPlayerFactory* players, WakeLock* wakeLock, QObject* parent = nullptr);
    ~VideoPlayback() override;

    QString source() const { return m_link; }
    void setSource(const QString& link);
    QObject* videoOutput() const { return m_output; }
    void setVideoOutput(QObject* output);

    double duration() const;
    double position() const;
    bool playing() const;
    bool seekable() const;
    // Loading or buffering before the picture can show.
    bool loading() const;
    // Loaded, and not failed: it can play.
    bool ready() const;
    bool ended() const;
    bool failed() const;

    // Plays when paused, stopped or ended (from the start after the end) or still loading, pauses while playing;
    // nothing without a source or when the video cannot play.
    Q_INVOKABLE void playOrPause();
    // Moves to `milliseconds`, within the video.
    Q_INVOKABLE void seek(double milliseconds);
    // Stops the video, lets go of its source and of the wake lock.
    Q_INVOKABLE void release();

    void classBegin() override {}
    void componentComplete() override;

signals:
    void sourceChanged();
    void videoOutputChanged();
    void durationChanged();
    void positionChanged();
    void stateChanged();
    void seekableChanged();

private:
    void attach(VideoPlayerFactory* players, WakeLock* wakeLock);
    // Hands the checked address (none for a refused link) to the player, once attached.
    void applySource();
    // The player's state changed: the wake lock follows whether it plays.
    void followPlayer();

    QString m_link;
    QUrl m_source; // m_link once checked; empty when refused
    bool m_refused = false;
    bool m_attached = false;
    bool m_noPlayer = false; // a link to play and no player registered
    QPointer<QObject> m_output;
    std::unique_ptr<VideoPlayer> m_player;
    // Declared after the player: it goes first, letting go of the lock while the player still exists.
    std::unique_ptr<PlaybackWakeLock> m_wakeLock;
};

} // namespace kobalin

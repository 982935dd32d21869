// The application's own video player for an episode: a video file or stream from its address, shown in a QML
// VideoOutput. It does not start by itself and does not loop. Sound goes out only while the machine has an
// output device: Qt 6.4's FFmpeg backend fails when sound plays with none, and the picture plays either way.
#pragma once

#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace kobalin {

class VideoPlayback : public QObject {
    Q_OBJECT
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
    explicit VideoPlayback(QObject* parent = nullptr);

    QString source() const { return m_link; }
    void setSource(const QString& link);
    QObject* videoOutput() const { return m_player.videoOutput(); }
    void setVideoOutput(QObject* output);

    double duration() const { return double(m_player.duration()); }
    double position() const { return double(m_player.position()); }
    bool playing() const { return m_player.playbackState() == QMediaPlayer::PlayingState; }
    bool seekable() const { return m_player.isSeekable(); }
    // Loading or buffering before the picture can show.
    bool loading() const;
    // Loaded, and not failed: it can play.
    bool ready() const;
    bool ended() const { return m_player.mediaStatus() == QMediaPlayer::EndOfMedia; }
    bool failed() const { return m_refused || m_player.error() != QMediaPlayer::NoError; }

    // Plays when paused, stopped or ended (from the start after the end) or still loading, pauses while playing;
    // nothing without a source or when the video cannot play.
    Q_INVOKABLE void playOrPause();
    // Moves to `milliseconds`, within the video.
    Q_INVOKABLE void seek(double milliseconds);
    // Stops the video and lets go of its source.
    Q_INVOKABLE void release();

signals:
    void sourceChanged();
    void videoOutputChanged();
    void durationChanged();
    void positionChanged();
    void stateChanged();
    void seekableChanged();

private:
    void useOutputDevice();

    QString m_link;
    bool m_refused = false;
    QMediaPlayer m_player;
    QAudioOutput m_output;
    QMediaDevices m_devices;
};

} // namespace kobalin

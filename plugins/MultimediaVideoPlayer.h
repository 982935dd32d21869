// Plays a video file or stream on QMediaPlayer, once (no loop) and only when asked. Sound goes out only while the
// machine has an output device: Qt 6.4's FFmpeg backend fails when sound plays with none, and the picture plays
// either way.
#pragma once

#include "platform/VideoPlayer.h"

#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>

namespace kobalin {

class MultimediaVideoPlayer final : public VideoPlayer {
    Q_OBJECT
public:
    explicit MultimediaVideoPlayer(QObject* parent = nullptr);

    void setSource(const QUrl& source) override;
    void setVideoOutput(QObject* output) override;
    QObject* videoOutput() const override { return m_player.videoOutput(); }
    void play() override { m_player.play(); }
    void pause() override { m_player.pause(); }
    void stop() override { m_player.stop(); }
    void setPosition(qint64 positionMs) override { m_player.setPosition(positionMs); }

    qint64 position() const override { return m_player.position(); }
    qint64 duration() const override { return m_player.duration(); }
    bool seekable() const override { return m_player.isSeekable(); }
    VideoStatus status() const override;

private:
    void useOutputDevice();

    QMediaPlayer m_player;
    QAudioOutput m_output;
    QMediaDevices m_devices;
};

} // namespace kobalin

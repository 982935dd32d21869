/*
 * Wraps one QMediaPlayer and forwards its change signals as the VideoPlayer signals, folding the
 * backend's media statuses into the smaller VideoStatus set. An audio output is attached only
 * while a default output device exists, and the choice is made again whenever the system's outputs
 * change.
 */
#include "MultimediaVideoPlayer.h"

#include <QAudioDevice>

namespace kobalin {

MultimediaVideoPlayer::MultimediaVideoPlayer(QObject* parent) : VideoPlayer(parent) {
    m_player.setLoops(QMediaPlayer::Once);
    useOutputDevice();
    // The device is chosen again when outputs are added or removed, so connecting speakers brings
    // the sound back without rebuilding the player.
    connect(&m_devices, &QMediaDevices::audioOutputsChanged, this, &MultimediaVideoPlayer::useOutputDevice);
    connect(&m_player, &QMediaPlayer::durationChanged, this, &VideoPlayer::durationChanged);
    connect(&m_player, &QMediaPlayer::positionChanged, this, &VideoPlayer::positionChanged);
    connect(&m_player, &QMediaPlayer::seekableChanged, this, &VideoPlayer::seekableChanged);
    connect(&m_player, &QMediaPlayer::playbackStateChanged, this, &VideoPlayer::statusChanged);
    connect(&m_player, &QMediaPlayer::mediaStatusChanged, this, &VideoPlayer::statusChanged);
    connect(&m_player, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error error, const QString& text) {
        // errorOccurred can also carry NoError when an error clears; only real errors are
        // reported, but the status is refreshed either way because status().error changes.
        if (error != QMediaPlayer::NoError)
            emit failed(QStringLiteral("Video error: ") + text + QStringLiteral(" (") + m_player.source().toString() +
                        QLatin1Char(')'));
        emit statusChanged();
    });
}

void MultimediaVideoPlayer::setSource(const QUrl& source) {
    m_player.setSource(source);
}

void MultimediaVideoPlayer::setVideoOutput(QObject* output) {
    m_player.setVideoOutput(output);
}

VideoStatus MultimediaVideoPlayer::status() const {
    VideoStatus status;
    switch (m_player.mediaStatus()) {
    case QMediaPlayer::NoMedia:
        status.media = VideoStatus::Media::none;
        break;
    case QMediaPlayer::LoadingMedia:
        status.media = VideoStatus::Media::loading;
        break;
    case QMediaPlayer::StalledMedia:
        status.media = VideoStatus::Media::stalled;
        break;
    case QMediaPlayer::LoadedMedia:
    // The buffering states still count as loaded: the media is usable, and only the amount held in
    // the buffer differs.
    case QMediaPlayer::BufferingMedia:
    case QMediaPlayer::BufferedMedia:
        status.media = VideoStatus::Media::loaded;
        break;
    case QMediaPlayer::EndOfMedia:
        status.media = VideoStatus::Media::ended;
        break;
    case QMediaPlayer::InvalidMedia:
        status.media = VideoStatus::Media::invalid;
        break;
    }
    status.playing = m_player.playbackState() == QMediaPlayer::PlayingState;
    status.error = m_player.error() != QMediaPlayer::NoError;
    return status;
}

void MultimediaVideoPlayer::useOutputDevice() {
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    // With no device the player gets no audio output at all, and the picture plays without sound.
    if (device.isNull()) {
        m_player.setAudioOutput(nullptr);
    } else {
        m_output.setDevice(device);
        m_player.setAudioOutput(&m_output);
    }
}

} // namespace kobalin

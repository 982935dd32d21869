#include "learn/VideoPlayback.h"

#include "core/Log.h"
#include "core/MediaLink.h"

#include <QAudioDevice>

#include <algorithm>
#include <cmath>

namespace kobalin {

VideoPlayback::VideoPlayback(QObject* parent) : QObject(parent) {
    m_player.setLoops(QMediaPlayer::Once);
    useOutputDevice();
    connect(&m_devices, &QMediaDevices::audioOutputsChanged, this, &VideoPlayback::useOutputDevice);
    connect(&m_player, &QMediaPlayer::durationChanged, this, &VideoPlayback::durationChanged);
    connect(&m_player, &QMediaPlayer::positionChanged, this, &VideoPlayback::positionChanged);
    connect(&m_player, &QMediaPlayer::seekableChanged, this, &VideoPlayback::seekableChanged);
    connect(&m_player, &QMediaPlayer::playbackStateChanged, this, &VideoPlayback::stateChanged);
    connect(&m_player, &QMediaPlayer::mediaStatusChanged, this, &VideoPlayback::stateChanged);
    connect(&m_player, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error error, const QString& text) {
        if (error != QMediaPlayer::NoError)
            logLine(QStringLiteral("Video error: ") + text + QStringLiteral(" (") + m_player.source().toString() +
                    QLatin1Char(')'));
        emit stateChanged();
    });
}

void VideoPlayback::setSource(const QString& link) {
    if (link == m_link)
        return;
    m_link = link;
    const std::optional<QUrl> source = mediaLink(link);
    m_refused = !link.isEmpty() && !source;
    m_player.setSource(source.value_or(QUrl()));
    emit sourceChanged();
    emit stateChanged();
}

void VideoPlayback::setVideoOutput(QObject* output) {
    if (output == m_player.videoOutput())
        return;
    m_player.setVideoOutput(output);
    emit videoOutputChanged();
}

bool VideoPlayback::loading() const {
    const QMediaPlayer::MediaStatus status = m_player.mediaStatus();
    return !failed() && (status == QMediaPlayer::LoadingMedia || status == QMediaPlayer::StalledMedia);
}

bool VideoPlayback::ready() const {
    const QMediaPlayer::MediaStatus status = m_player.mediaStatus();
    return !failed() && status != QMediaPlayer::NoMedia && status != QMediaPlayer::LoadingMedia &&
           status != QMediaPlayer::InvalidMedia;
}

void VideoPlayback::playOrPause() {
    if (playing())
        m_player.pause();
    else if (!failed() && !m_player.source().isEmpty())
        m_player.play(); // while loading, it starts once loaded
}

void VideoPlayback::seek(double milliseconds) {
    const double end = std::max(duration(), 0.0);
    m_player.setPosition(std::llround(std::clamp(milliseconds, 0.0, end)));
}

void VideoPlayback::release() {
    m_player.stop();
    m_player.setSource(QUrl());
    m_link.clear();
    m_refused = false;
    emit sourceChanged();
    emit stateChanged();
}

void VideoPlayback::useOutputDevice() {
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
        m_player.setAudioOutput(nullptr);
    } else {
        m_output.setDevice(device);
        m_player.setAudioOutput(&m_output);
    }
}

} // namespace kobalin

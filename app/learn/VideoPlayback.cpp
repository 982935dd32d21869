/*
 * Wraps a plug-in video player for QML. setSource checks the link, applySource passes it on once
 * attach() has run, and the player's signals are forwarded as property changes. failed() joins the
 * refusal and missing-player flags kept here with the player's own error. The owned
 * PlaybackWakeLock follows playing() through followPlayer.
 */
#include "learn/VideoPlayback.h"

#include "core/Log.h"
#include "core/MediaLink.h"
#include "platform/PluginRegistry.h"
#include "platform/VideoPlayer.h"
#include "platform/WakeLock.h"

#include <QQmlEngine>

#include <algorithm>
#include <cmath>

namespace kobalin {

VideoPlayback::VideoPlayback(QObject* parent) : QObject(parent) {}

VideoPlayback::VideoPlayback(VideoPlayerFactory* players, WakeLock* wakeLock, QObject* parent) : QObject(parent) {
    attach(players, wakeLock);
}

VideoPlayback::~VideoPlayback() {
    // The player may still report while it is torn down, after the wake lock has gone: it is not listened to any
    // more. The wake lock goes first and lets go of the display.
    if (m_player)
        m_player->disconnect(this);
}

void VideoPlayback::componentComplete() {
    const PluginRegistry* registry = PluginRegistry::of(qmlEngine(this));
    attach(registry ? registry->find<VideoPlayerFactory>() : nullptr, registry ? registry->find<WakeLock>() : nullptr);
}

void VideoPlayback::attach(VideoPlayerFactory* players, WakeLock* wakeLock) {
    m_attached = true;
    // The wrapper exists even for a null lock, so followPlayer can always call it; its apply()
    // then does nothing.
    m_wakeLock = std::make_unique<PlaybackWakeLock>(wakeLock);
    if (players)
        m_player = players->createPlayer();
    if (m_player) {
        connect(m_player.get(), &VideoPlayer::statusChanged, this, &VideoPlayback::followPlayer);
        connect(m_player.get(), &VideoPlayer::durationChanged, this, &VideoPlayback::durationChanged);
        connect(m_player.get(), &VideoPlayer::positionChanged, this, &VideoPlayback::positionChanged);
        connect(m_player.get(), &VideoPlayer::seekableChanged, this, &VideoPlayback::seekableChanged);
        connect(m_player.get(), &VideoPlayer::failed, this, [](const QString& line) { logLine(line); });
        // An output chosen before the player existed is handed over now.
        m_player->setVideoOutput(m_output);
    }
    // A source set before completion was only stored; it reaches the player here.
    if (!m_link.isEmpty())
        applySource();
    emit stateChanged();
}

void VideoPlayback::setSource(const QString& link) {
    if (link == m_link)
        return;
    m_link = link;
    const std::optional<QUrl> checked = mediaLink(link);
    m_source = checked.value_or(QUrl());
    // Only a non-empty link that mediaLink rejects counts as refused; clearing the source is not a
    // failure.
    m_refused = !link.isEmpty() && !checked;
    applySource();
    emit sourceChanged();
    emit stateChanged();
}

void VideoPlayback::applySource() {
    // Before the component is complete there is no player to hand it to: attach() does it.
    if (!m_attached)
        return;
    // This is recomputed on each apply, so an empty source clears it; a valid link with no
    // registered factory sets it, and failed() turns true.
    m_noPlayer = !m_source.isEmpty() && !m_player;
    if (m_noPlayer)
        logLine(QStringLiteral("No video player is registered: ") + m_link);
    if (m_player)
        m_player->setSource(m_source);
}

void VideoPlayback::setVideoOutput(QObject* output) {
    if (output == m_output)
        return;
    m_output = output;
    if (m_player)
        m_player->setVideoOutput(output);
    emit videoOutputChanged();
}

double VideoPlayback::duration() const {
    return m_player ? double(m_player->duration()) : 0.0;
}

double VideoPlayback::position() const {
    return m_player ? double(m_player->position()) : 0.0;
}

bool VideoPlayback::playing() const {
    return m_player && m_player->status().playing;
}

bool VideoPlayback::seekable() const {
    return m_player && m_player->seekable();
}

bool VideoPlayback::loading() const {
    if (!m_player || failed())
        return false;
    const VideoStatus::Media media = m_player->status().media;
    return media == VideoStatus::Media::loading || media == VideoStatus::Media::stalled;
}

bool VideoPlayback::ready() const {
    if (!m_player || failed())
        return false;
    const VideoStatus::Media media = m_player->status().media;
    return media != VideoStatus::Media::none && media != VideoStatus::Media::loading &&
           media != VideoStatus::Media::invalid;
}

bool VideoPlayback::ended() const {
    return m_player && m_player->status().media == VideoStatus::Media::ended;
}

bool VideoPlayback::failed() const {
    return m_refused || m_noPlayer || (m_player && m_player->status().error);
}

void VideoPlayback::playOrPause() {
    if (!m_player)
        return;
    // Pausing works even when failed, but starting needs a link and no failure.
    if (playing())
        m_player->pause();
    else if (!failed() && !m_link.isEmpty())
        m_player->play(); // while loading, it starts once loaded
}

void VideoPlayback::seek(double milliseconds) {
    if (!m_player)
        return;
    // A negative duration counts as 0, keeping clamp's low-not-above-high rule; on a 60000 ms
    // video, seek(90000) goes to 60000 and seek(-5) goes to 0.
    const double end = std::max(duration(), 0.0);
    m_player->setPosition(std::llround(std::clamp(milliseconds, 0.0, end)));
}

void VideoPlayback::release() {
    if (m_player) {
        m_player->stop();
        m_player->setSource(QUrl());
    }
    // m_wakeLock is null before attach. The lock is dropped here directly, without waiting for a
    // status signal.
    if (m_wakeLock)
        m_wakeLock->setPlaying(false);
    m_link.clear();
    m_source.clear();
    m_refused = false;
    m_noPlayer = false;
    emit sourceChanged();
    emit stateChanged();
}

void VideoPlayback::followPlayer() {
    // Only player status signals call this, and they exist only after attach, so m_wakeLock is
    // set.
    m_wakeLock->setPlaying(playing());
    emit stateChanged();
}

} // namespace kobalin

/*
 * Keeps two flags: whether the video plays (m_playing) and whether the lock is actually taken
 * (m_held). apply() brings the second in line with the first whenever a lock is present.
 */
#include "learn/PlaybackWakeLock.h"

#include "platform/PluginRegistry.h"
#include "platform/WakeLock.h"

#include <QQmlEngine>

namespace kobalin {

PlaybackWakeLock::PlaybackWakeLock(QObject* parent) : QObject(parent) {}

PlaybackWakeLock::PlaybackWakeLock(WakeLock* lock, QObject* parent) : QObject(parent), m_lock(lock) {}

PlaybackWakeLock::~PlaybackWakeLock() {
    // Only a lock this object took is given back.
    if (m_held)
        m_lock->disable();
}

void PlaybackWakeLock::componentComplete() {
    // A playing value set before completion was stored without effect and is applied here.
    if (const PluginRegistry* registry = PluginRegistry::of(qmlEngine(this)))
        m_lock = registry->find<WakeLock>();
    apply();
}

void PlaybackWakeLock::setPlaying(bool playing) {
    if (playing == m_playing)
        return;
    m_playing = playing;
    apply();
    emit playingChanged();
}

void PlaybackWakeLock::apply() {
    if (!m_lock || m_playing == m_held)
        return;
    m_held = m_playing;
    if (m_held)
        m_lock->enable();
    else
        m_lock->disable();
}

} // namespace kobalin

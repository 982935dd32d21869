/*
 * Records the current default output device each time speech is configured.
 */
#include "MultimediaAudioSession.h"

#include <QMediaDevices>

namespace kobalin {

QCoro::Task<> MultimediaAudioSession::configureForSpeech() {
    m_output = QMediaDevices::defaultAudioOutput();
    m_configured = true;
    co_return;
}

} // namespace kobalin

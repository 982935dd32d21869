#include "AudioSessionPlugin.h"

#include <QMediaDevices>

namespace kobalin {

AudioSessionPlugin::AudioSessionPlugin() : Plugin(QStringLiteral("AudioSessionPlugin")) {}

QCoro::Task<> AudioSessionPlugin::configureForSpeech() {
    m_output = QMediaDevices::defaultAudioOutput();
    m_configured = true;
    co_return;
}

} // namespace kobalin

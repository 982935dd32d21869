/*
 * Creates the module's session on the first configureForSpeech and reuses it afterwards; with no
 * module the call does nothing.
 */
#include "AudioSessionPlugin.h"

#include <utility>

namespace kobalin {

AudioSessionPlugin::AudioSessionPlugin(std::shared_ptr<MediaModuleLoader> media)
    : Plugin(QStringLiteral("AudioSessionPlugin")), m_media(std::move(media)) {}

AudioSessionPlugin::~AudioSessionPlugin() = default;

QCoro::Task<> AudioSessionPlugin::configureForSpeech() {
    if (!m_session) {
        MediaModule* module = m_media->module();
        // Nothing is stored here, so a later call tries the module again.
        if (!module)
            co_return;
        m_session = module->createAudioSession();
    }
    co_await m_session->configureForSpeech();
}

} // namespace kobalin

/*
 * Forwards each player request to the media module loader it shares ownership of, and keeps no
 * player itself.
 */
#include "AudioPlayerPlugin.h"

#include <utility>

namespace kobalin {

AudioPlayerPlugin::AudioPlayerPlugin(std::shared_ptr<MediaModuleLoader> media)
    : Plugin(QStringLiteral("AudioPlayerPlugin")), m_media(std::move(media)) {}

std::unique_ptr<AudioPlayer> AudioPlayerPlugin::createPlayer() {
    return m_media->createAudioPlayer();
}

} // namespace kobalin

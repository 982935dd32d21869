#include "AudioPlayerPlugin.h"

#include "PlaylistAudioPlayer.h"

namespace kobalin {

AudioPlayerPlugin::AudioPlayerPlugin() : Plugin(QStringLiteral("AudioPlayerPlugin")) {}

std::unique_ptr<AudioPlayer> AudioPlayerPlugin::createPlayer() {
    return std::make_unique<PlaylistAudioPlayer>();
}

} // namespace kobalin

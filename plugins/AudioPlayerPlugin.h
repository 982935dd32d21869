// Creates the audio players App plays programmes on (one PlaylistAudioPlayer per view that plays), from the media
// module; without the module, players that fail at once.
#pragma once

#include "MediaModuleLoader.h"
#include "platform/AudioPlayer.h"
#include "platform/Plugin.h"

#include <memory>

namespace kobalin {

class AudioPlayerPlugin final : public Plugin, public AudioPlayerFactory {
public:
    explicit AudioPlayerPlugin(std::shared_ptr<MediaModuleLoader> media);

    std::unique_ptr<AudioPlayer> createPlayer() override;

private:
    std::shared_ptr<MediaModuleLoader> m_media;
};

} // namespace kobalin

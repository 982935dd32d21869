// Creates the audio players App plays programmes on (one PlaylistAudioPlayer per view that plays).
#pragma once

#include "platform/AudioPlayer.h"
#include "platform/Plugin.h"

namespace kobalin {

class AudioPlayerPlugin final : public Plugin, public AudioPlayerFactory {
public:
    AudioPlayerPlugin();

    std::unique_ptr<AudioPlayer> createPlayer() override;
};

} // namespace kobalin

// The audio session for spoken-audio playback: the media module's (MultimediaAudioSession), made when a player
// first configures it. Without the module there is nothing to configure; the players report the failure.
#pragma once

#include "MediaModuleLoader.h"
#include "platform/AudioSession.h"
#include "platform/Plugin.h"

#include <memory>

namespace kobalin {

class AudioSessionPlugin final : public Plugin, public AudioSession {
public:
    explicit AudioSessionPlugin(std::shared_ptr<MediaModuleLoader> media);
    ~AudioSessionPlugin() override;

    QCoro::Task<> configureForSpeech() override;

private:
    std::shared_ptr<MediaModuleLoader> m_media;
    std::unique_ptr<AudioSession> m_session;
};

} // namespace kobalin

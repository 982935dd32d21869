// What the media module (kobalin-media.so) gives the host: the services built on Qt Multimedia and Qt TextToSpeech.
// Those libraries (with PulseAudio, the codecs and the speech engines) are loaded only when the module is, the first
// time a player, the audio session or speech is asked for (MediaModuleLoader); start-up and Home never load them.
#pragma once

#include "platform/AudioPlayer.h"
#include "platform/AudioSession.h"
#include "platform/TextToSpeech.h"
#include "platform/VideoPlayer.h"

#include <QtPlugin>

#include <memory>

namespace kobalin {

class MediaModule {
public:
    virtual ~MediaModule() = default;
    virtual std::unique_ptr<AudioSession> createAudioSession() = 0;
    virtual std::unique_ptr<TextToSpeech> createTextToSpeech() = 0;
    virtual std::unique_ptr<AudioPlayer> createAudioPlayer() = 0;
    virtual std::unique_ptr<VideoPlayer> createVideoPlayer() = 0;
};

} // namespace kobalin

#define KobalinMediaModule_iid "org.kobalin.MediaModule/1"
Q_DECLARE_INTERFACE(kobalin::MediaModule, KobalinMediaModule_iid)

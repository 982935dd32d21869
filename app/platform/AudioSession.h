// The system audio session, configured for spoken-audio playback before a player starts.
#pragma once

#include <QCoroTask>

namespace kobalin {

class AudioSession {
public:
    virtual ~AudioSession() = default;
    virtual QCoro::Task<> configureForSpeech() = 0;
};

} // namespace kobalin

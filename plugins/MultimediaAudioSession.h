// The audio session for spoken-audio playback: picks the system's default output device for the players.
// On a machine without sound there is no device; playback then runs silently and nothing fails.
#pragma once

#include "platform/AudioSession.h"

#include <QAudioDevice>

namespace kobalin {

class MultimediaAudioSession final : public AudioSession {
public:
    QCoro::Task<> configureForSpeech() override;

    bool isConfigured() const { return m_configured; }
    // The device chosen by the last configuration; a null device when the machine has none.
    const QAudioDevice& outputDevice() const { return m_output; }

private:
    bool m_configured = false;
    QAudioDevice m_output;
};

} // namespace kobalin

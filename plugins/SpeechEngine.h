// Speaks texts with Qt TextToSpeech; part of the media module. The engine is created on first use: the system's
// default engine, or "flite" when the default engine offers no voices (flite needs no speech daemon).
#pragma once

#include "platform/TextToSpeech.h"

#include <memory>

class QTextToSpeech;

namespace kobalin {

class SpeechEngine final : public TextToSpeech {
public:
    SpeechEngine();
    ~SpeechEngine() override;

    // Picks the engine's locale for the tag ("en-US"): the exact locale when offered, otherwise one of the same
    // language; a language the engine does not speak leaves the voice unchanged.
    void setVolume(double volume) override; // clamped to 0.0 … 1.0
    // The multiplier maps onto the engine's -1.0 … 1.0 by its base-2 logarithm (0.5 → -1, 1.0 → 0, 2.0 → 1),
    // clamped to that range.
    void setPitch(double pitch) override;
    void setLanguage(const QString& bcp47) override;
    // The 0.0 … 1.0 rate maps linearly onto the engine's -1.0 … 1.0 (0.5 → 0, 0.55 → 0.1), clamped to that range.
    void setRate(double rate) override;
    void speak(const QString& text) override;
    void stop() override;

    QTextToSpeech& engine();

private:
    std::unique_ptr<QTextToSpeech> m_engine;
};

} // namespace kobalin

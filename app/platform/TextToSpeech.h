// Speaks a text aloud.
#pragma once

#include <QString>

namespace kobalin {

class TextToSpeech {
public:
    virtual ~TextToSpeech() = default;
    virtual void setVolume(double volume) = 0;          // 0.0 silent … 1.0 loudest; louder values play at 1.0
    virtual void setPitch(double pitch) = 0;            // multiplier of the voice's pitch: 0.5 … 1.0 own … 2.0
    virtual void setLanguage(const QString& bcp47) = 0; // for example "en-US"
    virtual void setRate(double rate) = 0;              // 0.0 slowest … 0.5 normal … 1.0 fastest
    virtual void speak(const QString& text) = 0;
    virtual void stop() = 0;
};

} // namespace kobalin

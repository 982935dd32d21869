// Speaks a text aloud.
#pragma once

#include <QString>

namespace kobalin {

class TextToSpeech {
public:
    virtual ~TextToSpeech() = default;
    virtual void setLanguage(const QString& bcp47) = 0; // for example "en-US"
    virtual void setRate(double rate) = 0;              // -1.0 slow … 0 normal … 1.0 fast
    virtual void speak(const QString& text) = 0;
    virtual void stop() = 0;
};

} // namespace kobalin

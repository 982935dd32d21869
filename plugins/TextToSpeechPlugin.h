// Speaks texts with the media module's speech engine (SpeechEngine), made on the first request. Without the module
// nothing is spoken; the loader has logged why.
#pragma once

#include "MediaModuleLoader.h"
#include "platform/Plugin.h"
#include "platform/TextToSpeech.h"

#include <memory>

namespace kobalin {

class TextToSpeechPlugin final : public Plugin, public TextToSpeech {
public:
    explicit TextToSpeechPlugin(std::shared_ptr<MediaModuleLoader> media);
    ~TextToSpeechPlugin() override;

    void setVolume(double volume) override;
    void setPitch(double pitch) override;
    void setLanguage(const QString& bcp47) override;
    void setRate(double rate) override;
    void speak(const QString& text) override;
    void stop() override;

private:
    // The engine, made on the first call; nullptr without the module.
    TextToSpeech* engine();

    std::shared_ptr<MediaModuleLoader> m_media;
    std::unique_ptr<TextToSpeech> m_engine;
};

} // namespace kobalin

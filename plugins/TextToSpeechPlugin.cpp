/*
 * Forwards each speech call to an engine taken from the media module. Every call except stop()
 * goes through engine(), and each one does nothing while no engine exists.
 */
#include "TextToSpeechPlugin.h"

#include <utility>

namespace kobalin {

TextToSpeechPlugin::TextToSpeechPlugin(std::shared_ptr<MediaModuleLoader> media)
    : Plugin(QStringLiteral("TextToSpeechPlugin")), m_media(std::move(media)) {}

TextToSpeechPlugin::~TextToSpeechPlugin() = default;

// While no engine has been made, each call asks the loader for the module again. An engine is made
// only once the module is there.
TextToSpeech* TextToSpeechPlugin::engine() {
    if (!m_engine) {
        if (MediaModule* module = m_media->module())
            m_engine = module->createTextToSpeech();
    }
    return m_engine.get();
}

void TextToSpeechPlugin::setVolume(double volume) {
    if (TextToSpeech* speech = engine())
        speech->setVolume(volume);
}

void TextToSpeechPlugin::setPitch(double pitch) {
    if (TextToSpeech* speech = engine())
        speech->setPitch(pitch);
}

void TextToSpeechPlugin::setLanguage(const QString& bcp47) {
    if (TextToSpeech* speech = engine())
        speech->setLanguage(bcp47);
}

void TextToSpeechPlugin::setRate(double rate) {
    if (TextToSpeech* speech = engine())
        speech->setRate(rate);
}

void TextToSpeechPlugin::speak(const QString& text) {
    if (TextToSpeech* speech = engine())
        speech->speak(text);
}

void TextToSpeechPlugin::stop() {
    // Uses m_engine directly instead of engine(), so a stop before any speech asks nothing of the
    // loader.
    if (m_engine) // nothing to stop before anything was spoken
        m_engine->stop();
}

} // namespace kobalin

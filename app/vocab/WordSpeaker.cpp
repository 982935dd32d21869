/*
 * Applies the fixed voice settings and speaks a word through the TextToSpeech plug-in found in the
 * registry reachable from this object.
 */
#include "vocab/WordSpeaker.h"

#include "core/Log.h"
#include "platform/PluginRegistry.h"
#include "platform/TextToSpeech.h"

namespace kobalin {

void WordSpeaker::speakWord(TextToSpeech& engine, const QString& word) {
    engine.setVolume(volume);
    engine.setPitch(pitch);
    engine.setRate(rate);
    engine.setLanguage(QString::fromLatin1(language));
    engine.speak(word);
}

void WordSpeaker::speak(const QString& word) {
    const PluginRegistry* registry = PluginRegistry::of(this);
    // The engine is looked up on every press, so the plug-in is used only if it was registered by
    // the time the button is pressed.
    TextToSpeech* engine = registry ? registry->find<TextToSpeech>() : nullptr;
    if (!engine) {
        logLine(QStringLiteral("No speech engine is registered; cannot speak ") + word);
        return;
    }
    speakWord(*engine, word);
}

} // namespace kobalin

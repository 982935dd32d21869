/*
 * Drives a QTextToSpeech that is made lazily by engine(). Each setter maps the caller's scale onto
 * the engine's own ranges.
 */
#include "SpeechEngine.h"

#include <QLocale>
#include <QTextToSpeech>

#include <algorithm>
#include <cmath>

namespace kobalin {

namespace {

const QString fallbackEngine = QStringLiteral("flite");

// Switches to the fallback only when the default offers no voices, the default is not already that
// engine, and the fallback is installed. Otherwise the default is kept even with no voices.
std::unique_ptr<QTextToSpeech> createEngine() {
    auto engine = std::make_unique<QTextToSpeech>();
    if (engine->availableVoices().isEmpty() && engine->engine() != fallbackEngine &&
        QTextToSpeech::availableEngines().contains(fallbackEngine))
        engine->setEngine(fallbackEngine);
    return engine;
}

} // namespace

SpeechEngine::SpeechEngine() = default;

SpeechEngine::~SpeechEngine() = default;

QTextToSpeech& SpeechEngine::engine() {
    if (!m_engine)
        m_engine = createEngine();
    return *m_engine;
}

void SpeechEngine::setVolume(double volume) {
    engine().setVolume(std::clamp(volume, 0.0, 1.0));
}

void SpeechEngine::setPitch(double pitch) {
    // A zero or negative multiplier has no logarithm and becomes the lowest pitch, -1. For
    // example, 4.0 gives log2 = 2, which is clamped to 1.
    const double enginePitch = pitch > 0 ? std::log2(pitch) : -1.0;
    engine().setPitch(std::clamp(enginePitch, -1.0, 1.0));
}

void SpeechEngine::setLanguage(const QString& bcp47) {
    const QLocale wanted(bcp47);
    const QList<QLocale> offered = engine().availableLocales();
    if (offered.contains(wanted)) {
        engine().setLocale(wanted);
        return;
    }
    // The first offered locale with the same language wins. For example, "en-GB" may be picked for
    // "en-US".
    const auto sameLanguage = std::find_if(offered.begin(), offered.end(), [&wanted](const QLocale& locale) {
        return locale.language() == wanted.language();
    });
    if (sameLanguage != offered.end())
        engine().setLocale(*sameLanguage);
}

void SpeechEngine::setRate(double rate) {
    engine().setRate(std::clamp((rate - 0.5) * 2.0, -1.0, 1.0));
}

void SpeechEngine::speak(const QString& text) {
    engine().say(text);
}

// Does not call engine(), so stopping never creates an engine just to stop it.
void SpeechEngine::stop() {
    if (m_engine)
        m_engine->stop();
}

} // namespace kobalin

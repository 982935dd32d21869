// Speaks one word with the text-to-speech plug-in. Each speak button holds its own speaker; every press sets
// volume, pitch, rate and language, in that order, before the word is spoken, so the first press already speaks
// with them.
#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace kobalin {

class TextToSpeech;

class WordSpeaker : public QObject {
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr double volume = 10.0; // above the engine's range: the plug-in plays it at its loudest
    static constexpr double pitch = 1.0;   // the voice's own pitch
    static constexpr double rate = 0.55;   // a little faster than the voice's normal 0.5
    static constexpr char language[] = "en-US";

    using QObject::QObject;

    // The steps of one press on `engine`.
    static void speakWord(TextToSpeech& engine, const QString& word);

    // Speaks with the plug-in registered for this object's engine; without one the press is logged and ignored.
    Q_INVOKABLE void speak(const QString& word);
};

} // namespace kobalin

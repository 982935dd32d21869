// Audio for the listening content: 16-bit mono PCM assembled in memory from speech (espeak-ng when it is
// installed, else tone patterns that follow the rhythm of the text), pauses and earlier clips, written as WAV
// and, when sox is installed, encoded as Ogg Vorbis.
#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

namespace kobalin::service {

class SpeechAudio {
public:
    static constexpr int sampleRate = 22050;

    explicit SpeechAudio(bool useSpeech) : m_useSpeech(useSpeech) {}

    void speak(const QString& voice, const QString& text); // voice: n, m, f, m2, f2
    void pause(int milliseconds);
    // Appends the samples of a WAV file written by writeWav.
    void appendWavFile(const QString& path);

    QByteArray wav() const;
    qsizetype sampleCount() const { return m_samples.size(); }

    static QVector<qint16> samplesOfWav(const QByteArray& wav);

private:
    void tones(const QString& voice, const QString& text);
    bool m_useSpeech;
    QVector<qint16> m_samples;
};

} // namespace kobalin::service

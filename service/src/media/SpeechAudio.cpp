#include "media/SpeechAudio.h"

#include <QFile>
#include <QProcess>
#include <QtEndian>

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace kobalin::service {

namespace {

// "f", "f2", "m" and "m2" pick US or British voice variants. Any other value gets the narrator
// voice.
QString espeakVoice(const QString& voice) {
    if (voice == QLatin1String("f")) {
        return QStringLiteral("en-us+f3");
    }
    if (voice == QLatin1String("f2")) {
        return QStringLiteral("en-gb+f2");
    }
    if (voice == QLatin1String("m")) {
        return QStringLiteral("en-us+m3");
    }
    if (voice == QLatin1String("m2")) {
        return QStringLiteral("en-gb+m4");
    }
    return QStringLiteral("en-gb+m1"); // narrator
}

double toneBase(const QString& voice) {
    // Base pitch: 520 Hz for voices starting with 'f' ("f2" included), 300 for 'm', 400 otherwise.
    return voice.startsWith(QLatin1Char('f')) ? 520.0 : voice.startsWith(QLatin1Char('m')) ? 300.0 : 400.0;
}

} // namespace

QVector<qint16> SpeechAudio::samplesOfWav(const QByteArray& wav) {
    // RIFF/WAVE with 16-bit PCM: walk the chunks to "data". Streams written with an unknown size carry
    // 0xFFFFFFFF there, so the rest of the file is taken.
    if (wav.size() < 12 || !wav.startsWith("RIFF") || wav.mid(8, 4) != "WAVE") {
        throw std::runtime_error("not a WAV stream");
    }
    qsizetype offset = 12;
    while (offset + 8 <= wav.size()) {
        const QByteArray id = wav.mid(offset, 4);
        const quint32 size = qFromLittleEndian<quint32>(wav.constData() + offset + 4);
        if (id == "data") {
            const qsizetype start = offset + 8;
            qsizetype length = wav.size() - start;
            // The declared size is used only when it is nonzero, is not the unknown-size marker,
            // and is shorter than the bytes left. Otherwise the data runs to the end of the
            // stream.
            if (size != 0xFFFFFFFFu && size != 0 && static_cast<qsizetype>(size) < length) {
                length = size;
            }
            // An odd trailing byte does not form a sample and is dropped.
            QVector<qint16> samples(length / 2);
            for (qsizetype i = 0; i < samples.size(); ++i) {
                samples[i] = qFromLittleEndian<qint16>(wav.constData() + start + i * 2);
            }
            return samples;
        }
        // Chunks are padded to an even length: a chunk of size 5 advances the offset by 8 + 5 + 1
        // = 14.
        offset += 8 + size + (size & 1u);
    }
    throw std::runtime_error("WAV stream without data");
}

void SpeechAudio::speak(const QString& voice, const QString& text) {
    if (!m_useSpeech) {
        tones(voice, text);
        return;
    }
    QProcess espeak;
    // "--" ends the options: a content text that begins with "-" is spoken, never read as an option.
    espeak.start(QStringLiteral("espeak-ng"),
                 {QStringLiteral("-v"), espeakVoice(voice), QStringLiteral("-s"), QStringLiteral("150"),
                  QStringLiteral("--stdout"), QStringLiteral("--"), text});
    // espeak-ng gets 30 seconds. On timeout, a crash or a nonzero exit, the process is killed and
    // tones are used instead, so a clip is still produced.
    if (!espeak.waitForFinished(30000) || espeak.exitStatus() != QProcess::NormalExit || espeak.exitCode() != 0) {
        espeak.kill();
        tones(voice, text);
        return;
    }
    m_samples += samplesOfWav(espeak.readAllStandardOutput());
}

void SpeechAudio::tones(const QString& voice, const QString& text) {
    // One short tone per word, its pitch varying with the word, so that clips have length and rhythm.
    const double base = toneBase(voice);
    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& word : words) {
        // A word lasts 60 ms plus 35 ms per character, capped at 450 ms: 4 characters give 200 ms,
        // and 12 or more give 450.
        const int length = sampleRate * std::min<int>(60 + 35 * static_cast<int>(word.size()), 450) / 1000;
        // The pitch goes up in 40 Hz steps with the word length modulo 5. A 4-letter word for "f"
        // is 520 + 160 = 680 Hz.
        const double frequency = base + 40.0 * (word.size() % 5);
        for (int i = 0; i < length; ++i) {
            // Volume ramps up over the first 200 samples and down over the last 200, which avoids
            // clicks at the edges of each tone.
            const double envelope = std::min(1.0, std::min(i, length - i) / 200.0);
            m_samples.append(
                static_cast<qint16>(9000.0 * envelope * std::sin(2.0 * std::numbers::pi * frequency * i / sampleRate)));
        }
        pause(70);
    }
}

void SpeechAudio::pause(int milliseconds) {
    // Appends zero samples: the number is sampleRate times milliseconds / 1000.
    m_samples.resize(m_samples.size() + static_cast<qsizetype>(sampleRate) * milliseconds / 1000, 0);
}

void SpeechAudio::appendWavFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("cannot read " + path.toStdString());
    }
    m_samples += samplesOfWav(file.readAll());
}

QByteArray SpeechAudio::wav() const {
    const quint32 dataBytes = static_cast<quint32>(m_samples.size() * 2);
    QByteArray out;
    out.reserve(44 + dataBytes);
    auto put32 = [&out](quint32 value) {
        char bytes[4];
        qToLittleEndian(value, bytes);
        out.append(bytes, 4);
    };
    auto put16 = [&out](quint16 value) {
        char bytes[2];
        qToLittleEndian(value, bytes);
        out.append(bytes, 2);
    };
    out.append("RIFF");
    // The RIFF size counts everything after this field: the 36 header bytes that follow plus the
    // data.
    put32(36 + dataBytes);
    out.append("WAVEfmt ");
    put32(16);
    put16(1); // PCM
    put16(1); // mono
    put32(sampleRate);
    // Byte rate is sampleRate * 2 and block align is 2, since each mono frame is one 2-byte
    // sample.
    put32(sampleRate * 2);
    put16(2);
    put16(16);
    out.append("data");
    put32(dataBytes);
    for (const qint16 sample : m_samples) {
        put16(static_cast<quint16>(sample));
    }
    return out;
}

} // namespace kobalin::service

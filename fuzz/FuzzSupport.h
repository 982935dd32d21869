// Helpers shared by the fuzz targets.
#pragma once

#include "core/Log.h"
#include "crypto/Decoders.h"

#include <QByteArrayView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace kobalin::fuzz {

// Fixed test keys: 24 characters select AES-192, 32 characters AES-256.
inline constexpr char titleKey[] = "fuzz-title-key-24-chars!";
inline constexpr char contentKey[] = "fuzz-content-key-32-characters!!";
inline constexpr char ivText[] = "000102030405060708090a0b0c0d0e0f";

// Failures are expected by the thousand: keep them off standard output.
inline void silenceLog() {
    static const bool silenced = [] {
        setLogSink([](const QString&) {});
        return true;
    }();
    (void)silenced;
}

inline QByteArrayView bytes(const uint8_t* data, size_t size) {
    return QByteArrayView(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

// The input parsed as a JSON document (null when it is not one).
inline QJsonDocument jsonOf(const uint8_t* data, size_t size) {
    return QJsonDocument::fromJson(
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
}

// The objects a reply holds: the document itself when it is an object, else the objects among its elements.
inline QList<QJsonObject> objectsOf(const QJsonDocument& document) {
    if (document.isObject())
        return {document.object()};
    QList<QJsonObject> objects;
    for (const QJsonValue& element : document.array()) {
        if (element.isObject())
            objects.append(element.toObject());
    }
    return objects;
}

enum class Decoder { testTitle, lcTest, rcTest, rcQuizTest, quizTitle, finishQuiz, rcFavAnswer, count };

inline Decoder decoderFor(uint8_t selector) {
    return static_cast<Decoder>(selector % static_cast<uint8_t>(Decoder::count));
}

inline QByteArrayView keyFor(Decoder decoder) {
    return decoder == Decoder::testTitle ? QByteArrayView(titleKey) : QByteArrayView(contentKey);
}

// Runs one decoder; whether it yields a record does not matter, only that it never crashes.
inline void runDecoder(Decoder decoder, QByteArrayView ciphertext, const QString& iv) {
    const QByteArrayView key = keyFor(decoder);
    switch (decoder) {
    case Decoder::testTitle:
        (void)decryptTestTitle(ciphertext, iv, key);
        break;
    case Decoder::lcTest:
        (void)decryptLCTest(ciphertext, iv, key);
        break;
    case Decoder::rcTest:
        (void)decryptRCTest(ciphertext, QStringLiteral("ETS2024RC1"), iv, key);
        break;
    case Decoder::rcQuizTest:
        (void)decryptRCTest(ciphertext, QStringLiteral("P6Quiz2"), iv, key);
        break;
    case Decoder::quizTitle:
        (void)decryptQuizTitle(ciphertext, iv, key);
        break;
    case Decoder::finishQuiz:
        (void)decryptFinishQuizModel(ciphertext, iv, key);
        break;
    case Decoder::rcFavAnswer:
    case Decoder::count:
        (void)decryptRCFavAnswer(ciphertext, QStringLiteral("P5Quiz3"), iv, key);
        break;
    }
}

} // namespace kobalin::fuzz

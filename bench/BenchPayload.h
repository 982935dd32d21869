// What the benchmarks decode: response bodies as the service sends them, each element of "data" a Base64 AES-256-CBC
// ciphertext of one JSON text under the envelope's IV.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <openssl/evp.h>

#include <cstdlib>
#include <memory>

namespace kobalin::bench {

inline const QByteArray ivBytes = QByteArray::fromHex("5f3c9a0e71d2b48866a1c0ffee123456");

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

inline QByteArray encrypt(QByteArrayView key, const QByteArray& plaintext) {
    CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    QByteArray out(plaintext.size() + 16, Qt::Uninitialized);
    auto* outBytes = reinterpret_cast<unsigned char*>(out.data());
    int written = 0;
    int last = 0;
    if (EVP_EncryptInit_ex(context.get(), EVP_aes_256_cbc(), nullptr,
                           reinterpret_cast<const unsigned char*>(key.data()),
                           reinterpret_cast<const unsigned char*>(ivBytes.constData())) != 1 ||
        EVP_EncryptUpdate(context.get(), outBytes, &written, reinterpret_cast<const unsigned char*>(plaintext.data()),
                          static_cast<int>(plaintext.size())) != 1 ||
        EVP_EncryptFinal_ex(context.get(), outBytes + written, &last) != 1)
        std::abort();
    out.truncate(written + last);
    return out;
}

struct Payload {
    QByteArray body;                  // the response body: [{"user": IV hex, "data": [Base64, ...]}]
    QList<QByteArray> rawCiphertexts; // the same ciphertexts as bytes, for the bare path
    qsizetype items = 0;
};

// The body carrying `plaintexts`, each encrypted with `key`.
inline Payload makePayload(QByteArrayView key, const QList<QByteArray>& plaintexts) {
    Payload payload;
    QJsonArray data;
    for (const QByteArray& plaintext : plaintexts) {
        const QByteArray ciphertext = encrypt(key, plaintext);
        payload.rawCiphertexts << ciphertext;
        data.append(QString::fromLatin1(ciphertext.toBase64()));
    }
    const QJsonArray body{
        QJsonObject{{QStringLiteral("user"), QString::fromLatin1(ivBytes.toHex())}, {QStringLiteral("data"), data}}};
    payload.body = QJsonDocument(body).toJson(QJsonDocument::Compact);
    return payload;
}

} // namespace kobalin::bench

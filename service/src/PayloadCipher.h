// Encryption of the payloads that the application decrypts: AES-CBC with PKCS#7 padding, the key length
// (24 or 32 bytes of key text) choosing AES-192 or AES-256, a fresh random IV for every response.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace kobalin::service {

class PayloadCipher {
public:
    // A random 16-byte initialisation vector.
    static QByteArray randomIv();

    // AES-CBC/PKCS#7 ciphertext of plaintext under the UTF-8 bytes of keyText (24 or 32 bytes).
    // Throws std::runtime_error when the key has another length or OpenSSL fails.
    static QByteArray encrypt(const QByteArray& plaintext, const QString& keyText, const QByteArray& iv);

    // The encrypted-list envelope: [{"user": hex IV, "data": [Base64 ciphertext, ...]}], one fresh IV shared by
    // all records of the response.
    static QByteArray envelope(const QList<QByteArray>& plaintexts, const QString& keyText);
};

} // namespace kobalin::service

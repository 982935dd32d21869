// AES in CBC mode with PKCS#7 padding, on OpenSSL 3's EVP interface.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

namespace kobalin {

inline constexpr qsizetype aesBlockSize = 16;

// Decrypts `ciphertext` with `key` (24 bytes: AES-192, 32 bytes: AES-256) and the 16-byte `iv`, and removes the
// padding. Fails on any other key or IV length, on a ciphertext that is empty or not a whole number of blocks,
// and on bad padding (the usual result of a wrong key). The cipher context is the thread's, set up anew for every
// call.
std::optional<QByteArray> decryptAesCbc(QByteArrayView key, QByteArrayView iv, QByteArrayView ciphertext,
                                        QString* error);
// The same in place: `buffer` holds the ciphertext and, on success, the plaintext (it keeps its capacity). On a
// failure its content is undefined.
bool decryptAesCbcInPlace(QByteArrayView key, QByteArrayView iv, QByteArray& buffer, QString* error);

} // namespace kobalin

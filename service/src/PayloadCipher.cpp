/*
 * Encrypts payloads through OpenSSL's EVP interface: randomIv() supplies the IV, encrypt() turns
 * one plaintext into padded ciphertext, and envelope() encrypts a list under one IV and wraps it
 * in the JSON array the clients read.
 */
#include "PayloadCipher.h"

#include "JsonText.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>
#include <stdexcept>

namespace kobalin::service {

QByteArray PayloadCipher::randomIv() {
    QByteArray iv(16, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(iv.data()), static_cast<int>(iv.size())) != 1) {
        throw std::runtime_error("RAND_bytes failed");
    }
    return iv;
}

QByteArray PayloadCipher::encrypt(const QByteArray& plaintext, const QString& keyText, const QByteArray& iv) {
    // The key is the UTF-8 encoding of the text, so a 24-character text with one two-byte
    // character is 25 bytes and is rejected.
    const QByteArray key = keyText.toUtf8();
    const EVP_CIPHER* cipher = nullptr;
    if (key.size() == 24) {
        cipher = EVP_aes_192_cbc();
    } else if (key.size() == 32) {
        cipher = EVP_aes_256_cbc();
    } else {
        throw std::runtime_error("key text must be 24 or 32 bytes");
    }
    if (iv.size() != 16) {
        throw std::runtime_error("IV must be 16 bytes");
    }
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    if (!ctx || EVP_EncryptInit_ex(ctx.get(), cipher, nullptr, reinterpret_cast<const unsigned char*>(key.constData()),
                                   reinterpret_cast<const unsigned char*>(iv.constData())) != 1) {
        throw std::runtime_error("EVP_EncryptInit_ex failed");
    }
    // Padding adds 1 to 16 bytes, so 16 spare bytes suffice: a 20-byte plaintext gives 32 bytes of
    // ciphertext, a 16-byte one also 32, and the buffer is truncated to what was written.
    QByteArray out(plaintext.size() + 16, '\0');
    int written = 0;
    int finalWritten = 0;
    auto* outBytes = reinterpret_cast<unsigned char*>(out.data());
    if (EVP_EncryptUpdate(ctx.get(), outBytes, &written, reinterpret_cast<const unsigned char*>(plaintext.constData()),
                          static_cast<int>(plaintext.size())) != 1 ||
        EVP_EncryptFinal_ex(ctx.get(), outBytes + written, &finalWritten) != 1) {
        throw std::runtime_error("AES encryption failed");
    }
    out.truncate(written + finalWritten);
    return out;
}

QByteArray PayloadCipher::envelope(const QList<QByteArray>& plaintexts, const QString& keyText) {
    // Every plaintext of one envelope is encrypted with the same IV, which is sent once, as hex.
    const QByteArray iv = randomIv();
    JsonArrayText data;
    for (const QByteArray& plaintext : plaintexts) {
        data.add(QString::fromLatin1(encrypt(plaintext, keyText, iv).toBase64()));
    }
    JsonObjectText first;
    first.add(QStringLiteral("user"), QString::fromLatin1(iv.toHex()));
    first.add(QStringLiteral("data"), data);
    return JsonArrayText().add(first).toJson();
}

} // namespace kobalin::service

#include "crypto/AesCbc.h"

#include <openssl/evp.h>

#include <climits>
#include <memory>

namespace kobalin {

namespace {

struct CipherContextFree {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree>;

// The algorithm objects are fetched once and kept for the whole run; fetching them is the costly part of an
// implicit lookup, while a context per ciphertext is cheap.
const EVP_CIPHER* cipherForKeyLength(qsizetype keyLength) {
    static EVP_CIPHER* const aes192 = EVP_CIPHER_fetch(nullptr, "AES-192-CBC", nullptr);
    static EVP_CIPHER* const aes256 = EVP_CIPHER_fetch(nullptr, "AES-256-CBC", nullptr);
    switch (keyLength) {
    case 24:
        return aes192;
    case 32:
        return aes256;
    default:
        return nullptr;
    }
}

bool fail(QString* error, const QString& text) {
    if (error)
        *error = text;
    return false;
}

const unsigned char* bytes(QByteArrayView view) {
    return reinterpret_cast<const unsigned char*>(view.data());
}

} // namespace

std::optional<QByteArray> decryptAesCbc(QByteArrayView key, QByteArrayView iv, QByteArrayView ciphertext,
                                        QString* error) {
    QByteArray buffer = ciphertext.toByteArray();
    if (!decryptAesCbcInPlace(key, iv, buffer, error))
        return std::nullopt;
    return buffer;
}

bool decryptAesCbcInPlace(QByteArrayView key, QByteArrayView iv, QByteArray& buffer, QString* error) {
    const EVP_CIPHER* cipher = cipherForKeyLength(key.size());
    if (!cipher)
        return fail(error, QStringLiteral("key must be 24 or 32 bytes, not %1").arg(key.size()));
    if (iv.size() != aesBlockSize)
        return fail(error, QStringLiteral("IV must be 16 bytes, not %1").arg(iv.size()));
    if (buffer.isEmpty())
        return fail(error, QStringLiteral("ciphertext is empty"));
    if (buffer.size() % aesBlockSize != 0)
        return fail(error,
                    QStringLiteral("ciphertext length %1 is not a whole number of 16-byte blocks").arg(buffer.size()));
    if (buffer.size() > INT_MAX - aesBlockSize)
        return fail(error, QStringLiteral("ciphertext is too long"));

    // One context per thread, set up again for every ciphertext: set up with the cipher it already has, it keeps
    // its state instead of allocating a new one (a payload is a hundred ciphertexts under one key).
    thread_local const CipherContext context(EVP_CIPHER_CTX_new());
    if (!context || EVP_DecryptInit_ex2(context.get(), cipher, bytes(key), bytes(iv), nullptr) != 1)
        return fail(error, QStringLiteral("cipher set-up failed"));

    // CBC decryption with padding never yields more bytes than it is given, and OpenSSL decrypts in place when
    // the output is the input.
    auto* data = reinterpret_cast<unsigned char*>(buffer.data());
    int written = 0;
    if (EVP_DecryptUpdate(context.get(), data, &written, data, static_cast<int>(buffer.size())) != 1)
        return fail(error, QStringLiteral("decryption failed"));
    int finalWritten = 0;
    if (EVP_DecryptFinal_ex(context.get(), data + written, &finalWritten) != 1)
        return fail(error, QStringLiteral("bad padding (wrong key or damaged ciphertext)"));
    buffer.resize(written + finalWritten);
    return true;
}

} // namespace kobalin

// Input: one selector byte (which decoder), then any plaintext. The harness encrypts the plaintext with the
// decoder's key (AES-CBC, PKCS#7) and gives the decoder its Base64 text, so every input gets past the cipher and
// exercises strict UTF-8, the JSON parse, the "Quiz" list rule and the record readers.
#include "FuzzSupport.h"

#include <QByteArray>

#include <openssl/evp.h>

#include <memory>

using namespace kobalin;

namespace {

QByteArray encrypt(QByteArrayView key, QByteArrayView plaintext) {
    const QByteArray iv = QByteArray::fromHex(fuzz::ivText);
    const EVP_CIPHER* cipher = key.size() == 24 ? EVP_aes_192_cbc() : EVP_aes_256_cbc();
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    QByteArray out(plaintext.size() + 16, Qt::Uninitialized);
    int written = 0;
    int last = 0;
    auto* outBytes = reinterpret_cast<unsigned char*>(out.data());
    if (!context ||
        EVP_EncryptInit_ex(context.get(), cipher, nullptr, reinterpret_cast<const unsigned char*>(key.data()),
                           reinterpret_cast<const unsigned char*>(iv.constData())) != 1 ||
        EVP_EncryptUpdate(context.get(), outBytes, &written, reinterpret_cast<const unsigned char*>(plaintext.data()),
                          static_cast<int>(plaintext.size())) != 1 ||
        EVP_EncryptFinal_ex(context.get(), outBytes + written, &last) != 1)
        abort();
    out.truncate(written + last);
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::silenceLog();
    if (size < 1 || size > 1 << 20)
        return 0;
    const fuzz::Decoder decoder = fuzz::decoderFor(data[0]);
    const QByteArray ciphertext = encrypt(fuzz::keyFor(decoder), fuzz::bytes(data + 1, size - 1));
    fuzz::runDecoder(decoder, ciphertext.toBase64(), QString::fromLatin1(fuzz::ivText));
    return 0;
}

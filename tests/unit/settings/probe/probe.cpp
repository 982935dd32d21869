// Reads the keys of the generated settings header: each must hold exactly the bytes given in hexadecimal on the
// command line (the test-title key, then the Reading key), and must decrypt what those bytes encrypted.
#include "KobalinSettings.h"
#include "crypto/AesCbc.h"

#include <openssl/evp.h>

#include <cstdio>
#include <memory>

using namespace kobalin;

namespace {

// Lets unique_ptr free the OpenSSL context on every return path of encrypt.
struct CipherContextFree {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};

// A separate reference encryption: AES-192-CBC for a 24-byte key, otherwise AES-256-CBC. The
// output has one spare block for the padding EVP_EncryptFinal_ex adds by default, so the 22-byte
// probe text becomes 32 bytes. Any OpenSSL failure returns an empty array, which then fails the
// decryption check.
QByteArray encrypt(const QByteArray& key, const QByteArray& iv, const QByteArray& plain) {
    const EVP_CIPHER* cipher = key.size() == 24 ? EVP_aes_192_cbc() : EVP_aes_256_cbc();
    std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree> context(EVP_CIPHER_CTX_new());
    QByteArray out(plain.size() + aesBlockSize, '\0');
    int written = 0;
    int last = 0;
    const auto* keyBytes = reinterpret_cast<const unsigned char*>(key.constData());
    const auto* ivBytes = reinterpret_cast<const unsigned char*>(iv.constData());
    auto* outBytes = reinterpret_cast<unsigned char*>(out.data());
    if (EVP_EncryptInit_ex(context.get(), cipher, nullptr, keyBytes, ivBytes) != 1 ||
        EVP_EncryptUpdate(context.get(), outBytes, &written, reinterpret_cast<const unsigned char*>(plain.constData()),
                          static_cast<int>(plain.size())) != 1 ||
        EVP_EncryptFinal_ex(context.get(), outBytes + written, &last) != 1)
        return {};
    // Shrinks the buffer to the bytes actually produced by update and final.
    out.resize(written + last);
    return out;
}

// A key holds only when its bytes equal the hex from the command line and decryptAesCbc recovers
// text encrypted under it.
bool keyHolds(const char* label, QByteArrayView headerKey, const char* expectedHex) {
    const QByteArray expected = QByteArray::fromHex(expectedHex);
    if (headerKey != expected) {
        std::printf("%s: the header holds \"%s\", configured \"%s\"\n", label, headerKey.toByteArray().constData(),
                    expected.constData());
        return false;
    }
    // A fixed IV and plaintext are enough, since only agreement between the two AES
    // implementations is tested.
    const QByteArray iv("0123456789abcdef");
    const QByteArray plain("Kobalin settings probe");
    QString error;
    const auto decrypted = decryptAesCbc(headerKey, iv, encrypt(expected, iv, plain), &error);
    if (decrypted != plain) {
        std::printf("%s: decryption with the header's key failed: %s\n", label, qPrintable(error));
        return false;
    }
    std::printf("%s: %lld bytes, decrypts\n", label, static_cast<long long>(headerKey.size()));
    return true;
}

} // namespace

// Exit code 2 for wrong usage, 1 when either key fails, 0 when both hold.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::printf("usage: settings_probe <title key hex> <reading key hex>\n");
        return 2;
    }
    // Both keys are checked and reported before the results are combined, so a failing first key
    // still shows the second one's report.
    const bool title = keyHolds("test title key", QByteArrayView(settings::testTitleKey), argv[1]);
    const bool reading = keyHolds("reading content key", QByteArrayView(settings::readingContentKey), argv[2]);
    return title && reading ? 0 : 1;
}

// Input: a response body. It is read as an encrypted list and, when that succeeds, every element of "data" is
// decoded with the test-title and section decoders.
#include "FuzzSupport.h"
#include "crypto/EncryptedEnvelope.h"

using namespace kobalin;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::silenceLog();
    QString error;
    const auto envelope = EncryptedEnvelope::fromBody(
        QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)), &error);
    if (!envelope)
        return 0;
    (void)envelope->decodeEach(
        [](QByteArrayView ciphertext, const QString& iv) { return decryptTestTitle(ciphertext, iv, fuzz::titleKey); });
    (void)envelope->decodeEach([](QByteArrayView ciphertext, const QString& iv) {
        return decryptRCTest(ciphertext, QStringLiteral("P6Quiz2"), iv, fuzz::contentKey);
    });
    return 0;
}

// Input: one selector byte (which decoder), then the IV text, a line feed, and the ciphertext text, both read as
// UTF-8. Reaches the strict hexadecimal and Base64 checks, the key, IV and block checks and the cipher.
#include "FuzzSupport.h"

using namespace kobalin;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::silenceLog();
    if (size < 1)
        return 0;
    const fuzz::Decoder decoder = fuzz::decoderFor(data[0]);
    const QByteArrayView rest = fuzz::bytes(data + 1, size - 1);
    const qsizetype split = rest.indexOf('\n');
    const QString iv = QString::fromUtf8(split < 0 ? rest : rest.first(split));
    const QString ciphertext = QString::fromUtf8(split < 0 ? QByteArrayView() : rest.sliced(split + 1));
    fuzz::runDecoder(decoder, ciphertext, iv);
    return 0;
}

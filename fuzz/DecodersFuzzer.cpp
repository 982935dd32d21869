// Input: one selector byte (which decoder), then the IV text (read as UTF-8), a line feed, and the ciphertext text
// (its bytes). Reaches the strict hexadecimal and Base64 checks, the key, IV and block checks and the cipher. The
// project's own Base64 decoder is also checked against Qt's on every text Qt can judge the same way (ASCII, padded
// length): both must accept the same texts with the same bytes.
#include "FuzzSupport.h"
#include "crypto/StrictDecoding.h"

#include <cstdlib>

using namespace kobalin;

namespace {

void checkBase64AgainstQt(QByteArrayView text) {
    if (text.size() % 4 != 0)
        return;
    for (char c : text) {
        if (static_cast<unsigned char>(c) > 0x7f)
            return;
    }
    const auto ours = decodeBase64Strict(text, nullptr);
    const auto qt = QByteArray::fromBase64Encoding(text.toByteArray(), QByteArray::Base64Encoding |
                                                                           QByteArray::AbortOnBase64DecodingErrors);
    // On such texts the two decoders must agree exactly: the same texts accepted, with the same bytes.
    if (bool(qt) != ours.has_value() || (ours && qt.decoded != *ours))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::silenceLog();
    if (size < 1)
        return 0;
    const fuzz::Decoder decoder = fuzz::decoderFor(data[0]);
    const QByteArrayView rest = fuzz::bytes(data + 1, size - 1);
    const qsizetype split = rest.indexOf('\n');
    const QString iv = QString::fromUtf8(split < 0 ? rest : rest.first(split));
    const QByteArrayView ciphertext = split < 0 ? QByteArrayView() : rest.sliced(split + 1);
    fuzz::runDecoder(decoder, ciphertext, iv);
    checkBase64AgainstQt(ciphertext);
    return 0;
}

#include "crypto/StrictDecoding.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace kobalin {

namespace {
bool isHexDigit(QChar c) {
    const char16_t u = c.unicode();
    return (u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F');
}

void setError(QString* error, const QString& text) {
    if (error)
        *error = text;
}

bool invalidBase64(QString* error) {
    setError(error, QStringLiteral("invalid Base64 text"));
    return false;
}

// For each place in a group of four Base64 characters, what every byte adds to the group's 24 bits: its six bits
// moved to that place, or `invalidSextet` for a byte outside the standard alphabet ('=' included: the padding is
// handled apart). OR-ing the four entries decodes the group and flags any bad byte in one test.
constexpr std::uint32_t invalidSextet = 0xff000000u;
constexpr auto base64Places = [] {
    std::array<std::array<std::uint32_t, 256>, 4> places{};
    for (auto& place : places)
        place.fill(invalidSextet);
    const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (std::uint32_t i = 0; i < 64; ++i) {
        for (int place = 0; place < 4; ++place)
            places[place][static_cast<unsigned char>(alphabet[i])] = i << (18 - 6 * place);
    }
    return places;
}();
} // namespace

std::optional<QByteArray> decodeHexStrict(QStringView text, QString* error) {
    if (text.size() % 2 != 0) {
        setError(error, QStringLiteral("hexadecimal text has odd length %1").arg(text.size()));
        return std::nullopt;
    }
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!isHexDigit(text[i])) {
            setError(error, QStringLiteral("hexadecimal text has a non-hex character at %1").arg(i));
            return std::nullopt;
        }
    }
    // Every character is a hex digit now, so Qt's decoder has nothing to skip.
    return QByteArray::fromHex(text.toLatin1());
}

std::optional<QByteArray> decodeBase64Strict(QByteArrayView text, QString* error) {
    QByteArray out;
    if (!decodeBase64Strict(text, out, error))
        return std::nullopt;
    return out;
}

bool decodeBase64Strict(QByteArrayView text, QByteArray& out, QString* error) {
    // Decoded here rather than with QByteArray::fromBase64Encoding: that decoder tests each character against
    // letter ranges and was more than half of the cost of decoding a whole payload. One table lookup per
    // character checks and decodes at once, straight from the bytes of the body.
    if (text.size() % 4 != 0) {
        setError(error, QStringLiteral("Base64 text length %1 is not a multiple of 4").arg(text.size()));
        return false;
    }

    const qsizetype padding = text.endsWith("==") ? 2 : text.endsWith('=') ? 1 : 0;
    out.resize(text.size() / 4 * 3 - padding);
    char* write = out.data();
    const auto* read = reinterpret_cast<const unsigned char*>(text.data());
    const qsizetype fullQuads = text.size() / 4 - (padding ? 1 : 0);

    const auto& [first, second, third, fourth] = base64Places;
    // A bad byte is looked for once, after the loop: the text is nearly always good, and a bad one fails whole.
    std::uint32_t seen = 0;
    qsizetype q = 0;
    // Every quad but the last writes its three bytes as one four-byte store (the next quad overwrites the fourth).
    for (; q + 1 < fullQuads; ++q, read += 4, write += 3) {
        const std::uint32_t bits = first[read[0]] | second[read[1]] | third[read[2]] | fourth[read[3]];
        seen |= bits;
        const std::uint32_t bytes = __builtin_bswap32(bits << 8); // the three bytes first, in order
        std::memcpy(write, &bytes, sizeof bytes);
    }
    for (; q < fullQuads; ++q, read += 4) {
        const std::uint32_t bits = first[read[0]] | second[read[1]] | third[read[2]] | fourth[read[3]];
        seen |= bits;
        *write++ = char(bits >> 16);
        *write++ = char(bits >> 8);
        *write++ = char(bits);
    }
    if (seen & invalidSextet)
        return invalidBase64(error);
    if (padding) { // the last quad: "xx==" gives one byte, "xxx=" two
        const std::uint32_t bits = first[read[0]] | second[read[1]] | (padding == 1 ? third[read[2]] : 0);
        if (bits & invalidSextet)
            return invalidBase64(error);
        *write++ = char(bits >> 16);
        if (padding == 1)
            *write++ = char(bits >> 8);
    }
    return true;
}

} // namespace kobalin

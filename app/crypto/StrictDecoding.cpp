#include "crypto/StrictDecoding.h"

#include <array>
#include <cstdint>

using namespace Qt::StringLiterals;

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

std::optional<QByteArray> invalidBase64(QString* error) {
    setError(error, QStringLiteral("invalid Base64 text"));
    return std::nullopt;
}

// Value of each ASCII character in the standard Base64 alphabet, -1 for every other character ('=' included: the
// padding is handled apart).
constexpr std::array<int8_t, 128> base64Values = [] {
    std::array<int8_t, 128> values{};
    values.fill(-1);
    const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (int8_t i = 0; i < 64; ++i)
        values[static_cast<unsigned char>(alphabet[i])] = i;
    return values;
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

std::optional<QByteArray> decodeBase64Strict(QStringView text, QString* error) {
    // Decoded here rather than with QByteArray::fromBase64Encoding: that decoder tests each character against
    // letter ranges and was more than half of the cost of decoding a whole payload. One table lookup per
    // character checks and decodes at once, straight from the UTF-16 text.
    if (text.size() % 4 != 0) {
        setError(error, QStringLiteral("Base64 text length %1 is not a multiple of 4").arg(text.size()));
        return std::nullopt;
    }
    if (text.isEmpty())
        return QByteArray();

    const qsizetype padding = text.endsWith(u"=="_s) ? 2 : text.endsWith(u'=') ? 1 : 0;
    QByteArray out(text.size() / 4 * 3 - padding, Qt::Uninitialized);
    char* write = out.data();
    const char16_t* read = text.utf16();
    const qsizetype fullQuads = text.size() / 4 - (padding ? 1 : 0);

    auto sextet = [](char16_t c) { return c < 128 ? base64Values[c] : -1; };
    for (qsizetype q = 0; q < fullQuads; ++q, read += 4) {
        const int a = sextet(read[0]), b = sextet(read[1]), c = sextet(read[2]), d = sextet(read[3]);
        if ((a | b | c | d) < 0)
            return invalidBase64(error);
        const uint32_t bits = uint32_t(a) << 18 | uint32_t(b) << 12 | uint32_t(c) << 6 | uint32_t(d);
        *write++ = char(bits >> 16);
        *write++ = char(bits >> 8);
        *write++ = char(bits);
    }
    if (padding) { // the last quad: "xx==" gives one byte, "xxx=" two
        const int a = sextet(read[0]), b = sextet(read[1]), c = padding == 1 ? sextet(read[2]) : 0;
        if ((a | b | c) < 0)
            return invalidBase64(error);
        const uint32_t bits = uint32_t(a) << 18 | uint32_t(b) << 12 | uint32_t(c) << 6;
        *write++ = char(bits >> 16);
        if (padding == 1)
            *write++ = char(bits >> 8);
    }
    return out;
}

} // namespace kobalin

#include "crypto/StrictDecoding.h"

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
    if (text.size() % 4 != 0) {
        setError(error, QStringLiteral("Base64 text length %1 is not a multiple of 4").arg(text.size()));
        return std::nullopt;
    }
    for (QChar c : text) {
        // toLatin1() would turn any wider character into '?', which the decoder rejects anyway; refuse it here so
        // the cause is clear.
        if (c.unicode() > 0x7f) {
            setError(error, QStringLiteral("Base64 text has a non-ASCII character"));
            return std::nullopt;
        }
    }
    auto result = QByteArray::fromBase64Encoding(text.toLatin1(),
                                                 QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!result) {
        setError(error, QStringLiteral("invalid Base64 text"));
        return std::nullopt;
    }
    return std::move(result.decoded);
}

} // namespace kobalin

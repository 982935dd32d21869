// Strict text-to-bytes decoding for encrypted payloads. Qt's own decoders are lenient (fromHex skips junk,
// fromBase64 without flags ignores bad characters); a payload that is not exactly well formed must fail instead.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>

namespace kobalin {

// Hexadecimal text, two digits per byte, upper or lower case, nothing else (no spaces, no prefix).
std::optional<QByteArray> decodeHexStrict(QStringView text, QString* error);

// Standard Base64 (RFC 4648 alphabet with '+' and '/'), padded to a multiple of four characters, no whitespace.
// The text is taken as bytes, as it stands in a response body: any byte outside the alphabet fails.
std::optional<QByteArray> decodeBase64Strict(QByteArrayView text, QString* error);
// The same into `out` (resized; a buffer that is already large enough is reused). False on a failure.
bool decodeBase64Strict(QByteArrayView text, QByteArray& out, QString* error);

} // namespace kobalin

/*
 * Converts the pairing record to and from JSON. DesktopPairing builds the shown QR text with
 * toJson and recovers the code from that text with fromJsonText.
 */
#include "session/QR.h"

#include "core/OrderedJson.h"

#include <QJsonDocument>

namespace kobalin {

// OrderedJson keeps "qrcode" before "fromSystem", so the same record always gives the same text.
QByteArray QR::toJson() const {
    return OrderedJson().add(QStringLiteral("qrcode"), qrcode).add(QStringLiteral("fromSystem"), fromSystem).toJson();
}

// error is written only when a check fails, and "qrcode" is checked first, so a record with both
// fields wrong reports only the "qrcode" error.
std::optional<QR> QR::fromJson(const QJsonObject& object, QString* error) {
    const QJsonValue code = object.value(QLatin1String("qrcode"));
    const QJsonValue flag = object.value(QLatin1String("fromSystem"));
    if (!code.isString()) {
        *error = QStringLiteral("\"qrcode\" is not a text");
        return std::nullopt;
    }
    if (!flag.isBool()) {
        *error = QStringLiteral("\"fromSystem\" is not a boolean");
        return std::nullopt;
    }
    return QR{code.toString(), flag.toBool()};
}

// An empty text fails with Qt's parse message, and valid JSON that is not an object, such as an
// array, fails with "not a JSON object".
std::optional<QR> QR::fromJsonText(const QString& text, QString* error) {
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &parseError);
    if (!document.isObject()) {
        *error = parseError.error != QJsonParseError::NoError ? parseError.errorString()
                                                              : QStringLiteral("not a JSON object");
        return std::nullopt;
    }
    return fromJson(document.object(), error);
}

} // namespace kobalin

// The record shown in the pairing QR code: the room code and a flag telling the phone that a desktop made it.
#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <optional>

namespace kobalin {

struct QR {
    QString qrcode;
    bool fromSystem = true;

    // Compact JSON text, members in the order "qrcode", "fromSystem".
    QByteArray toJson() const;
    // Requires "qrcode" to be a text and "fromSystem" a boolean.
    static std::optional<QR> fromJson(const QJsonObject& object, QString* error);
    static std::optional<QR> fromJsonText(const QString& text, QString* error);
};

} // namespace kobalin

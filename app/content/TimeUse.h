// The time-use object saved with an attempt.
#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QVariant>

#include <optional>

namespace kobalin {

struct TimeUse {
    Q_GADGET
    Q_PROPERTY(QVariant timeUse READ timeUseValue)
    Q_PROPERTY(QVariant userOnTime READ userOnTimeValue)
public:
    std::optional<QString> timeUse;    // time left on the Reading clock, HH:MM:SS; none for Listening
    std::optional<QString> userOnTime; // "UserOnTimeReading.<value>", or "" for Listening

    // "timeUse", "userOnTime" and "expectedTime" must be text or absent; "expectedTime" is not kept.
    static std::optional<TimeUse> fromJson(const QJsonObject& object, QString* error);

    // For QML: the text, or an invalid variant when none.
    QVariant timeUseValue() const { return timeUse ? QVariant(*timeUse) : QVariant(); }
    QVariant userOnTimeValue() const { return userOnTime ? QVariant(*userOnTime) : QVariant(); }

    friend bool operator==(const TimeUse&, const TimeUse&) = default;
};

} // namespace kobalin

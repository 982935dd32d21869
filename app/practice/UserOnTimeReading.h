// How an attempt stands against the Reading clock.
#pragma once

#include <QMetaEnum>
#include <QObject>
#include <QString>

namespace kobalin::userontimereading {
Q_NAMESPACE

enum class UserOnTimeReading {
    yes,      // the clock was running and time was left at its last tick
    no,       // the clock reached zero
    notTimer, // no clock ran
};
Q_ENUM_NS(UserOnTimeReading)

// The form written into a saved record: "UserOnTimeReading." followed by the value's name.
inline QString recordText(UserOnTimeReading value) {
    return QStringLiteral("UserOnTimeReading.") +
           QLatin1StringView(QMetaEnum::fromType<UserOnTimeReading>().valueToKey(static_cast<int>(value)));
}

} // namespace kobalin::userontimereading

namespace kobalin {
using userontimereading::UserOnTimeReading;
} // namespace kobalin

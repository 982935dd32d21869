// The saved attempts of the analytics tab, one entry per record, as the score trend and the exported history show
// them. Built from the same record groups the dashboard reads, so nothing is fetched twice.
#pragma once

#include "content/FinishQuizModel.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace kobalin {

struct AttemptEntry {
    std::optional<QDateTime> savedAt; // the server's timestamp, local time; none when absent or not a number
    QString section;                  // "Reading" or "Listening"
    QString testId;                   // the group's test identifier
    int correct = 0;
    int score = 0;                   // the section's conversion of `correct`
    std::optional<QString> timeLeft; // the record's "timeUse": time left on the Reading clock, HH:MM:SS
    QString onTime;                  // yes, no, notTimer, or "" (see onTimeOf)

    friend bool operator==(const AttemptEntry&, const AttemptEntry&) = default;
};

namespace history {

// A record's on-time value ("UserOnTimeReading." followed by yes, no or notTimer) as the history shows it: the
// name alone; "" for a Listening record's "" and for anything else the service may have stored.
QString onTimeOf(const std::optional<QString>& userOnTime);

// The moment a record was saved: its timestamp (milliseconds since the Unix epoch, decimal digits) in local time.
std::optional<QDateTime> savedAt(const std::optional<QString>& timestamp);

// The time an attempt took: the full Reading time (01:15:00) less the time left, for an attempt whose clock ran
// (on-time value yes or no) and whose time left reads as HH:MM:SS within it; none otherwise (Listening, or no clock).
std::optional<QString> timeUsed(const AttemptEntry& attempt);

// Dated attempts first, oldest to newest, then the undated ones in the order given.
QList<AttemptEntry> inTimeOrder(QList<AttemptEntry> attempts);

} // namespace history

} // namespace kobalin

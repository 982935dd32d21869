// The remaining-time texts: under a seek bar, and as a screen reader says it.
#pragma once

#include <QString>

namespace kobalin {

// The time left as minutes:seconds, with the hours in front only when there are any (05:30, 1:02:03). A
// position past the end gives the size of the overrun in the same form.
QString remainingTimeText(qint64 milliseconds);

// The time left as a screen reader says it: "เหลือเวลา 1 ชั่วโมง 5 นาที 30 วินาที", leaving out hours and minutes
// while there are none; seconds are whole seconds, rounded down. A negative time is read as none left.
QString spokenTimeLeft(qint64 milliseconds);

} // namespace kobalin

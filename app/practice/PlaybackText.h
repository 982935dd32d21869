// The remaining-time text under a seek bar.
#pragma once

#include <QString>

namespace kobalin {

// The time left as minutes:seconds, with the hours in front only when there are any (05:30, 1:02:03). A
// position past the end gives the size of the overrun in the same form.
QString remainingTimeText(qint64 milliseconds);

} // namespace kobalin

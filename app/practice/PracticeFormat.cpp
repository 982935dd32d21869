#include "practice/PracticeFormat.h"

#include "practice/PartBreakdown.h"
#include "practice/PlaybackText.h"

#include <cmath>

namespace kobalin {

int PracticeFormat::accuracyPercent(int correct, int total) const {
    return kobalin::accuracyPercent(correct, total);
}

QString PracticeFormat::remainingTimeText(double milliseconds) const {
    return kobalin::remainingTimeText(std::llround(milliseconds));
}

} // namespace kobalin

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

QStringList PracticeFormat::shownLinks(const QVariantMap& question, const QStringList& keys) const {
    QStringList links;
    for (const QString& key : keys) {
        const QVariant link = question.value(key);
        if (link.isValid() && !link.isNull() && link.toString() != QLatin1String("nil"))
            links.append(link.toString());
    }
    return links;
}

} // namespace kobalin

#include "practice/PlaybackText.h"

#include "practice/TestCache.h"

#include <QRegularExpression>

namespace kobalin {

QString remainingTimeText(qint64 milliseconds) {
    // The full text form is hours:minutes:seconds.fraction; group 1 keeps the hours only when they are not zero
    // and drops the fraction.
    static const QRegularExpression shortForm(QStringLiteral(R"(((^0*[1-9]\d*:)?\d{2}:\d{2})\.\d+$)"));
    QString full = audioPositionText(qAbs(milliseconds));
    if (milliseconds < 0)
        full.prepend(QLatin1Char('-'));
    const QRegularExpressionMatch match = shortForm.match(full);
    return match.hasMatch() ? match.captured(1) : full;
}

} // namespace kobalin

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

QString spokenTimeLeft(qint64 milliseconds) {
    const qint64 seconds = qMax<qint64>(0, milliseconds) / 1000;
    const qint64 hours = seconds / 3600;
    const qint64 minutes = seconds / 60 % 60;
    QString text = QStringLiteral("เหลือเวลา");
    if (hours > 0)
        text += QStringLiteral(" %1 ชั่วโมง").arg(hours);
    if (hours > 0 || minutes > 0)
        text += QStringLiteral(" %1 นาที").arg(minutes);
    return text + QStringLiteral(" %1 วินาที").arg(seconds % 60);
}

} // namespace kobalin

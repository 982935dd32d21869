/*
 * Turns raw record fields into the values the attempt history shows: the on-time label, the saved
 * moment, the time used, and an ordering of attempts by that moment. Each function stands alone
 * and returns none or an empty text for input it cannot read.
 */
#include "analytics/AttemptHistory.h"

#include "practice/Scoring.h"
#include "practice/TestActions.h"

#include <QRegularExpression>

#include <algorithm>
#include <chrono>

using namespace Qt::StringLiterals;

namespace kobalin::history {

namespace {

std::optional<int> secondsOf(const QString& clockText) {
    // Accepts two to four hour digits, with minutes and seconds from 00 to 59: "00:42:30" gives 42
    // * 60 + 30 = 2550, while "1:00:00" or "00:60:00" gives none.
    static const QRegularExpression form(u"^([0-9]{2,4}):([0-5][0-9]):([0-5][0-9])$"_s);
    const QRegularExpressionMatch match = form.match(clockText);
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1).toInt() * 3600 + match.captured(2).toInt() * 60 + match.captured(3).toInt();
}

bool clockRan(const QString& onTime) {
    // Only yes and no mean a clock ran; notTimer and "" do not.
    return onTime == "yes"_L1 || onTime == "no"_L1;
}

} // namespace

QString onTimeOf(const std::optional<QString>& userOnTime) {
    // Every attempt shares one of three texts: a year of attempts holds no copies of them.
    static const QString names[] = {u"yes"_s, u"no"_s, u"notTimer"_s};
    constexpr QLatin1StringView prefix("UserOnTimeReading.");
    // A missing value reads as empty and so returns "". "UserOnTimeReading.no" becomes "no", and a
    // bare "no" is accepted as well.
    QStringView name = userOnTime ? QStringView(*userOnTime) : QStringView();
    if (name.startsWith(prefix))
        name = name.sliced(prefix.size());
    for (const QString& known : names) {
        if (name == known)
            return known;
    }
    return {};
}

std::optional<QDateTime> savedAt(const std::optional<QString>& timestamp) {
    if (!timestamp || timestamp->isEmpty())
        return std::nullopt;
    // Only digits pass, so a sign, a space or a fraction gives none; toLongLong still fails on a
    // number too large for qint64.
    for (const QChar c : *timestamp) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
    }
    bool ok = false;
    const qint64 milliseconds = timestamp->toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return QDateTime::fromMSecsSinceEpoch(milliseconds, Qt::LocalTime);
}

std::optional<QString> timeUsed(const AttemptEntry& attempt) {
    if (!attempt.timeLeft || !clockRan(attempt.onTime))
        return std::nullopt;
    const std::optional<int> left = secondsOf(*attempt.timeLeft);
    // A time left above the full time would give a negative duration, so it yields none. With a
    // full time of 4500 seconds, "00:42:30" left gives 4500 - 2550 = 1950 seconds used.
    if (!left || *left > TestActions::fullReadingSeconds)
        return std::nullopt;
    return scoring::timeDurationToString(std::chrono::seconds(TestActions::fullReadingSeconds - *left));
}

QList<AttemptEntry> inTimeOrder(QList<AttemptEntry> attempts) {
    std::stable_sort(attempts.begin(), attempts.end(), [](const AttemptEntry& a, const AttemptEntry& b) {
        // When either side is undated, a comes first only if a is dated and b is not; two undated
        // entries compare equal, and stable_sort keeps them in the given order.
        if (!a.savedAt || !b.savedAt)
            return a.savedAt.has_value() && !b.savedAt.has_value();
        return *a.savedAt < *b.savedAt;
    });
    return attempts;
}

} // namespace kobalin::history

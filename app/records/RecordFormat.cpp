/*
 * Turns a record's saved timestamp into display text and its Reading-clock status into a coloured
 * line. Both timestamp overloads and hasMoment share one path. milliseconds() accepts only a
 * string of 1 to 19 digits, fromMSecsSinceEpoch places that value in a zone, and the date and time
 * parts are padded by hand. Any failure along the way yields noMoment(), and hasMoment compares
 * against that dash.
 */
#include "records/RecordFormat.h"

#include <QDateTime>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace kobalin {

namespace {

std::optional<qint64> milliseconds(const QVariant& timestamp) {
    // A number-typed QVariant is refused even if it holds digits. Nineteen digits can still exceed
    // qint64, and toLongLong reports that through ok.
    static const QRegularExpression digits(u"^\\d{1,19}$"_s);
    if (timestamp.typeId() != QMetaType::QString || !digits.match(timestamp.toString()).hasMatch())
        return std::nullopt;
    bool ok = false;
    const qint64 value = timestamp.toString().toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

// Pads to two digits: 7 becomes "07" and 12 stays "12".
QString twoDigits(int value) {
    return u"%1"_s.arg(value, 2, 10, QLatin1Char('0'));
}

} // namespace

QString RecordFormat::noMoment() {
    return u"\u2013"_s;
}

QString RecordFormat::formatUnixTimestamp(const QVariant& timestamp, const QTimeZone& zone) {
    const std::optional<qint64> ms = milliseconds(timestamp);
    if (!ms)
        return noMoment();
    const QDateTime moment = QDateTime::fromMSecsSinceEpoch(*ms, zone);
    if (!moment.isValid())
        return noMoment();
    const QDate date = moment.date();
    const QTime time = moment.time();
    // The year is not padded. For example, "1700000000000" in UTC gives "2023-11-14 22:13:20".
    return QString::number(date.year()) + u'-' + twoDigits(date.month()) + u'-' + twoDigits(date.day()) + u' ' +
           twoDigits(time.hour()) + u':' + twoDigits(time.minute()) + u':' + twoDigits(time.second());
}

QString RecordFormat::formatUnixTimestamp(const QVariant& timestamp) const {
    return formatUnixTimestamp(timestamp, QTimeZone::systemTimeZone());
}

bool RecordFormat::hasMoment(const QVariant& timestamp) const {
    // UTC is enough here because only whether a moment exists matters, not its local wall time.
    return formatUnixTimestamp(timestamp, QTimeZone::utc()) != noMoment();
}

OnTimeLine RecordFormat::onTimeLine(const QVariant& userOnTime, const QVariant& timeUse, const QString& expectedTime) {
    const QString status = userOnTime.toString();
    // An undefined or null time use leaves the minutes in the text empty.
    const QString left = timeUse.isValid() && !timeUse.isNull() ? timeUse.toString() : QString();
    OnTimeLine line;
    if (status == "UserOnTimeReading.yes"_L1) {
        line.text = u"เวลาที่เหลือ = "_s + left + u" นาที -> น้อยกว่าเวลาที่กำหนด( "_s + expectedTime + u" นาที )"_s;
        line.early = true;
    } else if (status == "UserOnTimeReading.no"_L1) {
        line.text = u"เวลาที่เหลือ = "_s + left + u" นาที -> มากกว่าเวลาที่กำหนด( "_s + expectedTime + u" นาที )"_s;
        line.late = true;
    } else {
        line.text = u"ไม่ได้กดจับเวลา"_s;
    }
    return line;
}

} // namespace kobalin

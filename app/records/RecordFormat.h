// How the records screen shows an attempt record: the moment it was saved and its line against the Reading
// clock.
#pragma once

#include <QObject>
#include <QString>
#include <QTimeZone>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace kobalin {

// A record's line against the Reading clock.
class OnTimeLine {
    Q_GADGET
    QML_VALUE_TYPE(onTimeLine)
    Q_PROPERTY(QString text MEMBER text CONSTANT)
    Q_PROPERTY(bool early MEMBER early CONSTANT) // submitted with time left: green
    Q_PROPERTY(bool late MEMBER late CONSTANT)   // the clock ran out: red
public:
    QString text;
    bool early = false;
    bool late = false;

    friend bool operator==(const OnTimeLine&, const OnTimeLine&) = default;
};

class RecordFormat : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    // The text shown for a record without a usable moment: "–".
    static QString noMoment();

    // A timestamp (decimal digits: milliseconds since the Unix epoch) as "Y-MM-DD hh:mm:ss" in `zone`, every
    // part but the year with two digits. "–" for anything that is not such a number.
    static QString formatUnixTimestamp(const QVariant& timestamp, const QTimeZone& zone);
    // The same in the local time zone.
    Q_INVOKABLE QString formatUnixTimestamp(const QVariant& timestamp) const;
    // Only a record with a usable moment can be deleted: the service finds it by that moment.
    Q_INVOKABLE bool hasMoment(const QVariant& timestamp) const;

    // "UserOnTimeReading.yes": time left, earlier than allowed (green); "UserOnTimeReading.no": the same over
    // the allowed time (red); anything else: "ไม่ได้กดจับเวลา".
    Q_INVOKABLE static kobalin::OnTimeLine onTimeLine(const QVariant& userOnTime, const QVariant& timeUse,
                                                      const QString& expectedTime);
};

} // namespace kobalin

// How the records screen shows a record: the moment it was saved and its line against the Reading clock.
#include "records/RecordFormat.h"

#include <QTest>

using namespace kobalin;

// Each `_data` slot fills a table, and its matching slot runs once per row with that row's values
// fetched by column name.
class RecordFormatTest : public QObject {
    Q_OBJECT
private slots:
    void formatUnixTimestamp_data();
    void formatUnixTimestamp();
    void onTimeLine_data();
    void onTimeLine();
};

// The timestamp is milliseconds since the epoch, held as a text inside a QVariant. Only a text of
// nothing but digits that fits the range gives a date. Anything else shows the dash.
void RecordFormatTest::formatUnixTimestamp_data() {
    QTest::addColumn<QVariant>("timestamp");
    QTest::addColumn<QTimeZone>("zone");
    QTest::addColumn<QString>("shown");
    const QTimeZone utc = QTimeZone::utc();
    const QTimeZone bangkok(7 * 3600);
    QTest::newRow("0 at UTC") << QVariant("0") << utc << "1970-01-01 00:00:00";
    QTest::newRow("one-digit parts") << QVariant("1709252641000") << utc << "2024-03-01 00:24:01";
    // Trace: 1709229599000 ms is 1709229599 s, which is 2024-02-29 17:59:59 UTC. Adding the zone's
    // +7 h gives 00:59:59 on the next day.
    QTest::newRow("local zone moves the day") << QVariant("1709229599000") << bangkok << "2024-03-01 00:59:59";
    // The 999 ms are cut off, not rounded, so the seconds stay at 20 rather than 21.
    QTest::newRow("milliseconds dropped") << QVariant("1718000000999") << utc << "2024-06-10 06:13:20";
    QTest::newRow("a sign is not a digit") << QVariant("-1") << utc << QStringLiteral("\u2013");
    QTest::newRow("not a number") << QVariant("yesterday") << utc << QStringLiteral("\u2013");
    QTest::newRow("digits and more") << QVariant("1718000000000x") << utc << QStringLiteral("\u2013");
    QTest::newRow("empty") << QVariant("") << utc << QStringLiteral("\u2013");
    QTest::newRow("absent") << QVariant() << utc << QStringLiteral("\u2013");
    // The value is a valid time, but it is held as a double rather than a text, so it still shows
    // the dash.
    QTest::newRow("a number, not a text") << QVariant(1718000000000.0) << utc << QStringLiteral("\u2013");
    // Twenty digits exceed a 64-bit integer, so the dash is expected instead of a wrapped date.
    QTest::newRow("too large") << QVariant("99999999999999999999") << utc << QStringLiteral("\u2013");
}

void RecordFormatTest::formatUnixTimestamp() {
    QFETCH(QVariant, timestamp);
    QFETCH(QTimeZone, zone);
    QFETCH(QString, shown);
    QCOMPARE(RecordFormat::formatUnixTimestamp(timestamp, zone), shown);
    QCOMPARE(RecordFormat().hasMoment(timestamp), shown != QStringLiteral("\u2013"));
}

// The status arrives as text such as "UserOnTimeReading.yes". The time used is echoed into the
// line, and the limit comes from the call.
void RecordFormatTest::onTimeLine_data() {
    QTest::addColumn<QVariant>("userOnTime");
    QTest::addColumn<QVariant>("timeUse");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("early");
    QTest::addColumn<bool>("late");
    QTest::newRow("on time") << QVariant("UserOnTimeReading.yes") << QVariant("00:41:07")
                             << "เวลาที่เหลือ = 00:41:07 นาที -> น้อยกว่าเวลาที่กำหนด( 01:15:00 นาที )" << true << false;
    QTest::newRow("over time") << QVariant("UserOnTimeReading.no") << QVariant("00:00:00")
                               << "เวลาที่เหลือ = 00:00:00 นาที -> มากกว่าเวลาที่กำหนด( 01:15:00 นาที )" << false << true;
    QTest::newRow("no clock") << QVariant("UserOnTimeReading.notTimer") << QVariant("") << "ไม่ได้กดจับเวลา" << false
                              << false;
    // A record with no status, whether an empty text or absent, gets the same no-clock line with
    // neither flag set.
    QTest::newRow("Listening record") << QVariant("") << QVariant() << "ไม่ได้กดจับเวลา" << false << false;
    QTest::newRow("absent") << QVariant() << QVariant() << "ไม่ได้กดจับเวลา" << false << false;
}

void RecordFormatTest::onTimeLine() {
    QFETCH(QVariant, userOnTime);
    QFETCH(QVariant, timeUse);
    QFETCH(QString, text);
    QFETCH(bool, early);
    QFETCH(bool, late);
    // The limit "01:15:00" is passed as text and appears in the parentheses of both the early and
    // the late line.
    const OnTimeLine line = RecordFormat::onTimeLine(userOnTime, timeUse, "01:15:00");
    QCOMPARE(line.text, text);
    QCOMPARE(line.early, early);
    QCOMPARE(line.late, late);
}

QTEST_GUILESS_MAIN(RecordFormatTest)
#include "RecordFormatTest.moc"

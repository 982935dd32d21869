// TOEIC section score conversion over every count of correct answers, and the HH:MM:SS clock text.
#include "practice/Scoring.h"

#include <QTest>

#include <climits>

using namespace kobalin::scoring;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// The published conversion tables, one line per ten correct answers (0-9, 10-19, ..., 100).
const QStringList listeningRows{
    u"0 5 5 5 5 5 5 5 5 5"_s,
    u"5 5 5 5 5 5 5 5 10 15"_s,
    u"20 25 30 35 40 45 50 55 60 70"_s,
    u"80 85 90 95 100 105 115 125 135 140"_s,
    u"150 160 170 175 180 190 200 205 215 220"_s, // 43 -> 175, halfway between 170 (42) and 180 (44)
    u"225 230 235 245 255 260 265 275 285 290"_s,
    u"295 300 310 320 325 330 335 340 345 350"_s,
    u"355 360 365 370 375 385 395 400 405 415"_s,
    u"420 425 430 435 440 445 455 460 465 475"_s,
    u"480 485 490 495 495 495 495 495 495 495"_s,
    u"495"_s,
};

// The Reading table has the same layout. Flat steps such as 375 at 81 and 82 correct, or 295 at 68
// and 69, are allowed because the rising check only forbids a fall.
const QStringList readingRows{
    u"0 5 5 5 5 5 5 5 5 5"_s,
    u"5 5 5 5 5 5 5 5 5 5"_s,
    u"5 5 10 15 20 25 30 35 40 45"_s,
    u"55 60 65 70 75 80 85 90 95 105"_s,
    u"115 120 125 130 135 140 145 155 160 170"_s,
    u"175 185 195 205 210 215 220 230 240 245"_s,
    u"250 255 260 270 275 280 285 290 295 295"_s,
    u"300 310 315 320 325 330 335 340 345 355"_s,
    u"360 375 375 385 390 395 405 415 420 425"_s,
    u"435 440 450 455 460 470 475 485 485 490"_s,
    u"495"_s,
};

// Splits every row on single spaces into one list, so entry n is the expected score for n correct.
// Each table must give exactly 101 entries, for 0 to 100.
QStringList flatten(const QStringList& rows) {
    QStringList all;
    for (const QString& row : rows)
        all += row.split(u' ');
    return all;
}

// Any section name other than "Listening" goes to the Reading conversion.
QString convert(const QString& section, int correct) {
    return section == u"Listening"_s ? convertListeningScore(correct) : convertReadingScore(correct);
}

} // namespace

class ScoringTest : public QObject {
    Q_OBJECT
private slots:
    void everyCount_data();
    void everyCount();
    void outsideTheRange_data();
    void outsideTheRange();
    void neverFallsAndStaysOnTheScale_data();
    void neverFallsAndStaysOnTheScale();
    void timeText_data();
    void timeText();
};

// Adds two rows per count, one per section, for all 101 counts.
void ScoringTest::everyCount_data() {
    QTest::addColumn<QString>("section");
    QTest::addColumn<int>("correct");
    QTest::addColumn<QString>("score");
    const QStringList listening = flatten(listeningRows);
    const QStringList reading = flatten(readingRows);
    QCOMPARE(listening.size(), 101);
    QCOMPARE(reading.size(), 101);
    for (int n = 0; n <= 100; ++n) {
        QTest::addRow("Listening %d", n) << u"Listening"_s << n << listening[n];
        QTest::addRow("Reading %d", n) << u"Reading"_s << n << reading[n];
    }
}

void ScoringTest::everyCount() {
    QFETCH(QString, section);
    QFETCH(int, correct);
    QFETCH(QString, score);
    QCOMPARE(convert(section, correct), score);
}

// Any count outside 0 to 100, including the int extremes, converts to "0" in both sections.
void ScoringTest::outsideTheRange_data() {
    QTest::addColumn<int>("correct");
    QTest::newRow("101") << 101;
    QTest::newRow("-1") << -1;
    QTest::newRow("1000") << 1000;
    QTest::newRow("INT_MAX") << INT_MAX;
    QTest::newRow("INT_MIN") << INT_MIN;
}

void ScoringTest::outsideTheRange() {
    QFETCH(int, correct);
    QCOMPARE(convertListeningScore(correct), u"0"_s);
    QCOMPARE(convertReadingScore(correct), u"0"_s);
}

void ScoringTest::neverFallsAndStaysOnTheScale_data() {
    QTest::addColumn<QString>("section");
    QTest::newRow("Listening") << u"Listening"_s;
    QTest::newRow("Reading") << u"Reading"_s;
}

// From 1 to 100 correct, each score must parse as a number, never fall below the one before, stay
// at most 495 and be a multiple of 5. The scores must end at 495. previous starts at 5, so one
// correct answer must give at least 5.
void ScoringTest::neverFallsAndStaysOnTheScale() {
    QFETCH(QString, section);
    QCOMPARE(convert(section, 0), u"0"_s); // no correct answer is 0, not the scale's bottom
    int previous = 5;
    for (int n = 1; n <= 100; ++n) {
        bool isNumber = false;
        const int score = convert(section, n).toInt(&isNumber);
        QVERIFY(isNumber);
        QVERIFY2(score >= previous, qPrintable(u"%1 correct gives %2, below %3"_s.arg(n).arg(score).arg(previous)));
        QVERIFY(score <= 495);
        QCOMPARE(score % 5, 0);
        previous = score;
    }
    QCOMPARE(previous, 495);
}

// Hours are not capped at two digits, so 100 hours gives 100:00:00. Leftover milliseconds are
// dropped, so 61999 ms is 00:01:01. 4500000 ms is the 4500-second Reading allowance.
void ScoringTest::timeText_data() {
    QTest::addColumn<qint64>("milliseconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("Reading allowance") << qint64(4500'000) << u"01:15:00"_s;
    QTest::newRow("one of each") << qint64(3661'000) << u"01:01:01"_s;
    QTest::newRow("59 seconds") << qint64(59'000) << u"00:00:59"_s;
    QTest::newRow("100 hours") << qint64(100LL * 3600'000) << u"100:00:00"_s;
    QTest::newRow("zero") << qint64(0) << u"00:00:00"_s;
    QTest::newRow("fraction dropped") << qint64(61'999) << u"00:01:01"_s;
    QTest::newRow("two-digit fields") << qint64((12 * 3600 + 34 * 60 + 56) * 1000LL) << u"12:34:56"_s;
    QTest::newRow("ten of each") << qint64((10 * 3600 + 10 * 60 + 10) * 1000LL) << u"10:10:10"_s;
}

void ScoringTest::timeText() {
    QFETCH(qint64, milliseconds);
    QFETCH(QString, text);
    QCOMPARE(timeDurationToString(std::chrono::milliseconds(milliseconds)), text);
}

QTEST_GUILESS_MAIN(ScoringTest)
#include "ScoringTest.moc"

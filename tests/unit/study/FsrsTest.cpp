// The scheduler against the algorithm's published examples, to the day (and to the minute on the short steps).
#include "study/Fsrs.h"

#include <QTest>

#include <cmath>

using namespace kobalin;

Q_DECLARE_METATYPE(kobalin::Grade)
Q_DECLARE_METATYPE(kobalin::CardState)
Q_DECLARE_METATYPE(kobalin::CardSchedule)

namespace {

const QDateTime start(QDate(2022, 11, 29), QTime(12, 30), Qt::UTC);

qint64 days(qint64 count) {
    return count * 24 * 60;
}

bool near(double actual, double expected, double tolerance) {
    return std::abs(actual - expected) < tolerance;
}

} // namespace

class FsrsTest : public QObject {
    Q_OBJECT
private slots:
    void intervalsAfterASequenceOfGrades_data();
    void intervalsAfterASequenceOfGrades();
    void firstGrade_data();
    void firstGrade();
    void memoryAfterReviewsDaysApart();
    void sameDayEasyGradesBottomOutTheDifficulty();
    void stabilityBoundsOfTheReferenceScheduler();
    void intervalsStayWithinTheirBounds_data();
    void intervalsStayWithinTheirBounds();
};

void FsrsTest::intervalsAfterASequenceOfGrades_data() {
    QTest::addColumn<QList<Grade>>("grades");
    QTest::addColumn<QList<qint64>>("waits"); // minutes from each grade to the next due moment
    QTest::addColumn<QList<CardState>>("states");
    using enum Grade;
    using enum CardState;
    // open-spaced-repetition/ts-fsrs, packages/fsrs/__tests__/FSRS-6.test.ts, "ivl_history", and
    // open-spaced-repetition/py-fsrs, tests/test_basic.py, test_review_card: each grade given when the card falls
    // due, no fuzz, intervals [0, 2, 11, 46, 163, 498, 0, 0, 2, 4, 7, 12, 21] days. The minutes of the short steps
    // (10 after the first "good", 10 after each "again" in relearning) are py-fsrs's test_good_learning_steps and
    // test_relearning; the states those of open-spaced-repetition/go-fsrs, fsrs_test.go, TestBasicSchedulerExample
    // (there given before each grade).
    QTest::newRow("good x6, again x2, good x5")
        << QList<Grade>{good, good, good, good, good, good, again, again, good, good, good, good, good}
        << QList<qint64>{10, days(2), days(11), days(46), days(163), days(498), 10,
                         10, days(2), days(4),  days(7),  days(12),  days(21)}
        << QList<CardState>{learning,   review, review, review, review, review, relearning,
                            relearning, review, review, review, review, review};
}

void FsrsTest::intervalsAfterASequenceOfGrades() {
    QFETCH(QList<Grade>, grades);
    QFETCH(QList<qint64>, waits);
    QFETCH(QList<CardState>, states);
    CardSchedule card = fsrs::newCard(start);
    QList<qint64> gotWaits;
    QList<CardState> gotStates;
    for (const Grade grade : grades) {
        const QDateTime at = card.due;
        card = fsrs::grade(card, grade, at);
        QCOMPARE(card.lastReview, at);
        gotWaits << at.msecsTo(card.due) / 60000;
        gotStates << card.state;
    }
    QCOMPARE(gotWaits, waits);
    QCOMPARE(gotStates, states);
}

void FsrsTest::firstGrade_data() {
    QTest::addColumn<Grade>("grade");
    QTest::addColumn<qint64>("wait"); // seconds
    QTest::addColumn<CardState>("state");
    QTest::addColumn<double>("stability");
    QTest::addColumn<double>("difficulty");
    QTest::addColumn<double>("recallWhenDue");
    // Stability, difficulty and state: ts-fsrs, packages/fsrs/__tests__/FSRS-6.test.ts, "first repeat"; the chance
    // of recall when due: the same file, "get retrievability" (1, 1, 1, 0.9024733). The waits: py-fsrs,
    // tests/test_basic.py, test_again/hard/good/easy_learning_steps (1 minute, 5.5 minutes, 10 minutes, review)
    // and the 8 scheduled days of "first repeat".
    QTest::newRow("again") << Grade::again << qint64(60) << CardState::learning << 0.212 << 6.4133 << 1.0;
    QTest::newRow("hard") << Grade::hard << qint64(330) << CardState::learning << 1.2931 << 5.11217071 << 1.0;
    QTest::newRow("good") << Grade::good << qint64(600) << CardState::learning << 2.3065 << 2.11810397 << 1.0;
    QTest::newRow("easy") << Grade::easy << qint64(8 * 24 * 3600) << CardState::review << 8.2956 << 1.0 << 0.9024733;
}

void FsrsTest::firstGrade() {
    QFETCH(Grade, grade);
    QFETCH(qint64, wait);
    QFETCH(CardState, state);
    QFETCH(double, stability);
    QFETCH(double, difficulty);
    QFETCH(double, recallWhenDue);
    const CardSchedule fresh = fsrs::newCard(start);
    QCOMPARE(fsrs::retrievability(fresh, start), 0.0);
    const CardSchedule card = fsrs::grade(fresh, grade, start);
    QCOMPARE(start.secsTo(card.due), wait);
    QCOMPARE(card.state, state);
    QVERIFY2(near(card.stability, stability, 1e-8), qPrintable(QString::number(card.stability, 'g', 10)));
    QVERIFY2(near(card.difficulty, difficulty, 1e-8), qPrintable(QString::number(card.difficulty, 'g', 10)));
    QVERIFY2(near(fsrs::retrievability(card, card.due), recallWhenDue, 5e-8),
             qPrintable(QString::number(fsrs::retrievability(card, card.due), 'g', 10)));
}

void FsrsTest::memoryAfterReviewsDaysApart() {
    // ts-fsrs, packages/fsrs/__tests__/FSRS-6.test.ts, "memory state[short-term]" (also py-fsrs,
    // tests/test_basic.py, test_memo_state): again, then good five times, 0, 0, 1, 3, 8 and 21 days apart, gives a
    // stability of 53.62691 and a difficulty of 6.3574867, to four decimals.
    const QList<std::pair<Grade, int>> reviews{{Grade::again, 0}, {Grade::good, 0}, {Grade::good, 1},
                                               {Grade::good, 3},  {Grade::good, 8}, {Grade::good, 21}};
    CardSchedule card = fsrs::newCard(start);
    QDateTime at = start;
    for (const auto& [grade, gap] : reviews) {
        at = at.addDays(gap);
        card = fsrs::grade(card, grade, at);
    }
    QVERIFY2(near(card.stability, 53.62691, 5e-5), qPrintable(QString::number(card.stability, 'g', 10)));
    QVERIFY2(near(card.difficulty, 6.3574867, 5e-5), qPrintable(QString::number(card.difficulty, 'g', 10)));
}

void FsrsTest::sameDayEasyGradesBottomOutTheDifficulty() {
    // py-fsrs, tests/test_basic.py, test_repeated_correct_reviews: ten "easy" grades moments apart leave the
    // difficulty at exactly 1.
    CardSchedule card = fsrs::newCard(start);
    for (int i = 0; i < 10; ++i)
        card = fsrs::grade(card, Grade::easy, start.addMSecs(i));
    QCOMPARE(card.difficulty, 1.0);
}

void FsrsTest::stabilityBoundsOfTheReferenceScheduler() {
    // "good" on the day of the last review may not shrink the stability, which the same-day formula alone would do
    // for a card this stable.
    const CardSchedule stable{CardState::review, 0, 100.0, 5.0, start, start.addSecs(-3600)};
    const CardSchedule next = fsrs::grade(stable, Grade::good, start);
    QCOMPARE(next.stability, 100.0);
    QCOMPARE(start.daysTo(next.due), 100);
    QVERIFY(fsrs::grade(stable, Grade::hard, start).stability < 100.0);
    // Forgetting never raises the stability, though the long-term formula alone would for a card barely learnt
    // and long overdue.
    const CardSchedule barelyLearnt{CardState::review, 0, 0.01, 5.0, start, start.addDays(-100)};
    QVERIFY(fsrs::grade(barelyLearnt, Grade::again, start).stability < 0.01);
}

void FsrsTest::intervalsStayWithinTheirBounds_data() {
    QTest::addColumn<CardSchedule>("card");
    QTest::addColumn<Grade>("grade");
    QTest::addColumn<qint64>("days");
    const QDateTime lastWeek = start.addDays(-7);
    CardSchedule stable{CardState::review, 0, 1e6, 5.0, start, lastWeek};
    CardSchedule fragile{CardState::review, 0, 0.001, 10.0, start, lastWeek};
    // A card stored by a scheduler with more learning steps than these: past the last step, "hard" graduates it.
    CardSchedule farStep{CardState::learning, 7, 2.0, 5.0, start, start.addSecs(-600)};
    QTest::newRow("at most 36500 days") << stable << Grade::easy << qint64(36500);
    QTest::newRow("at least one day") << fragile << Grade::hard << qint64(1);
    QTest::newRow("step beyond the steps") << farStep << Grade::hard << qint64(1);
}

void FsrsTest::intervalsStayWithinTheirBounds() {
    QFETCH(CardSchedule, card);
    QFETCH(Grade, grade);
    QFETCH(qint64, days);
    const CardSchedule next = fsrs::grade(card, grade, start);
    QCOMPARE(next.state, CardState::review);
    QCOMPARE(start.daysTo(next.due), days);
}

QTEST_GUILESS_MAIN(FsrsTest)
#include "FsrsTest.moc"

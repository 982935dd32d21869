// The window in which a delivered pairing lets its learner sign in, on a clock the test sets.
#include "RecentPairings.h"

#include <QTest>

using kobalin::service::RecentPairings;
using namespace std::chrono_literals;

class RecentPairingsTest : public QObject {
    Q_OBJECT
private slots:
    void aDeliveryCountsForFiveMinutes();
};

void RecentPairingsTest::aDeliveryCountsForFiveMinutes() {
    RecentPairings pairings;
    const auto start = RecentPairings::Clock::now();
    QVERIFY(!pairings.deliveredRecently(QStringLiteral("learner-1"), start));
    pairings.delivered(QStringLiteral("learner-1"), start);
    QVERIFY(pairings.deliveredRecently(QStringLiteral("learner-1"), start + 5min));
    QVERIFY(!pairings.deliveredRecently(QStringLiteral("learner-1"), start + 5min + 1ms));
    QVERIFY(!pairings.deliveredRecently(QStringLiteral("learner-2"), start));
    // A later delivery starts the window again; an old one of another learner is dropped meanwhile.
    pairings.delivered(QStringLiteral("learner-2"), start + 1min);
    pairings.delivered(QStringLiteral("learner-1"), start + 4min);
    QVERIFY(pairings.deliveredRecently(QStringLiteral("learner-1"), start + 9min));
    pairings.delivered(QStringLiteral("learner-3"), start + 7min);
    QVERIFY(!pairings.deliveredRecently(QStringLiteral("learner-2"), start + 6min));
}

QTEST_APPLESS_MAIN(RecentPairingsTest)
#include "tst_recentpairings.moc"

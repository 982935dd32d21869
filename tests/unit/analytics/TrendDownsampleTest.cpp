// Thinning the score trend's lines to one corner per pixel column, and their moving averages.
#include "analytics/TrendDownsample.h"

#include <QTest>

#include <cmath>

using namespace kobalin;

class TrendDownsampleTest : public QObject {
    Q_OBJECT
private slots:
    void downsample_data();
    void downsample();
    void trailingMean();
};

namespace {

// `count` points spread evenly over `width` columns, a gentle wave, with a peak at `peak` and a dip at `dip`.
QList<QPointF> wave(qsizetype count, double width, qsizetype peak, qsizetype dip) {
    QList<QPointF> points;
    for (qsizetype i = 0; i < count; ++i) {
        double y = 200 + 20 * std::sin(static_cast<double>(i) / 7);
        if (i == peak)
            y = 5;
        if (i == dip)
            y = 395;
        points.append(QPointF(width * static_cast<double>(i) / static_cast<double>(count), y));
    }
    return points;
}

} // namespace

void TrendDownsampleTest::downsample_data() {
    QTest::addColumn<QList<QPointF>>("points");
    QTest::addColumn<QList<QPointF>>("mustKeep");
    QTest::addColumn<qsizetype>("columns"); // the most points the result may have

    const QList<QPointF> many = wave(10000, 800, 4321, 8765);
    QTest::newRow("10,000 over 800 columns")
        << many << QList<QPointF>{many.first(), many.last(), many[4321], many[8765]} << qsizetype(800);
    const QList<QPointF> some = wave(1000, 900, 10, 990);
    QTest::newRow("a peak and a dip near the ends")
        << some << QList<QPointF>{some.first(), some.last(), some[10], some[990]} << qsizetype(900);
    const QList<QPointF> spaced = wave(50, 900, 3, 4);
    QTest::newRow("already a column apart: unchanged") << spaced << spaced << qsizetype(50);
    const QList<QPointF> one{{10.2, 1}, {10.5, 300}, {10.9, 2}};
    QTest::newRow("one column: the first and the last")
        << one << QList<QPointF>{one.first(), one.last()} << qsizetype(2);
    QTest::newRow("two points") << QList<QPointF>{{1, 1}, {1, 2}} << QList<QPointF>{{1, 1}, {1, 2}} << qsizetype(2);
    QTest::newRow("none") << QList<QPointF>{} << QList<QPointF>{} << qsizetype(0);
}

void TrendDownsampleTest::downsample() {
    QFETCH(QList<QPointF>, points);
    QFETCH(QList<QPointF>, mustKeep);
    QFETCH(qsizetype, columns);
    const QList<QPointF> kept = trend::downsampleToColumns(points);
    QVERIFY2(kept.size() <= columns, qPrintable(QString::number(kept.size())));
    if (!points.isEmpty()) {
        QCOMPARE(kept.first(), points.first());
        QCOMPARE(kept.last(), points.last());
    }
    for (const QPointF& point : mustKeep)
        QVERIFY2(kept.contains(point), qPrintable(QStringLiteral("lost (%1, %2)").arg(point.x()).arg(point.y())));
    // Kept points are some of the given ones, in order, at most one per column between the first and the last.
    qsizetype from = 0;
    for (qsizetype i = 0; i < kept.size(); ++i) {
        from = points.indexOf(kept.at(i), from);
        QVERIFY(from >= 0);
        if (i > 0 && i + 1 < kept.size())
            QVERIFY(std::floor(kept.at(i).x()) > std::floor(kept.at(i - 1).x()));
    }
}

void TrendDownsampleTest::trailingMean() {
    QCOMPARE(trend::trailingMean({100, 200, 300, 400, 500, 600, 700}, 5),
             (QList<double>{100, 150, 200, 250, 300, 400, 500}));
    QCOMPARE(trend::trailingMean({42}, 5), QList<double>{42});
    QCOMPARE(trend::trailingMean({}, 5), QList<double>{});
}

QTEST_APPLESS_MAIN(TrendDownsampleTest)
#include "TrendDownsampleTest.moc"

/*
 * Implements the pixel-column thinning and a trailing moving mean. columnsOf groups consecutive
 * points by the floor of their x, and meanOf averages one such group. downsampleToColumns walks
 * the groups in order and keeps one point from each.
 */
#include "analytics/TrendDownsample.h"

#include <cmath>

namespace kobalin::trend {

namespace {

// A run of points in one pixel column: [begin, end).
struct Column {
    qsizetype begin;
    qsizetype end;
};

QList<Column> columnsOf(const QList<QPointF>& points) {
    QList<Column> columns;
    for (qsizetype i = 0; i < points.size(); ++i) {
        const double column = std::floor(points.at(i).x());
        // Compares with the run's first point, and relies on the points being sorted by x; for
        // example, x = 0.2, 0.9, 1.1 gives columns [0,2) and [2,3).
        if (columns.isEmpty() || std::floor(points.at(columns.last().begin).x()) != column)
            columns.append(Column{i, i + 1});
        else
            columns.last().end = i + 1;
    }
    return columns;
}

QPointF meanOf(const QList<QPointF>& points, Column column) {
    QPointF sum;
    for (qsizetype i = column.begin; i < column.end; ++i)
        sum += points.at(i);
    // Every column holds at least one point, so the divisor is never 0.
    return sum / static_cast<double>(column.end - column.begin);
}

} // namespace

QList<QPointF> downsampleToColumns(const QList<QPointF>& points) {
    if (points.size() <= 2)
        return points;
    const QList<Column> columns = columnsOf(points);
    // Every point is already in its own column, so there is nothing to drop.
    if (columns.size() == static_cast<qsizetype>(points.size()))
        return points;
    QList<QPointF> kept;
    kept.reserve(columns.size());
    kept.append(points.first());
    // The first and the last column give only the first and the last point; each column between gives one.
    for (qsizetype c = 1; c + 1 < columns.size(); ++c) {
        // The point kept for the previous column, so each choice depends on the one before and the
        // columns must be walked in order.
        const QPointF a = kept.last();
        const QPointF next = c + 2 < columns.size() ? meanOf(points, columns.at(c + 1)) : points.last();
        qsizetype best = columns.at(c).begin;
        // Starts below any real area so the column's first point is taken even when every area is
        // 0, as with collinear points.
        double bestArea = -1;
        for (qsizetype i = columns.at(c).begin; i < columns.at(c).end; ++i) {
            const QPointF b = points.at(i);
            // Twice the triangle's area; the factor does not change which is largest.
            const double area = std::abs((a.x() - next.x()) * (b.y() - a.y()) - (a.x() - b.x()) * (next.y() - a.y()));
            if (area > bestArea) {
                bestArea = area;
                best = i;
            }
        }
        kept.append(points.at(best));
    }
    kept.append(points.last());
    return kept;
}

QList<double> trailingMean(const QList<double>& values, qsizetype window) {
    QList<double> means;
    means.reserve(values.size());
    double sum = 0;
    for (qsizetype i = 0; i < values.size(); ++i) {
        sum += values.at(i);
        if (i >= window)
            sum -= values.at(i - window);
        // Expects window ≥ 1; for example, window 3 over 1, 2, 3, 4 gives 1, 1.5, 2, 3.
        means.append(sum / static_cast<double>(std::min(i + 1, window)));
    }
    return means;
}

} // namespace kobalin::trend

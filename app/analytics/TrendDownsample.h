// Thinning a long line for drawing: a chart of thousands of attempts needs no more corners than it has pixel
// columns, and the corners it keeps must still show every peak and dip that fits on screen.
#pragma once

#include <QList>
#include <QPointF>

namespace kobalin::trend {

// Largest-triangle-three-buckets over pixel columns. `points` are in pixels, ordered by x. The first and the last
// point are always kept; every pixel column between their columns that holds points keeps one of them: the one
// that spans the largest triangle with the point kept before it and the mean of the next column's points (the
// last point for the column before the last). So at most one point per column is drawn, and a lone peak or dip
// is kept. Points already one column apart come back unchanged.
QList<QPointF> downsampleToColumns(const QList<QPointF>& points);

// Each value replaced by the mean of itself and up to `window` - 1 values before it.
QList<double> trailingMean(const QList<double>& values, qsizetype window);

} // namespace kobalin::trend

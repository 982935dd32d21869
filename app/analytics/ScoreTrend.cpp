/*
 * Maps attempt points onto a rectangle for the trend chart. setPoints splits the QML maps into
 * parallel lists of times, scores and section flags. relayout runs on each new set of points and
 * on each area change: it places every point, then builds for each section the line through its
 * points and the line through its trailing means, both thinned to pixel columns. indexAt,
 * positionOf and pointAt answer pointer queries from the last layout, whose indices match those of
 * points.
 */
#include "analytics/ScoreTrend.h"

#include "analytics/TrendDownsample.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace kobalin {

ScoreTrend::ScoreTrend(QObject* parent) : QObject(parent) {
    // Any change of areaX, areaY, areaWidth or areaHeight, whether from QML or from setArea, lays
    // the chart out again.
    connect(this, &ScoreTrend::areaChanged, this, &ScoreTrend::relayout);
}

void ScoreTrend::setPoints(const QVariantList& points) {
    m_points = points;
    m_times.clear();
    m_scores.clear();
    m_listeningFlags.clear();
    m_times.reserve(points.size());
    m_scores.reserve(points.size());
    m_listeningFlags.reserve(points.size());
    for (const QVariant& point : points) {
        const QVariantMap map = point.toMap();
        // A map without "time" or "score" contributes 0, and any section other than "Listening" is
        // drawn as Reading.
        m_times.append(map.value(u"time"_s).toDouble());
        m_scores.append(map.value(u"score"_s).toDouble());
        m_listeningFlags.append(map.value(u"section"_s).toString() == "Listening"_L1);
    }
    relayout();
    emit pointsChanged();
}

void ScoreTrend::setArea(const QRectF& area) {
    m_areaX = area.x();
    m_areaY = area.y();
    m_areaWidth = area.width();
    m_areaHeight = area.height();
    emit areaChanged();
}

void ScoreTrend::relayout() {
    m_positions.clear();
    m_positions.reserve(m_times.size());
    const QRectF area = this->area();
    const double span = lastTime() - firstTime();
    for (qsizetype i = 0; i < m_times.size(); ++i) {
        // x grows linearly with time from the first point to the last; with one point, or all
        // times equal, the span is 0 and every point sits at the horizontal centre.
        const double x =
            span > 0 ? area.left() + (m_times.at(i) - firstTime()) / span * area.width() : area.center().x();
        // Score 0 sits on the bottom edge and maxScore on the top: with top 0 and height 200, a
        // score of 247.5 lies at y = 100.
        const double y = area.top() + area.height() * (1 - m_scores.at(i) / maxScore);
        m_positions.append(QPointF(x, y));
    }

    for (const bool listening : {true, false}) {
        QList<QPointF> line;
        QList<double> scores;
        for (qsizetype i = 0; i < m_positions.size(); ++i) {
            if (m_listeningFlags.at(i) == listening) {
                line.append(m_positions.at(i));
                scores.append(m_scores.at(i));
            }
        }
        // The average keeps each point's x and replaces its y with the trailing mean over
        // averageWindow attempts of the same section.
        QList<QPointF> average = line;
        const QList<double> means = trend::trailingMean(scores, averageWindow());
        for (qsizetype i = 0; i < average.size(); ++i)
            average[i].setY(area.top() + area.height() * (1 - means.at(i) / maxScore));
        Series& series = listening ? m_listening : m_reading;
        series.line = trend::downsampleToColumns(line);
        series.average = trend::downsampleToColumns(average);
    }
    emit layoutChanged();
}

int ScoreTrend::indexAt(qreal x, qreal y, qreal radius) const {
    // The points lie left to right in time order: only those within `radius` columns are measured.
    const auto begin = std::lower_bound(m_positions.cbegin(), m_positions.cend(), x - radius,
                                        [](const QPointF& point, qreal left) { return point.x() < left; });
    int nearest = -1;
    // Starting from radius squared lets a point exactly `radius` away count; with <=, the later of
    // two equally near points wins.
    qreal nearestDistance = radius * radius;
    for (auto it = begin; it != m_positions.cend() && it->x() <= x + radius; ++it) {
        const qreal distance = (it->x() - x) * (it->x() - x) + (it->y() - y) * (it->y() - y);
        if (distance <= nearestDistance) {
            nearestDistance = distance;
            nearest = static_cast<int>(it - m_positions.cbegin());
        }
    }
    return nearest;
}

QPointF ScoreTrend::positionOf(int index) const {
    // An index out of range gives the point (0, 0) rather than failing.
    return index >= 0 && index < m_positions.size() ? m_positions.at(index) : QPointF();
}

QVariant ScoreTrend::pointAt(int index) const {
    return index >= 0 && index < m_points.size() ? m_points.at(index) : QVariant(QVariantMap());
}

} // namespace kobalin

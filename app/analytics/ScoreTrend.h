// The layout behind the score trend chart: where each attempt lies in the plot, the two lines and their moving
// averages thinned to at most one corner per pixel column, and which attempt lies under the pointer. The chart
// draws four paths and one marker, whatever the number of attempts.
#pragma once

#include <QList>
#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace kobalin {

class ScoreTrend : public QObject {
    Q_OBJECT
    QML_ELEMENT

    // The attempts, oldest first: [{section ("Listening" or "Reading"), time (ms since the epoch), score, ...}].
    Q_PROPERTY(QVariantList points READ points WRITE setPoints NOTIFY pointsChanged)
    // Where the points go: the oldest at the area's left edge, the newest at its right (a single time in the
    // middle), score 0 at the bottom and 495 at the top.
    Q_PROPERTY(qreal areaX MEMBER m_areaX NOTIFY areaChanged)
    Q_PROPERTY(qreal areaY MEMBER m_areaY NOTIFY areaChanged)
    Q_PROPERTY(qreal areaWidth MEMBER m_areaWidth NOTIFY areaChanged)
    Q_PROPERTY(qreal areaHeight MEMBER m_areaHeight NOTIFY areaChanged)
    Q_PROPERTY(int count READ count NOTIFY pointsChanged)
    // The times of the oldest and the newest attempt (0 without attempts).
    Q_PROPERTY(double firstTime READ firstTime NOTIFY pointsChanged)
    Q_PROPERTY(double lastTime READ lastTime NOTIFY pointsChanged)
    Q_PROPERTY(QVariant listeningLine READ listeningLineValue NOTIFY layoutChanged)
    Q_PROPERTY(QVariant readingLine READ readingLineValue NOTIFY layoutChanged)
    // The mean of each attempt's score and the scores of the section's attempts just before it (averageWindow).
    Q_PROPERTY(QVariant listeningAverage READ listeningAverageValue NOTIFY layoutChanged)
    Q_PROPERTY(QVariant readingAverage READ readingAverageValue NOTIFY layoutChanged)
    Q_PROPERTY(int averageWindow READ averageWindow CONSTANT)

public:
    static constexpr int maxScore = 495;

    explicit ScoreTrend(QObject* parent = nullptr);

    QVariantList points() const { return m_points; }
    void setPoints(const QVariantList& points);
    QRectF area() const { return QRectF(m_areaX, m_areaY, m_areaWidth, m_areaHeight); }
    void setArea(const QRectF& area);
    int count() const { return static_cast<int>(m_points.size()); }
    double firstTime() const { return m_times.isEmpty() ? 0 : m_times.first(); }
    double lastTime() const { return m_times.isEmpty() ? 0 : m_times.last(); }
    QList<QPointF> listeningLine() const { return m_listening.line; }
    QList<QPointF> readingLine() const { return m_reading.line; }
    QList<QPointF> listeningAverage() const { return m_listening.average; }
    QList<QPointF> readingAverage() const { return m_reading.average; }
    static int averageWindow() { return 5; }
    // The lines as QML reads them (lists of points, for PathPolyline).
    QVariant listeningLineValue() const { return QVariant::fromValue(m_listening.line); }
    QVariant readingLineValue() const { return QVariant::fromValue(m_reading.line); }
    QVariant listeningAverageValue() const { return QVariant::fromValue(m_listening.average); }
    QVariant readingAverageValue() const { return QVariant::fromValue(m_reading.average); }

    // The attempt nearest to (x, y) within `radius` pixels, or -1.
    Q_INVOKABLE int indexAt(qreal x, qreal y, qreal radius) const;
    // Where attempt `index` lies in the plot.
    Q_INVOKABLE QPointF positionOf(int index) const;
    // Attempt `index` as given in `points` (an empty map for an index out of range).
    Q_INVOKABLE QVariant pointAt(int index) const;

signals:
    void pointsChanged();
    void areaChanged();
    void layoutChanged();

private:
    struct Series {
        QList<QPointF> line;
        QList<QPointF> average;
    };

    void relayout();

    QVariantList m_points;
    QList<double> m_times;
    QList<double> m_scores;
    QList<bool> m_listeningFlags;
    qreal m_areaX = 0;
    qreal m_areaY = 0;
    qreal m_areaWidth = 0;
    qreal m_areaHeight = 0;
    QList<QPointF> m_positions; // of every point, in the order given
    Series m_listening;
    Series m_reading;
};

} // namespace kobalin

// The tags of the tag timeline: a grey span each, with the marker picture above it when it starts
// more than 16 pixels right of the previous marker.  A tag is known by its key, its real start in
// axis seconds (also when it begins before the visible window or the shown range), so that a
// clicked marker always finds its tag.  UI thread only.
#pragma once

#include "ui/timewidgets/chart/series/ChartSeries.h"

#include <QBrush>
#include <QMap>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QString>

class CTagSeries : public CChartSeries
{
public:
    struct RecordData
    {
        QPoint start;
        QPoint end;
        QString name;
        int key = 0;
    };

    static constexpr int MarkerSize = 18;
    static constexpr int MarkerSpacing = 16;

    explicit CTagSeries(const QPixmap& marker);

    // `start`/`end` are the drawn span; the key is start.x().
    void AddPoint(const QPoint& start, const QPoint& end, const QString& name);
    // The same with the tag's real start as key, for a span clipped to the shown range.
    void AddPoint(const QPoint& start, const QPoint& end, const QString& name, int key);
    // The first drawn marker, in ascending key order, containing the point (border included).
    bool IsClickTag(const QPoint& point, int& key) const;
    void DelTag(int key);
    // A null string when no tag has the key.
    QString GetTagName(int key) const;
    int TagCount() const { return m_tags.size(); }
    const QMap<int, QRect>& MarkerRects() const { return m_markers; }

    void Clear() override;
    void Draw(QPainter* painter) override;

private:
    QVector<RecordData> m_tags;
    QPixmap m_marker;
    QBrush m_spanBrush;
    QMap<int, QRect> m_markers;
};

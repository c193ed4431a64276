// The recorded spans of one timeline row, grouped by record level so that whole levels can be
// hidden, shown or replaced.  A span is two points: x the start and end in axis seconds, y the
// top row and the row below it (pixel rows, or vertical-axis values with m_bAxisMapped).
// Also answers whether a point lies on the row band drawn last.  UI thread only.
#pragma once

#include "ui/timewidgets/chart/series/ChartSeries.h"

#include <QBrush>
#include <QList>
#include <QMap>
#include <QPoint>

class CTimeRectSeries : public CChartSeries
{
public:
    struct RecordData
    {
        QPoint start;
        QPoint end;
        QBrush brush;
        int level = 0;
    };

    CTimeRectSeries();

    void AddPoint(const QPoint& start, const QPoint& end, const QBrush& brush, int level);
    // Empties the level's group (the level stays known); an unknown level: nothing.
    void RemoveByTimeLevel(int level);
    // -1 in the list shows every level.
    void SetShowLevel(const QList<int>& levels) { m_showLevels = levels; }
    const QList<int>& ShowLevels() const { return m_showLevels; }
    // Compares only the height, against the band of the last span the latest draw drew.
    bool IsClickSeries(QPoint point) const;
    int SpanCount() const;

    // Removes every span and shows every level again.
    void Clear() override;
    void Draw(QPainter* painter) override;
    SeriesType GetSeries() const override { return TimeRect; }

    bool m_bAxisMapped = false;

private:
    bool IsShown(int level) const;

    // Ascending level order is the drawing order: higher levels paint over lower ones.
    QMap<int, QVector<RecordData>> m_spans;
    int m_nBandTop = -1;
    int m_nBandBottom = -1;
    QList<int> m_showLevels;
};

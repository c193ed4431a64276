// The header band, row separators and row names of the multi-camera timeline: a separator line at
// every point's row (from row 28 down), name i beside point i, then a black band over rows 0..27.
#pragma once

#include "ui/timewidgets/chart/series/ChartSeries.h"

#include <QStringList>

class CBackGroundSeries : public CChartSeries
{
public:
    void Draw(QPainter* painter) override;
    SeriesType GetSeries() const override { return BackGround; }

    // Names are drawn as plain text, in the tick labels' size.
    void SetChartNames(const QStringList& names) { m_names = names; }
    const QStringList& ChartNames() const { return m_names; }
    // The names as last drawn (elided where the column is too narrow).
    const QStringList& ShownNames() const { return m_shown; }

    static constexpr int HeaderHeight = 28;
    // The row names end before the column's dividing line at x 72.
    static constexpr int NameColumnRight = 69;

private:
    QStringList m_names;
    QStringList m_shown;
};

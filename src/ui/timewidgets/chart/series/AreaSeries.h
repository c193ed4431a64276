// The area between the points and the plot bottom, filled in one colour.  With the stairs flag
// the points are left out and only the baseline is filled.
#pragma once

#include "ui/timewidgets/chart/series/ChartSeries.h"

#include <QColor>

class CAreaSeries : public CChartSeries
{
public:
    void Draw(QPainter* painter) override;

    QColor m_color = QColor(QRgb(12));
};

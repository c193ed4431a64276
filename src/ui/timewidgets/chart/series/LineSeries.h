// A polyline through the points (x mapped, y taken as a pixel row); with the stairs flag each
// step goes across, then down.  Needs two points.
#pragma once

#include "ui/timewidgets/chart/series/ChartSeries.h"

#include <QColor>

class CLineSeries : public CChartSeries
{
public:
    void Draw(QPainter* painter) override;

    int m_nPenWidth = 1;
    QColor m_color = QColor(QRgb(12));
};

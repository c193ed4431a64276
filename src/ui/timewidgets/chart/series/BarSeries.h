// One rectangle outline per point, centred on its x, from its y down to the plot bottom.
#pragma once

#include "ui/timewidgets/chart/series/ChartSeries.h"

#include <QColor>

class CBarSeries : public CChartSeries
{
public:
    void Draw(QPainter* painter) override;

    int m_nBarWidth = 0;
    QColor m_color;
};

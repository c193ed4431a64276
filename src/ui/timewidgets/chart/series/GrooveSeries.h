// The record bar's groove: left cap, stretched middle and right cap across the whole plot width,
// at the pixel row of its first point (no point: nothing).
#pragma once

#include "ui/timewidgets/chart/series/ChartSeries.h"

#include <QPixmap>

class CGrooveSeries : public CChartSeries
{
public:
    CGrooveSeries();
    void Draw(QPainter* painter) override;

    int m_nGrooveHeight = 11;
    QPixmap m_leftCap;
    QPixmap m_middle;
    QPixmap m_rightCap;
};

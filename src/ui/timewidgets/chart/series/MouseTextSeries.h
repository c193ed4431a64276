// The clock time under the pointer: `m_text` written from the pixel of `m_dPosition` at row 10,
// when that position lies on the visible axis.
#pragma once

#include "ui/timewidgets/chart/series/ChartSeries.h"

#include <QColor>
#include <QString>

class QPoint;

class CMouseTextSeries : public CChartSeries
{
public:
    void Clear() override;
    void Draw(QPainter* painter) override;
    SeriesType GetSeries() const override { return MouseText; }
    // The clock time ("hh:mm:ss", wrapping every 24 hours) of the axis value under a pointer inside
    // the panel's plot; outside it the text is cleared.
    void ShowClockAt(const QPoint& pointer);

    QColor m_color;
    QString m_text;
    double m_dPosition = 0;
};

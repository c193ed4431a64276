// The clock time under the pointer: `m_text` written from the pixel of `m_dPosition` at row 10 in
// the hour labels' font, when that position lies on the visible axis.
#pragma once

#include "ui/timewidgets/chart/series/ChartSeries.h"

#include <QColor>
#include <QFont>
#include <QString>

class QPainter;
class QPoint;
class QRect;

class CMouseTextSeries : public CChartSeries
{
public:
    CMouseTextSeries();
    void Clear() override;
    void Draw(QPainter* painter) override;
    SeriesType GetSeries() const override { return MouseText; }
    // The clock time ("hh:mm:ss", wrapping every 24 hours) of the axis value under a pointer inside
    // the panel's plot; outside it the text is cleared.
    void ShowClockAt(const QPoint& pointer);
    // Where Draw writes the text; empty when it writes none.
    QRect TextRect(QPainter& painter) const;

    QColor m_color;
    QString m_text;
    QFont m_font;
    double m_dPosition = 0;
};

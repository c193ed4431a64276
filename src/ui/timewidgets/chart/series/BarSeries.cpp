#include "ui/timewidgets/chart/series/BarSeries.h"

#include "ui/timewidgets/chart/series/AxisPanel.h"

#include <QPainter>

void CBarSeries::Draw(QPainter* painter)
{
    painter->setPen(
        QPen(QBrush(m_color, Qt::SolidPattern), m_nBarWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    const int bottom = Panel() ? Panel()->PlotRect().top() + Panel()->PlotHeight() : 0;
    QVector<QRect> bars;
    bars.reserve(Count());
    for (int i = 0; i < Count(); ++i)
    {
        const int top = CalcYPos(i);
        bars.append(QRect(CalcXPos(i) - m_nBarWidth / 2, top, m_nBarWidth, bottom - top));
    }
    painter->drawRects(bars);
}

#include "ui/timewidgets/chart/series/AreaSeries.h"

#include "ui/timewidgets/chart/series/AxisPanel.h"

#include <QPainter>
#include <QPolygon>

void CAreaSeries::Draw(QPainter* painter)
{
    if (Count() < 2 || !Panel())
        return;
    const int bottom = Panel()->PlotHeight();
    QPolygon polygon;
    polygon << QPoint(CalcXPos(0), bottom);
    if (!GetStairs())
        for (int i = 0; i < Count(); ++i)
            polygon << QPoint(CalcXPos(i), CalcYPos(i));
    polygon << QPoint(CalcXPos(Count() - 1), bottom);
    painter->setPen(QPen(m_color));
    painter->setBrush(QBrush(m_color, Qt::SolidPattern));
    painter->drawPolygon(polygon, Qt::OddEvenFill);
}

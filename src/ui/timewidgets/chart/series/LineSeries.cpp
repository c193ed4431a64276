#include "ui/timewidgets/chart/series/LineSeries.h"

#include <QPainter>
#include <QPainterPath>

void CLineSeries::Draw(QPainter* painter)
{
    if (Count() < 2)
        return;
    painter->setPen(
        QPen(QBrush(m_color, Qt::SolidPattern), m_nPenWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    QPainterPath path;
    path.moveTo(QPointF(CalcXPos(0), YValue(0)));
    for (int i = 1; i < Count(); ++i)
    {
        const QPointF point(CalcXPos(i), YValue(i));
        if (GetStairs())
            path.lineTo(QPointF(point.x(), YValue(i - 1)));
        path.lineTo(point);
        path.moveTo(point);
    }
    painter->drawPath(path);
}

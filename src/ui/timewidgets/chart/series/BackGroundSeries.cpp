#include "ui/timewidgets/chart/series/BackGroundSeries.h"

#include "ui/timewidgets/chart/series/AxisPanel.h"
#include "ui/timewidgets/chart/series/AxisSeries.h"

#include <QPainter>

void CBackGroundSeries::Draw(QPainter* painter)
{
    const int width = Panel() ? Panel()->PlotWidth() : 0;
    const int height = Panel() ? Panel()->PlotHeight() : 0;
    const QPen black(QColor(0, 0, 0));
    painter->setPen(black);
    m_shown.clear();
    for (int i = 0; i < Count(); ++i)
    {
        const int y = CalcYPos(i);
        if (y >= HeaderHeight)
            painter->drawLine(QPointF(1, y), QPointF(width + 300, y));
        painter->save();
        painter->setPen(
            QPen(QBrush(QColor(114, 114, 114)), 2.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        if (i < m_names.size())
        {
            // The name keeps to its column, left of the dividing line, the row's menu icon and
            // the step button above them; a longer one is elided. It takes the tick labels'
            // size, in which a window's name ("Window01") fits the column.
            QFont font = painter->font();
            font.setPointSize(CAxisSeries::LabelPointSize);
            painter->setFont(font);
            const QRect column(QPoint(5, y), QPoint(NameColumnRight, y + 23));
            const QString name =
                painter->fontMetrics().elidedText(m_names.at(i), Qt::ElideRight, column.width());
            painter->drawText(column, Qt::AlignVCenter, name);
            m_shown.append(name);
        }
        painter->restore();
    }
    painter->setBrush(QBrush(Qt::black));
    painter->setPen(black);
    painter->drawRect(QRect(QPoint(0, 0), QPoint(width + 299, HeaderHeight - 1)));
    painter->setPen(QPen(QBrush(Qt::black), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->drawLine(QPointF(72, 0), QPointF(72, height));
    painter->drawLine(QPointF(0, 0), QPointF(0, height));
}

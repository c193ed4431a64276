#include "ui/timewidgets/chart/series/GrooveSeries.h"

#include "ui/timewidgets/chart/series/ChartAxis.h"

#include <QPainter>

CGrooveSeries::CGrooveSeries()
    : m_leftCap(QStringLiteral(":/images/public/Timeslider/slider-left-bar.png")),
      m_middle(QStringLiteral(":/images/public/Timeslider/slider-bar.png")),
      m_rightCap(QStringLiteral(":/images/public/Timeslider/slider-right-bar.png"))
{
}

void CGrooveSeries::Draw(QPainter* painter)
{
    if (Count() == 0)
        return;
    const int y = static_cast<int>(YValue(0));
    const int left = CalcXPosValue(HorzAxis().Minimum());
    const int right = CalcXPosValue(HorzAxis().Maximum());
    painter->drawPixmap(left, y, m_leftCap);
    const int middleLeft = left + m_leftCap.width();
    painter->drawPixmap(QRect(middleLeft, y, right - middleLeft - m_rightCap.width(), m_nGrooveHeight),
                        m_middle);
    painter->drawPixmap(right - m_rightCap.width(), y, m_rightCap);
}

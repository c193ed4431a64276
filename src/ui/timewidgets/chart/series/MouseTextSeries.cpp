#include "ui/timewidgets/chart/series/MouseTextSeries.h"

#include "ui/timewidgets/chart/series/AxisPanel.h"
#include "ui/timewidgets/chart/series/AxisSeries.h"

#include <QPainter>
#include <QTextOption>
#include <QTime>

CMouseTextSeries::CMouseTextSeries()
{
    m_font.setPointSize(CAxisSeries::LabelPointSize);
}

void CMouseTextSeries::Clear()
{
    m_text = QStringLiteral(" ");
    CChartSeries::Clear();
}

void CMouseTextSeries::Draw(QPainter* painter)
{
    const QRect rect = TextRect(*painter);
    if (rect.isEmpty())
        return;
    painter->setPen(m_color);
    painter->setFont(m_font);
    painter->drawText(QRectF(rect), m_text, QTextOption());
}

QRect CMouseTextSeries::TextRect(QPainter& painter) const
{
    if (m_text.trimmed().isEmpty() || m_dPosition < HorzAxis().Minimum() ||
        m_dPosition > HorzAxis().Maximum())
        return QRect();
    const int x = CalcXPosValue(m_dPosition);
    painter.save();
    painter.setFont(m_font);
    const QRect rect = painter.boundingRect(QRect(QPoint(x, 10), QPoint(x + 14, 17)), Qt::AlignLeft, m_text);
    painter.restore();
    return rect.isValid() ? rect : QRect();
}

void CMouseTextSeries::ShowClockAt(const QPoint& pointer)
{
    const CAxisPanel* panel = Panel();
    if (!panel || !panel->PlotRect().contains(pointer) || panel->PlotWidth() <= 0)
    {
        Clear();
        return;
    }
    const CChartAxis& axis = panel->HorizontalAxis();
    m_dPosition = double(pointer.x() - panel->PlotRect().left()) * (axis.Maximum() - axis.Minimum()) /
                      panel->PlotWidth() +
                  axis.Minimum();
    m_text = QTime(0, 0, 0).addSecs(static_cast<int>(m_dPosition)).toString(QStringLiteral("hh:mm:ss"));
}

#include "ui/timewidgets/chart/series/ChartAxis.h"

#include "ui/timewidgets/chart/series/AxisPanel.h"

#include <cmath>

int CChartAxis::Round(double value)
{
    return static_cast<int>(std::floor(value + 0.5));
}

void CChartAxis::GetMinMax(double& minimum, double& maximum) const
{
    minimum = m_dMin;
    maximum = m_dMax;
}

void CChartAxis::SetMinMax(double minimum, double maximum)
{
    m_dMin = minimum;
    m_dMax = maximum;
}

int CChartAxis::CalcPosValue(double value) const
{
    const double distance = m_bInverted ? m_dMax - value : value - m_dMin;
    return m_nStart + Round(m_dScale * distance);
}

double CChartAxis::CalcPosPoint(int pixel) const
{
    // Before the first draw, or on an empty plot, there is no pixel scale to divide by.
    const double d = m_nLength == 0 ? 0.0 : double(pixel - m_nStart) * m_dRange / m_nLength;
    return m_bHorizontal ? m_dMin + d : m_dMax - d;
}

void CChartAxis::InternalCalcRange()
{
    m_dRange = m_dMax - m_dMin;
    m_dScale = m_dRange != 0 ? m_nLength / m_dRange : 0.0;
}

void CChartAxis::RecalcSizeCenter()
{
    m_nLength = m_nEnd - m_nStart;
    m_nCentre = (m_nStart + m_nEnd) / 2;
    InternalCalcRange();
}

void CChartAxis::InternalCalcPositions()
{
    if (m_pOwner)
    {
        const QRect& plot = m_pOwner->PlotRect();
        m_nStart = m_bHorizontal ? plot.left() : plot.top();
        m_nEnd = m_nStart + (m_bHorizontal ? m_pOwner->PlotWidth() : m_pOwner->PlotHeight());
    }
    RecalcSizeCenter();
}

void CChartAxis::Draw(QPainter*)
{
    InternalCalcPositions();
}

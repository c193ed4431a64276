#include "ui/timewidgets/chart/series/ChartSeries.h"

#include "ui/timewidgets/chart/series/ChartAxis.h"

#include <algorithm>

void CChartSeries::Clear()
{
    m_x.clear();
    m_y.clear();
}

void CChartSeries::SetPanel(CAxisPanel* panel, CChartAxis* horizontal, CChartAxis* vertical)
{
    m_pPanel = panel;
    m_pHorzAxis = horizontal;
    m_pVertAxis = vertical;
}

void CChartSeries::AddXY(double x, double y)
{
    m_x.append(x);
    m_y.append(y);
}

void CChartSeries::SetXY(int index, double x, double y)
{
    if (index < 0 || index >= m_x.size())
        return;
    m_x[index] = x;
    m_y[index] = y;
}

double CChartSeries::MaxXValue() const
{
    return *std::max_element(m_x.cbegin(), m_x.cend());
}

double CChartSeries::MinXValue() const
{
    return *std::min_element(m_x.cbegin(), m_x.cend());
}

double CChartSeries::MaxYValue() const
{
    return *std::max_element(m_y.cbegin(), m_y.cend());
}

double CChartSeries::MinYValue() const
{
    return *std::min_element(m_y.cbegin(), m_y.cend());
}

int CChartSeries::CalcXPosValue(double value) const
{
    return m_pHorzAxis->CalcPosValue(value);
}

int CChartSeries::CalcYPosValue(double value) const
{
    return m_pVertAxis->CalcPosValue(value);
}

double CChartSeries::XScreenToValue(int pixel) const
{
    return m_pHorzAxis->CalcPosPoint(pixel);
}

double CChartSeries::YScreenToValue(int pixel) const
{
    return m_pVertAxis->CalcPosPoint(pixel);
}

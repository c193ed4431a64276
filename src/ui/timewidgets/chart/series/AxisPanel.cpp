#include "ui/timewidgets/chart/series/AxisPanel.h"

CAxisPanel::CAxisPanel()
{
    m_vertAxis.SetOwner(this);
    m_vertAxis.SetHorizontal(false);
    m_vertAxis.SetInverted(true);
    m_horzAxis.SetOwner(this);
}

CAxisPanel::~CAxisPanel()
{
    ClearSeries();
}

void CAxisPanel::Adopt(CChartSeries* series)
{
    series->SetPanel(this, &m_horzAxis, &m_vertAxis);
}

void CAxisPanel::AddSeries(CChartSeries* series)
{
    Adopt(series);
    m_series.append(series);
}

void CAxisPanel::InsertSeries(int index, CChartSeries* series)
{
    Adopt(series);
    m_series.insert(index, series);
}

CChartSeries* CAxisPanel::GetSeries(int index) const
{
    return index >= 0 && index < m_series.size() ? m_series.at(index) : nullptr;
}

CChartSeries* CAxisPanel::GetSeries(CChartSeries::SeriesType type) const
{
    for (CChartSeries* series : m_series)
        if (series->GetSeries() == type)
            return series;
    return nullptr;
}

void CAxisPanel::GetSeries(CChartSeries::SeriesType type, QVector<CChartSeries*>& result) const
{
    for (CChartSeries* series : m_series)
        if (series->GetSeries() == type)
            result.append(series);
}

void CAxisPanel::RemoveSeries(int index)
{
    if (index < 0 || index >= m_series.size())
        return;
    delete m_series.takeAt(index);
}

void CAxisPanel::ClearSeries()
{
    qDeleteAll(m_series);
    m_series.clear();
}

void CAxisPanel::SetPlotArea(const QRect& plot)
{
    m_rcPlot = plot;
    m_nPlotWidth = plot.width();
    m_nPlotHeight = plot.height();
}

void CAxisPanel::Draw(QPainter* painter)
{
    m_vertAxis.InternalCalcPositions();
    m_horzAxis.InternalCalcPositions();
    for (CChartSeries* series : m_series)
        series->Draw(painter);
}

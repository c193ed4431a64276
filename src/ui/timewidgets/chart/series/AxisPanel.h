// The chart engine's panel: a plot rectangle in widget pixels, a horizontal and a vertical axis
// and the ordered series it owns and draws (index 0 first, later ones paint over).  Not a widget:
// the chart views derive from QFrame and from it.
// UI thread only.
#pragma once

#include "ui/timewidgets/chart/series/ChartAxis.h"
#include "ui/timewidgets/chart/series/ChartSeries.h"

#include <QRect>
#include <QString>
#include <QVector>

class CAxisPanel
{
public:
    CAxisPanel();
    virtual ~CAxisPanel();
    CAxisPanel(const CAxisPanel&) = delete;
    CAxisPanel& operator=(const CAxisPanel&) = delete;

    // Takes ownership; the series maps its values through this panel's axes.
    void AddSeries(CChartSeries* series);
    // `index` in 0 .. SeriesCount().
    void InsertSeries(int index, CChartSeries* series);
    CChartSeries* GetSeries(int index) const;
    CChartSeries* GetSeries(CChartSeries::SeriesType type) const;
    // Appends every series of `type` in list order; `result` is not cleared.
    void GetSeries(CChartSeries::SeriesType type, QVector<CChartSeries*>& result) const;
    void RemoveSeries(int index);
    void ClearSeries();
    int SeriesCount() const { return m_series.size(); }

    void SetName(const QString& name) { m_strName = name; }
    QString GetName() const { return m_strName; }
    void SetTitle(const QString& title) { m_strTitle = title; }
    QString GetTitle() const { return m_strTitle; }

    // The plot area; its width and height are the plot width and height.
    void SetPlotArea(const QRect& plot);
    const QRect& PlotRect() const { return m_rcPlot; }
    int PlotWidth() const { return m_nPlotWidth; }
    int PlotHeight() const { return m_nPlotHeight; }
    CChartAxis& HorizontalAxis() { return m_horzAxis; }
    const CChartAxis& HorizontalAxis() const { return m_horzAxis; }
    CChartAxis& VerticalAxis() { return m_vertAxis; }
    const CChartAxis& VerticalAxis() const { return m_vertAxis; }

    // Recomputes both axes, then draws every series in list order.
    virtual void Draw(QPainter* painter);

private:
    void Adopt(CChartSeries* series);

    QString m_strName;
    QString m_strTitle;
    QRect m_rcPlot;
    int m_nPlotWidth = 0;
    int m_nPlotHeight = 0;
    CChartAxis m_vertAxis;
    CChartAxis m_horzAxis;
    QVector<CChartSeries*> m_series;
};

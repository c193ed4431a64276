// One layer of a chart: its own points, painted onto the panel's painter through the panel's
// axes.  The panel that adopts a series owns it and deletes it through this base.  UI thread only.
#pragma once

#include <QVector>

class CAxisPanel;
class CChartAxis;
class QPainter;

class CChartSeries
{
public:
    // What GetSeries() answers and CAxisPanel::GetSeries(type) looks for.
    enum SeriesType
    {
        Base = -1,
        BackGround = 0,
        Axis = 1,
        MouseText = 2,
        TimeRect = 3,
        Image = 4,
    };

    CChartSeries() = default;
    virtual ~CChartSeries() = default;
    CChartSeries(const CChartSeries&) = delete;
    CChartSeries& operator=(const CChartSeries&) = delete;

    // Removes the points; settings and the kinds' own data stay.
    virtual void Clear();
    virtual void Draw(QPainter* painter) = 0;
    virtual SeriesType GetSeries() const { return Base; }

    // Set by the panel when it adopts the series.
    void SetPanel(CAxisPanel* panel, CChartAxis* horizontal, CChartAxis* vertical);
    CAxisPanel* Panel() const { return m_pPanel; }

    void Add(double y) { AddXY(Count(), y); }
    void AddXY(double x, double y);
    // An index outside the points is ignored.
    void SetXY(int index, double x, double y);
    int Count() const { return m_x.size(); }
    double XValue(int index) const { return m_x.at(index); }
    double YValue(int index) const { return m_y.at(index); }

    // Defined only for a series with points.
    double MaxXValue() const;
    double MinXValue() const;
    double MaxYValue() const;
    double MinYValue() const;

    int CalcXPos(int index) const { return CalcXPosValue(m_x.at(index)); }
    int CalcYPos(int index) const { return CalcYPosValue(m_y.at(index)); }
    int CalcXPosValue(double value) const;
    int CalcYPosValue(double value) const;
    double XScreenToValue(int pixel) const;
    double YScreenToValue(int pixel) const;

    void SetStairs(bool stairs) { m_bStairs = stairs; }
    bool GetStairs() const { return m_bStairs; }
    void SetInterval(int interval) { m_nInterval = interval; }
    int GetInterval() const { return m_nInterval; }

protected:
    const CChartAxis& HorzAxis() const { return *m_pHorzAxis; }
    const CChartAxis& VertAxis() const { return *m_pVertAxis; }

private:
    CAxisPanel* m_pPanel = nullptr;
    CChartAxis* m_pHorzAxis = nullptr;
    CChartAxis* m_pVertAxis = nullptr;
    bool m_bStairs = false;
    int m_nInterval = -1;
    QVector<double> m_x;
    QVector<double> m_y;
};

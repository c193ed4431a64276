// One value axis of an axis panel: maps plain doubles to widget pixels and back.  The pixel
// fields are derived from the owner panel's plot rectangle at every panel draw and keep the
// values of the last draw in between (0 before the first).  UI thread only.
#pragma once

class CAxisPanel;
class QPainter;

class CChartAxis
{
public:
    CChartAxis() = default;

    // Halves rounded up (towards +infinity): r(2.5) = 3, r(-2.5) = -2.
    static int Round(double value);

    void SetOwner(CAxisPanel* owner) { m_pOwner = owner; }
    void GetMinMax(double& minimum, double& maximum) const;
    // Stores the two values only; range and scale follow at the next positions calculation.
    void SetMinMax(double minimum, double maximum);
    double Minimum() const { return m_dMin; }
    double Maximum() const { return m_dMax; }

    void SetHorizontal(bool horizontal) { m_bHorizontal = horizontal; }
    bool IsHorizontal() const { return m_bHorizontal; }
    void SetInverted(bool inverted) { m_bInverted = inverted; }
    bool IsInverted() const { return m_bInverted; }

    int CalcPosValue(double value) const;
    // The value at a pixel; with a zero length (no draw yet, empty plot) the value at the axis start.
    double CalcPosPoint(int pixel) const;

    void InternalCalcRange();
    void RecalcSizeCenter();
    void InternalCalcPositions();
    // An axis draws nothing itself: this only recomputes its positions.
    void Draw(QPainter* painter);

    int StartPixel() const { return m_nStart; }
    int EndPixel() const { return m_nEnd; }
    int Length() const { return m_nLength; }
    int CentrePixel() const { return m_nCentre; }
    double Scale() const { return m_dScale; }
    double Range() const { return m_dRange; }

private:
    CAxisPanel* m_pOwner = nullptr;
    double m_dMin = 0;
    double m_dMax = 100;
    bool m_bHorizontal = true;
    bool m_bInverted = false;
    int m_nStart = 0;
    int m_nEnd = 0;
    int m_nLength = 0;
    double m_dScale = 0;
    int m_nCentre = 0;
    double m_dRange = 0;
};

// The time arithmetic the record timelines share, without widgets: the shown range of whole days,
// the axis seconds counted from local midnight of its first day (the base time), the zoom table,
// and how zooming, stepping, dragging and the play cursor move the visible window (the horizontal
// axis's minimum and maximum).  The window may be scrolled 12 hours past either end of the range.
// Times are 64-bit seconds since 1970; axis values are seconds from the base time.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QRect>
#include <QString>

class CChartAxis;

class CTimeWindow
{
public:
    static constexpr int MinLevel = 7;
    static constexpr int MaxLevel = 13;
    // Zooming in stops at this level; 7 and 8 are reached only by setting them.
    static constexpr int WidestZoomStep = 9;
    static constexpr int Margin = 43200;
    static constexpr int DaySeconds = 86400;
    static const char* const TimeFormat; // "yyyy-MM-dd hh:mm:ss"

    // The zoom table: visible span and tick spacing (= move step); outside 7..13 a day, no ticks, no step.
    static int ZoomSpan(int level);
    static int ZoomTick(int level);
    static int MoveStep(int level);
    // The level after a zoom-in (wider) or zoom-out (narrower) request.
    static int ZoomedIn(int level) { return level < WidestZoomStep + 1 ? level : level - 1; }
    static int ZoomedOut(int level) { return level >= MaxLevel ? level : level + 1; }

    // (x - plot left) * (maximum - minimum) / plot width + minimum; the minimum for an empty plot.
    static double AxisValueAt(int x, const QRect& plot, int plotWidth, double minimum, double maximum);

    CTimeWindow();

    // Shows the days from..to; false (and nothing changes) when that range is already shown.
    bool SetRange(const QDate& from, const QDate& to);
    const QDateTime& BaseTime() const { return m_baseTime; }
    const QDateTime& RangeBegin() const { return m_baseTime; }
    const QDateTime& RangeEnd() const { return m_rangeEnd; }
    qint64 BaseSeconds() const { return m_baseTime.toSecsSinceEpoch(); }
    int LowerBound() const { return -Margin; }
    int UpperBound() const { return m_nUpperBound; }

    // Seconds since 1970 raised to the range begin or lowered to the range end.
    qint64 ClampToRange(qint64 seconds) const;
    // Keeps the axis centre where the bounds allow and shows `span` seconds.
    void SetMinMaxBySpan(CChartAxis& axis, double span) const;
    // Moves the window by `step` seconds (negative: left), stopping at the bounds.
    void Step(CChartAxis& axis, int step) const;
    // Centres the window, keeping its span, on a time (seconds since 1970) clamped to the range.
    void CentreOn(CChartAxis& axis, qint64 seconds) const;
    // Seconds since 1970 under the axis centre (the play cursor), truncated.
    qint64 CentreSeconds(const CChartAxis& axis) const;
    QString CentreText(const CChartAxis& axis) const;
    static QString FormatSeconds(qint64 seconds);

    // A span touches the range when an end lies in it or it covers the whole range; x1 and x2 are then
    // its axis seconds clipped to the range.
    bool SpanToAxis(const QDateTime& begin, const QDateTime& end, int& x1, int& x2) const;
    // Axis seconds of a time, unclipped.
    qint64 AxisSeconds(const QDateTime& time) const { return m_baseTime.secsTo(time); }

    // The drag snapshot at an accepted press at pixel x.
    void Press(const CChartAxis& axis, int x, const QRect& plot, int plotWidth);
    // Moves the window so that the pressed time follows the pointer at pixel x, inside the bounds.
    void DragTo(CChartAxis& axis, int x, const QRect& plot, int plotWidth) const;
    double PressMinimum() const { return m_dPressMin; }
    double PressMaximum() const { return m_dPressMax; }
    int PressOffset() const { return m_nPressOffset; }

private:
    QDateTime m_baseTime;
    QDateTime m_rangeEnd;
    int m_nUpperBound = DaySeconds + Margin;
    double m_dPressMin = 0;
    double m_dPressMax = 0;
    int m_nPressOffset = 0;
};

#include "ui/timewidgets/chart/TimeWindow.h"

#include "ui/timewidgets/chart/series/ChartAxis.h"

#include <algorithm>

const char* const CTimeWindow::TimeFormat = "yyyy-MM-dd hh:mm:ss";

namespace
{
struct tagZoomLevel
{
    int span;
    int tick;
};

constexpr tagZoomLevel ZoomTable[] = {
    {86400, 43200}, {86400, 21600}, {86400, 7200}, {43200, 3600}, {21600, 1800}, {7200, 600}, {3600, 300},
};

const tagZoomLevel* FindLevel(int level)
{
    if (level < CTimeWindow::MinLevel || level > CTimeWindow::MaxLevel)
        return nullptr;
    return &ZoomTable[level - CTimeWindow::MinLevel];
}

QDateTime LocalMidnight(const QDate& date)
{
    return QDateTime(date, QTime(0, 0, 0), Qt::LocalTime);
}
} // namespace

int CTimeWindow::ZoomSpan(int level)
{
    const tagZoomLevel* entry = FindLevel(level);
    return entry ? entry->span : DaySeconds;
}

int CTimeWindow::ZoomTick(int level)
{
    const tagZoomLevel* entry = FindLevel(level);
    return entry ? entry->tick : -1;
}

int CTimeWindow::MoveStep(int level)
{
    const tagZoomLevel* entry = FindLevel(level);
    return entry ? entry->tick : 0;
}

double CTimeWindow::AxisValueAt(int x, const QRect& plot, int plotWidth, double minimum, double maximum)
{
    if (plotWidth <= 0)
        return minimum;
    return double(x - plot.left()) * (maximum - minimum) / plotWidth + minimum;
}

CTimeWindow::CTimeWindow()
{
    const QDate today = QDate::currentDate();
    m_baseTime = LocalMidnight(today);
    m_rangeEnd = LocalMidnight(today.addDays(1));
    m_nUpperBound = static_cast<int>(m_baseTime.secsTo(m_rangeEnd)) + Margin;
}

bool CTimeWindow::SetRange(const QDate& from, const QDate& to)
{
    const QDateTime begin = LocalMidnight(from);
    const QDateTime end = LocalMidnight(to.addDays(1));
    if (begin == m_baseTime && end == m_rangeEnd)
        return false;
    m_baseTime = begin;
    m_rangeEnd = end;
    m_nUpperBound = static_cast<int>(m_baseTime.secsTo(m_rangeEnd)) + Margin;
    return true;
}

qint64 CTimeWindow::ClampToRange(qint64 seconds) const
{
    return std::clamp(seconds, m_baseTime.toSecsSinceEpoch(), m_rangeEnd.toSecsSinceEpoch());
}

void CTimeWindow::SetMinMaxBySpan(CChartAxis& axis, double span) const
{
    const double centre = (axis.Minimum() + axis.Maximum()) / 2;
    double minimum = centre - span / 2;
    if (minimum < LowerBound())
        minimum = LowerBound();
    else if (centre + span / 2 > UpperBound())
        minimum = UpperBound() - span;
    axis.SetMinMax(minimum, minimum + span);
}

void CTimeWindow::Step(CChartAxis& axis, int step) const
{
    const double span = axis.Maximum() - axis.Minimum();
    if (step >= 0)
    {
        const double maximum = std::min(axis.Maximum() + step, double(UpperBound()));
        axis.SetMinMax(maximum - span, maximum);
    }
    else
    {
        const double minimum = std::max(axis.Minimum() + step, double(LowerBound()));
        axis.SetMinMax(minimum, minimum + span);
    }
}

void CTimeWindow::CentreOn(CChartAxis& axis, qint64 seconds) const
{
    const double half = (axis.Maximum() - axis.Minimum()) / 2;
    const double centre = double(ClampToRange(seconds) - BaseSeconds());
    axis.SetMinMax(centre - half, centre + half);
}

qint64 CTimeWindow::CentreSeconds(const CChartAxis& axis) const
{
    return static_cast<qint64>(BaseSeconds() + (axis.Minimum() + axis.Maximum()) / 2);
}

QString CTimeWindow::CentreText(const CChartAxis& axis) const
{
    return FormatSeconds(CentreSeconds(axis));
}

QString CTimeWindow::FormatSeconds(qint64 seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds).toString(QLatin1String(TimeFormat));
}

bool CTimeWindow::SpanToAxis(const QDateTime& begin, const QDateTime& end, int& x1, int& x2) const
{
    const auto inRange = [this](const QDateTime& t) { return t >= m_baseTime && t <= m_rangeEnd; };
    const bool covers = begin <= m_baseTime && end >= m_rangeEnd;
    if (!inRange(begin) && !inRange(end) && !covers)
        return false;
    const QDateTime clippedBegin = std::max(begin, m_baseTime);
    const QDateTime clippedEnd = std::min(end, m_rangeEnd);
    x1 = static_cast<int>(m_baseTime.secsTo(clippedBegin));
    x2 = x1 + static_cast<int>(clippedBegin.secsTo(clippedEnd));
    return true;
}

void CTimeWindow::Press(const CChartAxis& axis, int x, const QRect& plot, int plotWidth)
{
    m_dPressMin = axis.Minimum();
    m_dPressMax = axis.Maximum();
    m_nPressOffset = static_cast<int>(AxisValueAt(x, plot, plotWidth, 0, m_dPressMax - m_dPressMin));
}

void CTimeWindow::DragTo(CChartAxis& axis, int x, const QRect& plot, int plotWidth) const
{
    const double span = axis.Maximum() - axis.Minimum();
    const int d = static_cast<int>(AxisValueAt(x, plot, plotWidth, 0, span) - m_nPressOffset);
    const double pressSpan = m_dPressMax - m_dPressMin;
    if (d < 0)
    {
        const double maximum = m_dPressMax - d;
        if (maximum > UpperBound())
            axis.SetMinMax(UpperBound() - pressSpan, UpperBound());
        else
            axis.SetMinMax(m_dPressMin - d, maximum);
    }
    else
    {
        const double minimum = m_dPressMin - d;
        if (minimum < LowerBound())
            axis.SetMinMax(LowerBound(), LowerBound() + pressSpan);
        else
            axis.SetMinMax(minimum, m_dPressMax - d);
    }
}

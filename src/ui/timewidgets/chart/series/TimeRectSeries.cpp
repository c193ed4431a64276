#include "ui/timewidgets/chart/series/TimeRectSeries.h"

#include "ui/timewidgets/chart/series/SpanClip.h"

#include <QPainter>

CTimeRectSeries::CTimeRectSeries() : m_showLevels{-1} {}

void CTimeRectSeries::AddPoint(const QPoint& start, const QPoint& end, const QBrush& brush, int level)
{
    m_spans[level].append(RecordData{start, end, brush, level});
}

void CTimeRectSeries::RemoveByTimeLevel(int level)
{
    auto group = m_spans.find(level);
    if (group != m_spans.end())
        group->clear();
}

bool CTimeRectSeries::IsClickSeries(QPoint point) const
{
    const int y = m_bAxisMapped ? CalcYPosValue(point.y() + VertAxis().Minimum()) : point.y();
    return m_nBandTop <= y && y <= m_nBandBottom;
}

int CTimeRectSeries::SpanCount() const
{
    int count = 0;
    for (const QVector<RecordData>& group : m_spans)
        count += group.size();
    return count;
}

void CTimeRectSeries::Clear()
{
    m_spans.clear();
    m_showLevels = {-1};
}

bool CTimeRectSeries::IsShown(int level) const
{
    return m_showLevels.contains(-1) || m_showLevels.contains(level);
}

void CTimeRectSeries::Draw(QPainter* painter)
{
    m_nBandTop = -1;
    m_nBandBottom = -1;
    for (auto group = m_spans.cbegin(); group != m_spans.cend(); ++group)
    {
        if (!IsShown(group.key()))
            continue;
        for (const RecordData& span : group.value())
        {
            int left = 0;
            int width = 0;
            if (!ClipSpanToAxis(HorzAxis(), span.start.x(), span.end.x(), left, width))
                continue;
            const int top = m_bAxisMapped ? CalcYPosValue(span.start.y()) : span.start.y();
            m_nBandTop = top;
            m_nBandBottom = m_bAxisMapped ? CalcYPosValue(span.end.y()) : span.end.y();
            painter->fillRect(QRect(left, top, width, span.end.y() - span.start.y()), span.brush);
        }
    }
}

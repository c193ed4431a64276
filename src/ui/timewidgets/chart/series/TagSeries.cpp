#include "ui/timewidgets/chart/series/TagSeries.h"

#include "ui/timewidgets/chart/series/SpanClip.h"

#include <QPainter>

CTagSeries::CTagSeries(const QPixmap& marker) : m_marker(marker), m_spanBrush(QColor(131, 131, 131)) {}

void CTagSeries::AddPoint(const QPoint& start, const QPoint& end, const QString& name)
{
    AddPoint(start, end, name, start.x());
}

void CTagSeries::AddPoint(const QPoint& start, const QPoint& end, const QString& name, int key)
{
    m_tags.append(RecordData{start, end, name, key});
}

bool CTagSeries::IsClickTag(const QPoint& point, int& key) const
{
    for (auto marker = m_markers.cbegin(); marker != m_markers.cend(); ++marker)
    {
        if (marker.value().contains(point))
        {
            key = marker.key();
            return true;
        }
    }
    return false;
}

void CTagSeries::DelTag(int key)
{
    for (int i = 0; i < m_tags.size(); ++i)
    {
        if (m_tags.at(i).key == key)
        {
            m_tags.remove(i);
            return;
        }
    }
}

QString CTagSeries::GetTagName(int key) const
{
    for (const RecordData& tag : m_tags)
        if (tag.key == key)
            return tag.name;
    return QString();
}

void CTagSeries::Clear()
{
    m_tags.clear();
    m_markers.clear();
    CChartSeries::Clear();
}

void CTagSeries::Draw(QPainter* painter)
{
    m_markers.clear();
    int lastMarker = -1;
    for (const RecordData& tag : m_tags)
    {
        int left = 0;
        int width = 0;
        if (!ClipSpanToAxis(HorzAxis(), tag.start.x(), tag.end.x(), left, width))
            continue;
        painter->fillRect(QRect(left, tag.start.y(), width, tag.end.y() - tag.start.y()), m_spanBrush);
        if (left <= lastMarker)
            continue;
        const QRect marker(left, tag.start.y() - 20, MarkerSize, MarkerSize);
        painter->drawPixmap(marker.topLeft(), m_marker);
        m_markers.insert(tag.key, marker);
        lastMarker = left + MarkerSpacing;
    }
}

#include "ui/timewidgets/chart/TimelineSpan.h"

#include "ui/timewidgets/chart/TimeLevel.h"
#include "ui/widgets/controls/DateTimePair.h"

#include <QColor>

tagTimelineSpan ReadTimelineSpan(const CDateTimePair& pair, const QBrush& fallback)
{
    tagTimelineSpan span;
    span.begin = pair.StartTime();
    span.end = pair.EndTime();
    span.level = pair.GetData(qDizid::SpanLevelRole).toInt();
    const QVariant brush = pair.GetData(qDizid::SpanBrushRole);
    if (!brush.isValid())
        span.brush = fallback;
    else if (brush.metaType() == QMetaType::fromType<QColor>())
        span.brush = QBrush(brush.value<QColor>());
    else
        span.brush = brush.value<QBrush>();
    span.name = pair.GetData(qDizid::SpanNameRole).toString();
    return span;
}

// A span as the timelines read it from a CDateTimePair: begin, end, record level (role 132, 0 when
// absent), brush (role 133, a QBrush or a QColor; `fallback` when absent) and tag name (role 32).
#pragma once

#include <QBrush>
#include <QDateTime>
#include <QString>

class CDateTimePair;

struct tagTimelineSpan
{
    QDateTime begin;
    QDateTime end;
    int level = 0;
    QBrush brush;
    QString name;
};

tagTimelineSpan ReadTimelineSpan(const CDateTimePair& pair, const QBrush& fallback);

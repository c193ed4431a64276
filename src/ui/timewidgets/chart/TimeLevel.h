// The record level of a timeline span (data role 132 of CDateTimePair): the playback page's record
// kinds, 100 for smart-search hits, 101 for tags.  Any int is a valid level.
#pragma once

namespace qDizid
{
enum TimeLevel : int
{
    TimeLevelSmartSearch = 100,
    TimeLevelTag = 101,
};

// Item-data roles of CDateTimePair that the timelines read.
enum TimeSpanRole : int
{
    SpanNameRole = 32,
    SpanLevelRole = 132,
    SpanBrushRole = 133,
};
} // namespace qDizid

// Column widths of the log tables (search page and viewer), from the first column on.  Column 1
// holds "yyyy-MM-dd hh:mm:ss" and is widened when the font would cut the seconds.  UI thread.
#pragma once

#include <initializer_list>

class CTableView;

namespace qDizid
{
void SetLogColumnWidths(CTableView* table, std::initializer_list<int> widths);
// Widens each shown column whose rows need more room, up to a width past which a text stays
// shortened (its whole text as tip); never narrows one.  skipColumn: a column of keys.
void WidenLogColumnsToRows(CTableView* table, int skipColumn);
} // namespace qDizid

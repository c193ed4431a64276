#include "ui/users/logs/LogTableColumns.h"

#include <QFontMetrics>

#include <algorithm>

#include "ui/widgets/views/view/TableView.h"

namespace qDizid
{
void SetLogColumnWidths(CTableView* table, std::initializer_list<int> widths)
{
    constexpr int kTimeColumn = 1;
    constexpr int kCellPadding = 16;
    int column = 0;
    for (int width : widths)
    {
        if (column == kTimeColumn)
            width = std::max(width,
                             table->fontMetrics().horizontalAdvance(QStringLiteral("0000-00-00 00:00:00")) +
                                 kCellPadding);
        table->setColumnWidth(column++, width);
    }
}

void WidenLogColumnsToRows(CTableView* table, int skipColumn)
{
    constexpr int kWidestColumn = 360;
    for (int column = 0; column < table->model()->columnCount(); ++column)
    {
        if (column == skipColumn || table->isColumnHidden(column))
            continue;
        const int given = table->columnWidth(column);
        table->resizeColumnToContents(column);
        table->setColumnWidth(column, std::max(given, std::min(table->columnWidth(column), kWidestColumn)));
    }
}
} // namespace qDizid

#include "ui/nvrconfig/NvrConfigParts.h"

#include "ui/widgets/base/DeviceText.h"

#include <QComboBox>
#include <QHeaderView>
#include <QTableWidget>

#include <algorithm>
#include <cstring>

namespace qDizid
{
namespace NvrPages
{
bool IsNoPrivilege(unsigned int error)
{
    return error == DEZ_ERR_NO_PRIVILEGE || error == DEZ_ERR_NO_RIGHT;
}

void FillCombo(QComboBox* combo, const std::vector<std::pair<QString, int>>& items)
{
    combo->clear();
    for (const auto& item : items)
        combo->addItem(item.first, item.second);
}

void SetHeaders(QTableWidget* table, const QStringList& titles, const std::vector<int>& widths)
{
    table->setColumnCount(titles.size());
    table->setHorizontalHeaderLabels(titles);
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // A caption wider than its column in the program's font widens the column: headers here
    // are not elided.
    const QFontMetrics metrics(table->horizontalHeader()->font());
    const int margin =
        table->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, table->horizontalHeader());
    for (int column = 0; column < titles.size(); ++column)
    {
        const int given =
            size_t(column) < widths.size() ? widths[size_t(column)] : table->columnWidth(column);
        const int caption = metrics.horizontalAdvance(titles.at(column)) + 2 * margin + 2;
        table->setColumnWidth(column, std::max(given, caption));
    }
}
} // namespace NvrPages
} // namespace qDizid

#include "ui/devices/ManageTable.h"

#include "ui/widgets/views/edit/FilterLineEdit.h"
#include "ui/widgets/views/input/RegExpValidator.h"
#include "ui/widgets/views/view/TableView.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QSortFilterProxyModel>

#include <algorithm>

namespace qDizid
{
void SetUpManageTable(CTableView* table, QSortFilterProxyModel* proxy, QAbstractItemModel* source,
                      CFilterLineEdit* search, const QString& searchHint, QObject* owner)
{
    proxy->setSourceModel(source);
    proxy->setFilterKeyColumn(0);
    proxy->setFilterCaseSensitivity(Qt::CaseInsensitive);
    proxy->setSortCaseSensitivity(Qt::CaseInsensitive);
    table->setModel(proxy);
    // Ascending by name, as the header's arrow then shows (the header's own default is descending).
    table->sortByColumn(0, Qt::AscendingOrder);
    table->setSortingEnabled(true);
    // Names and addresses as wide as they are; the last column takes what the row leaves, so no
    // name is shortened beside an empty end of the row.
    for (int column = 0; column + 1 < table->model()->columnCount(); ++column)
        table->header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    search->setPlaceholderText(searchHint);
    search->setValidator(new CRegExpValidator(32, owner));
}

QList<int> SelectedProxyRows(const CTableView& table)
{
    QList<int> rows;
    for (const QModelIndex& index : table.selectionModel()->selectedRows(0))
        rows.append(index.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

void SetCurrentProxyRow(CTableView& table, const QSortFilterProxyModel& proxy, int row)
{
    const QModelIndex index = proxy.index(row, 0);
    if (index.isValid())
        table.setCurrentIndex(index);
}

int CurrentSourceRow(const CTableView& table, const QSortFilterProxyModel& proxy)
{
    const QModelIndex current = table.currentIndex();
    return current.isValid() ? proxy.mapToSource(current).row() : -1;
}
} // namespace qDizid

// The table the device, NVR and stream media server pages share: a shared list model shown through a
// filter proxy searched on the nick name, rows picked by the proxy's row numbers.  UI thread.
#pragma once

#include <QList>

class CFilterLineEdit;
class CTableView;
class QAbstractItemModel;
class QObject;
class QSortFilterProxyModel;
class QString;

namespace qDizid
{
// Shows source in table through proxy (column 0 filtered in any letter case, rows sorted and picked
// whole, several at once) and limits search to 32 characters; the caller connects the signals.
void SetUpManageTable(CTableView* table, QSortFilterProxyModel* proxy, QAbstractItemModel* source,
                      CFilterLineEdit* search, const QString& searchHint, QObject* owner);
// The selected rows of the proxy, ascending.
QList<int> SelectedProxyRows(const CTableView& table);
// Makes the proxy's row current when it exists.
void SetCurrentProxyRow(CTableView& table, const QSortFilterProxyModel& proxy, int row);
// The source row of the current row; -1 when there is none.
int CurrentSourceRow(const CTableView& table, const QSortFilterProxyModel& proxy);
} // namespace qDizid

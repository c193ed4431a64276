#include "ui/models/lists/ListRows.h"

#include "ui/widgets/base/Helper.h"
#include "ui/widgets/views/input/AddressCheck.h"

#include <QStandardItemModel>

namespace qDizid
{

namespace
{
QStandardItem* ReadOnlyCell(const QString& text)
{
    auto* item = new QStandardItem(text);
    item->setEditable(false);
    return item;
}
} // namespace

tagListRowTexts ListRowTexts(const char* name, const char* address, const char* serial)
{
    return {
        ConvertToUnicode(name, false), ConvertToUnicode(address, false), ConvertToUnicode(serial, false), {}};
}

QString AddressSortKey(const QString& address)
{
    return ParseIp4(address) ? IPToFullString(address) : address;
}

void SetListHeaders(QStandardItemModel& model, const QStringList& headers)
{
    model.setColumnCount(int(headers.size()));
    for (int column = 0; column < int(headers.size()); ++column)
    {
        model.setHeaderData(column, Qt::Horizontal, headers[column], Qt::DisplayRole);
        model.setHeaderData(column, Qt::Horizontal, int(Qt::AlignLeft | Qt::AlignVCenter),
                            Qt::TextAlignmentRole);
    }
}

void AppendListRow(QStandardItemModel& model, const tagListRowTexts& texts)
{
    QStandardItem* address = ReadOnlyCell(texts.address);
    address->setData(AddressSortKey(texts.address), RoleAddressSortKey);
    QList<QStandardItem*> cells{ReadOnlyCell(texts.name), address, ReadOnlyCell(texts.serial)};
    for (const QString& text : texts.more)
        cells.append(ReadOnlyCell(text));
    model.appendRow(cells);
}

void WriteListRow(QStandardItemModel& model, int row, const tagListRowTexts& texts)
{
    model.setData(model.index(row, ListColumnName), texts.name, Qt::DisplayRole);
    model.setData(model.index(row, ListColumnAddress), texts.address, Qt::DisplayRole);
    model.setData(model.index(row, ListColumnAddress), AddressSortKey(texts.address), RoleAddressSortKey);
    model.setData(model.index(row, ListColumnSerial), texts.serial, Qt::DisplayRole);
    for (int i = 0; i < int(texts.more.size()); ++i)
        model.setData(model.index(row, ListColumnFirstMore + i), texts.more[i], Qt::DisplayRole);
}

void FlipChangeMarker(QStandardItemModel& model, int row)
{
    if (row < 0 || row >= model.rowCount())
        return;
    const QModelIndex cell = model.index(row, ListColumnName);
    model.setData(cell, !cell.data(RoleChangeMarker).toBool(), RoleChangeMarker);
}

} // namespace qDizid

// The rows of the device and NVR lists: read-only cells (name, address, serial, and where a list
// has them its further columns), the address sort key (RoleAddressSortKey) and the change marker
// (RoleChangeMarker) that makes views re-read a row.  UI thread.
#pragma once

#include "ui/models/ItemRoles.h"

#include <QString>
#include <QStringList>

class QStandardItemModel;

namespace qDizid
{

enum ListColumn
{
    ListColumnName = 0,
    ListColumnAddress = 1,
    ListColumnSerial = 2,
    ListColumnFirstMore = 3,
};

struct tagListRowTexts
{
    QString name;
    QString address;
    QString serial;
    // The cells after the serial, in column order; empty for a list of three columns.
    QStringList more;
};

// The texts of a core record (8-bit texts in the locale codec).
tagListRowTexts ListRowTexts(const char* name, const char* address, const char* serial);
// 10.1.2.30 gives 010.001.002.030; a text that is no IPv4 address sorts under itself.
QString AddressSortKey(const QString& address);

// One column per header, left and vertically centred.
void SetListHeaders(QStandardItemModel& model, const QStringList& headers);
void AppendListRow(QStandardItemModel& model, const tagListRowTexts& texts);
// Rewrites the existing cells (views see data changes, not new rows).
void WriteListRow(QStandardItemModel& model, int row, const tagListRowTexts& texts);
// Negates the marker of the row's first cell (unset reads false); nothing for row -1.
void FlipChangeMarker(QStandardItemModel& model, int row);

} // namespace qDizid

// The group and camera lists of the log search filters, read from the group manager: a first
// row "All Group" / "All Camera" with -1, then the groups in display order or the cameras of one
// group, each with its key under Qt::UserRole and its name as tool tip.  The page refills them
// when it is reset; they do not follow later changes of the groups.  A stand-in for the shared
// group and camera combo models of the item-model layer.  UI thread.
#pragma once

#include <cstdint>

class QStandardItemModel;

namespace qDizid
{
void FillLogGroupList(QStandardItemModel& list);
// Only the "All Camera" row for -1 or a group that does not exist.
void FillLogCameraList(QStandardItemModel& list, uint32_t groupLSH);
} // namespace qDizid

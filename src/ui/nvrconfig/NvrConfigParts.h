// What the NVR dialog's page files share: the schedule channels, the log-in account's entry, the
// SDK's refusals for want of a right, and the filling of its combo boxes and tables.  UI thread.
#pragma once

#include "ui/nvrconfig/NVRConfig.h"

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

class QComboBox;
class QTableWidget;

namespace qDizid
{
namespace NvrPages
{
const int s_nScheduleChannels = 64; // the channels a record schedule is kept for
// The SDK's refusals for want of a right.
bool IsNoPrivilege(unsigned int error);
void FillCombo(QComboBox* combo, const std::vector<std::pair<QString, int>>& items);
void SetHeaders(QTableWidget* table, const QStringList& titles, const std::vector<int>& widths);
} // namespace NvrPages
} // namespace qDizid

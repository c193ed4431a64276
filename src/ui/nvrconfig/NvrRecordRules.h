// The NVR dialog's rules over its records, apart from the widgets: the older device parameters
// and back, which written network change needs a reboot, the exception actions a page shows,
// and how the save report names the failed record groups.  Pure functions.
#pragma once

#include "platform/Dudizavu/Dudizavu.h"
#include "ui/remotedevice/DeviceValues.h"

#include <QDateTime>
#include <QString>

#include <array>

namespace qDizid
{
namespace NvrRules
{

// The device parameters of a device that answers only the older record.
DEZ_DEVICECFG_V40 DeviceCfgFromOlder(const DEZ_DEVICECFG& older);
// The older record to write when the device refuses the newer one.
DEZ_DEVICECFG OlderDeviceCfg(const DEZ_DEVICECFG_V40& record);

// Device types 200-202 apply any network change only after a reboot; the others a changed port
// or PPPoE setting.
bool NetworkNeedsReboot(uint16_t deviceType, const DEZ_NETCFG_V30& loaded, const DEZ_NETCFG_V30& written);

// The page shows two action bits; the others are kept as read.
uint32_t GatherExceptionActions(uint32_t stored, bool audioWarning, bool uploadToCenter);

using DeviceValues::DeviceTime;
using DeviceValues::MacText;

// The record groups of the save report, in the report's order.
enum class SaveSlot
{
    General,
    Channels,
    Network,
    Ntp,
    Ddns,
    User,
    Exception,
    Schedule,
    Count,
};
using SaveSlots = std::array<bool, static_cast<size_t>(SaveSlot::Count)>;

// The group a record's get command belongs to; Count for records never written.
SaveSlot SlotOfRecord(unsigned int getCommand);
// "General Network " for the failed groups, in the report's order.
QString FailedItemsText(const SaveSlots& failed);

} // namespace NvrRules
} // namespace qDizid

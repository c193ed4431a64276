// What a save of the encoder configuration dialog writes and how it reports: one row per device
// record (its set command, page, result slot, operation-log entry and reboot rule) and the
// report's items over the result slots.  The rows drive the writes, the closing question's
// comparison and the failed-save report; pure, so tests check them as tables.
#pragma once

#include <QString>

#include <array>
#include <vector>

namespace qDizid
{
namespace EncoderSave
{

// One write result per save item: 0 written or nothing to write, otherwise the failure.
enum Slot
{
    SlotGeneral = 0,
    SlotScale = 1,
    SlotChannels = 2,
    SlotNetwork = 3,
    SlotNtp = 4,
    SlotEmail = 5,
    SlotRtsp = 6,
    SlotPoeMode = 7,  // PoE channel adding modes
    SlotHddQuota = 8, // per-channel disk quotas
    SlotSynchronous = 11,
    SlotMenuOutput = 12,
    SlotIpcNet = 13,
    SlotIpcPassword = 14,
    SlotAtm = 15,
    SlotMultiNic = 16,
    SlotBonding = 17,
    SlotDrawFrame = 18,
    SlotCustomProtocol = 19,
    SlotPoe = 20,
    SlotEsata = 21,
    SlotStorageMode = 22,
    SlotFtp = 23,
    SlotSecondFtp = 24,
    SlotSnmp = 25,
    SlotUpnp = 26,
    SlotDdns = 27,
    SlotWifi = 28,
    SlotWps = 29,
    SlotAlarmIn = 30,
    SlotAlarmInHoliday = 31,
    SlotAlarmOut = 32,
    SlotAlarmOutHoliday = 33,
    SlotAuxAlarm = 34,
    SlotUser = 35,
    SlotHdd = 36,
    SlotNfs = 37,
    SlotHddGroup = 38,
    SlotException = 39,
    SlotHoliday = 40,
    SlotOther = 41,
    SlotZero = 42,
    SlotCount = 43
};
using SaveSlots = std::array<int, SlotCount>;

// What a successful write means for the device's restart.
enum class RebootRule
{
    None,
    NeedReboot,           // the change takes effect after a restart
    NeedRebootUnlessRv,   // the same, except on the RV7700 family
    RtspPortChange,       // as the device's own flag says when it sent one, else NeedRebootUnlessRv
    AnalogEnableChange,   // the device restarts itself when analog channels 1-32 were switched
    SerialWorkModeChange, // a restart when the first or second serial port changed its work mode
    MenuOutputCapability, // a restart when the device says its output change needs one
    SnmpV30Support,       // a restart when the device record's support bits offer SNMP V30
    DeviceRestarts        // the device restarts itself
};

struct tagSaveRecordRow
{
    unsigned int setCommand; // the record's key among the dialog's records
    int page;                // the page whose controls edit it
    int slot;
    int logType;         // 0: no operation-log entry
    const char* logText; // translated in the "QObject" context
    RebootRule reboot;
};

// Every record the dialog writes, in write order.
const std::vector<tagSaveRecordRow>& SaveRecordRows();
// The row of a record by its set command; nullptr for a record that is never written.
const tagSaveRecordRow* FindSaveRecordRow(unsigned int setCommand);

// Records saved as one group: the device's own alarm outputs (all of them) and so on, and the
// three network interface records.  A failure of any member keeps every member pending for the
// next save; the group's log entry and restart follow only a group written without failure.
// 0: a record of its own.
int CommitGroup(unsigned int setCommand);

// The failed items in report order, each text as the report shows it; empty when nothing
// failed.  Every non-zero slot is named.
QString FailedItemsText(const SaveSlots& results);
// The same items as a list to read: each name without the blanks the report runs them together with.
QString FailedItemsList(const SaveSlots& results);
// The report item a slot belongs to, by name.
QString SlotItemName(int slot);

// Whether bytes 20-51 of two IP-channel records differ (the enable flags of analog channels 1-32).
bool IsAnalogChannelChange(const void* working, const void* loaded, size_t size);
// Whether the 32-bit work modes at bytes 12 and 24 of two serial-port records differ (the first
// and the second port).
bool IsSerialWorkModeChange(const void* working, const void* loaded, size_t size);
// Whether a rule that depends on what changed holds for a record about to be written: the analog
// switch and the serial work mode; false for every other rule.
bool IsRestartChange(RebootRule rule, const void* working, const void* loaded, size_t size);

} // namespace EncoderSave
} // namespace qDizid

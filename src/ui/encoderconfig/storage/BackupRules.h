// What the backup dialogs decide without a device: the meaning of a polled state, the space
// texts, the texts of a refused start, and the device-log request of the ticked disks.
#pragma once

#include "platform/Dudizavu/Dudizavu.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace qDizid::Backup
{
enum class Poll
{
    Progress, // 0-99: the bar shows the state
    Complete, // 100
    Abnormal, // 101, 400, above 499, or negative read as signed
    Wait,     // 102-399, 401-499: nothing to show, keep polling
};
Poll PollOf(unsigned int state);

// "Space required for backup:" then the size: whole megabytes in record mode; in picture mode
// the kilobytes as megabytes with two decimals, at least 0.01.
QString RequiredSpaceText(bool records, int64_t required);
// The megabytes a backup needs, compared with the disk's free space before a start.
int64_t NeededMB(bool records, int64_t required);
// "Free Space(MB):" then the megabytes.
QString FreeSpaceText(int32_t freeMB);

// A refused record or picture backup: the text and whether it goes to the event list.
struct tagRecordRefusal
{
    QString text;
    bool eventRow = true;
};
tagRecordRefusal RecordStartRefusal(unsigned int error);

// A refused device-log backup: the box's title and text.
struct tagLogRefusal
{
    QString title;
    QString text;
};
tagLogRefusal LogStartRefusal(unsigned int error);

// The request for the device log of the disks numbered, in that order; nothing when none is
// given or more than the request holds (128), or a number does not fit its byte.
std::optional<tagDEZ_BACKUP_LOG_PARAM> LogRequest(const std::vector<int>& diskNumbers);
} // namespace qDizid::Backup

// The rules the Motion, Tampering and Video Loss pages share: what differs between the three
// detection blocks, their arm schedules as the schedule editor's week and back, the linkage word,
// and the alarm-output rows.  Pure functions, no device calls.
#pragma once

#include "platform/Dudizavu/Dudizavu.h"
#include "ui/timewidgets/schedule/ScheduleData.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace qDizid
{
namespace CameraConfig
{

enum class Detection
{
    Motion,
    Tampering,
    VideoLoss,
};

// What differs between the three pages.
struct tagDetectionTraits
{
    Detection kind;
    int page;
    size_t blockOffset; // in the picture record
    size_t blockSize;
    unsigned int holidayGet;
    unsigned int holidaySet;
    int editorKind; // the schedule editor's kind option
    ScheduleTimeItem::ScheduleItemType spanType;
    int opLogCode;
    const char* text;         // the operation log's and the save failure's text
    const char* question;     // the change question
    bool clearsUnlistedFlags; // alarm-output flags without a row are cleared (else kept)
    bool monitorKeptOnPcNvr;  // device type 2301 hides the monitor check but keeps its bit
};
const tagDetectionTraits& Traits(Detection kind);
// The traits of the block of that size; null for any other size.
const tagDetectionTraits* TraitsOfBlockSize(size_t size);

// The fields of a block as the pages use them, over its bytes.
struct tagDetectionView
{
    uint32_t* linkage = nullptr;
    uint8_t* alarmOut = nullptr;       // DEZ_DETECTION_ALARMOUTS
    DEZ_SCHEDTIME (*arm)[8] = nullptr; // seven days
};
tagDetectionView ViewOf(Detection kind, void* block);
// The stored enable: Motion and Video Loss their flag, Tampering a sensitivity above 0.
bool StoredEnable(Detection kind, const void* block);

// Eight arm segments as the editor's spans (a stop at 24:00 ends at 23:59:59).
std::vector<ScheduleData> ArmSpans(const DEZ_SCHEDTIME* segments, ScheduleTimeItem::ScheduleItemType type);
// Days 0-6, and the holiday segments as day 7 when given.
ScheduleWeek ArmToWeek(const DEZ_SCHEDTIME (*arm)[8], const DEZ_SCHEDTIME* holiday,
                       ScheduleTimeItem::ScheduleItemType type);
// Up to eight spans of a day into its segments (all cleared first; 23:59:59 stored as 24:00).
void SpansToArm(const std::vector<ScheduleData>& spans, DEZ_SCHEDTIME* segments);
// Every day's segment 0 from 00:00 to 24:00, the others empty.
void DefaultArm(DEZ_SCHEDTIME (*arm)[8]);

// The linkage checks, bit by bit.
struct tagLinkage
{
    bool monitor = false;
    bool audio = false;
    bool center = false;
    bool alarmOut = false;
    bool email = false;
    bool pictureFtp = false;
};
tagLinkage LinkageChecks(uint32_t word);
// The page's own bits (0-4, and 9 where the picture-to-FTP check is offered) from its checks;
// every other bit of the stored word stays as the device has it.
uint32_t LinkageWord(const tagLinkage& checks, bool withPictureFtp, uint32_t stored);

// One row of an alarm-output table: its text and the flag it stands for.
struct tagAlarmOutRow
{
    QString text;
    int flag = 0;
};
// The device's own outputs ("A->n", flags 0-31), then the present IP outputs (flags 32 + j).
// ownPresent: at most 32 entries; ipNames: one per IP output entry, empty when not present.
std::vector<tagAlarmOutRow> AlarmOutRows(const std::vector<bool>& ownPresent,
                                         const std::vector<QString>& ipNames);
// Row checks into the flags by each row's flag index (never by row position, which would move
// the IP outputs after a gap); clearUnlisted first clears every flag without a row.
void GatherByFlag(const std::vector<tagAlarmOutRow>& rows, const std::vector<bool>& checks, uint8_t* flags,
                  bool clearUnlisted);

// The record channels: analogue cameras (flag k), then IP channels with a source (flag
// ipChanStart + c - 1); an IP channel without a flag (64 or above) gets no row.
struct tagRecordChannelRow
{
    QString text;
    int flag = 0;
};
std::vector<tagRecordChannelRow> RecordChannelRows(int analogCount, const std::vector<bool>& ipSourced,
                                                   int ipChanStart, const QString& cameraText,
                                                   const QString& ipCameraText);

} // namespace CameraConfig
} // namespace qDizid

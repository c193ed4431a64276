// One builder per kind of search: check the condition, pick from the plan, fill records.
#include "SearchAnswers.h"

#include "PlaybackSource.h"
#include "SnapshotMaker.h"
#include "StreamHub.h"

#include "platform/DOD/DOD.h"
#include "platform/DevWire/DevWire.h"
#include "platform/Dudizavu/DudizavuLog.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>

namespace DevSim
{
namespace
{
// Results appended as whole records.
template <typename Record>
void Append(std::vector<uint8_t>& results, const Record& record)
{
    const auto* bytes = reinterpret_cast<const uint8_t*>(&record);
    results.insert(results.end(), bytes, bytes + sizeof record);
}

template <typename Record>
bool ReadCondition(const std::vector<uint8_t>& condition, Record& record)
{
    if (condition.size() != sizeof record)
    {
        return false;
    }
    std::memcpy(&record, condition.data(), sizeof record);
    return true;
}

bool FromRange(const DEZ_TIME& start, const DEZ_TIME& stop, int64_t& from, int64_t& to)
{
    return FromDezTime(start, from) && FromDezTime(stop, to) && from <= to;
}

// A condition of a channel's search with its range: 0, DEZ_ERR_PARAMETER or DEZ_ERR_CHANNEL.
template <typename Condition>
int ReadChannelCondition(const CSimDevice& device, const std::vector<uint8_t>& bytes, Condition& condition,
                         int64_t& from, int64_t& to)
{
    if (!ReadCondition(bytes, condition) || !FromRange(condition.start, condition.stop, from, to))
    {
        return DEZ_ERR_PARAMETER;
    }
    return device.IsVideoChannel(static_cast<int32_t>(condition.channel)) ? DEZ_ERR_NONE : DEZ_ERR_CHANNEL;
}

void CopyText(char* field, size_t width, const std::string& text)
{
    std::memcpy(field, text.data(), std::min(width, text.size()));
}

bool MatchesType(RecordKind kind, uint32_t type)
{
    const auto value = static_cast<uint32_t>(kind);
    switch (type)
    {
    case DEZ_RECTYPE_ALL:
        return true;
    case DEZ_RECTYPE_MOTION_OR_ALARM:
        return kind != RecordKind::Continuous;
    default:
        return value == type;
    }
}

bool MatchesLock(bool locked, uint32_t condition)
{
    return condition == DEZ_LOCK_ALL || (condition == DEZ_LOCK_LOCKED) == locked;
}

// The plan's recordings that a record search picks (no card recordings are kept).
std::vector<tagPlanSegment> PickSegments(const CRecordingPlan& plan, uint32_t channel, int64_t from,
                                         int64_t to, int64_t now, uint32_t type, uint32_t lock, bool byCard)
{
    std::vector<tagPlanSegment> picked;
    if (byCard)
    {
        return picked;
    }
    for (tagPlanSegment& segment : plan.Segments(channel, from, to, now))
    {
        if (picked.size() < DEZ_MAX_RESULTS_PER_SEARCH && MatchesType(segment.kind, type) &&
            MatchesLock(segment.locked, lock))
        {
            picked.push_back(std::move(segment));
        }
    }
    return picked;
}

// What a recording holds: the bytes a playback of it sends, as far as the field reaches.
uint32_t RecordingBytes(const CSimDevice& device, const tagPlanSegment& segment, bool* sizesPending)
{
    constexpr int64_t kMicro = 1000000;
    const auto loop = CMediaLibrary::Instance().Loop(PlaybackLoopKey(device, segment.channel));
    if (sizesPending != nullptr && !loop->Encoded())
    {
        *sizesPending = true;
        return 0;
    }
    const uint64_t bytes = PlaybackBytes(*loop, {segment.begin * kMicro, segment.end * kMicro});
    return static_cast<uint32_t>(std::min<uint64_t>(bytes, UINT32_MAX));
}

template <typename Answer>
void FillFile(Answer& answer, const CSimDevice& device, const tagPlanSegment& segment, bool* sizesPending)
{
    std::memset(&answer, 0, sizeof answer);
    CopyText(answer.fileName, sizeof answer.fileName, segment.name);
    answer.start = ToDezTime(segment.begin);
    answer.stop = ToDezTime(segment.end);
    answer.fileSize = RecordingBytes(device, segment, sizesPending);
    answer.locked = segment.locked ? 1 : 0;
    answer.fileType = static_cast<uint8_t>(segment.kind);
}

int Files(CSimDevice& device, const std::vector<uint8_t>& condition, int64_t now,
          std::vector<uint8_t>& results, bool* sizesPending)
{
    DEZ_FILECOND cond;
    int64_t from = 0;
    int64_t to = 0;
    if (const int refused = ReadChannelCondition(device, condition, cond, from, to))
    {
        return refused;
    }
    for (const tagPlanSegment& segment :
         PickSegments(*device.Recordings().Plan(), cond.channel, from, to, now, cond.fileType,
                      cond.lockCondition, cond.useCard != 0))
    {
        DEZ_FINDDATA_V30 answer;
        FillFile(answer, device, segment, sizesPending);
        Append(results, answer);
    }
    return DEZ_ERR_NONE;
}

int PcNvrFiles(CSimDevice& device, const std::vector<uint8_t>& condition, int64_t now,
               std::vector<uint8_t>& results, bool* sizesPending)
{
    if (!device.Recordings().IsPcNvr())
    {
        return DEZ_ERR_UNSUPPORTED;
    }
    tagDEZ_FIND_FILE_PCNVR cond;
    int64_t from = 0;
    int64_t to = 0;
    if (!ReadCondition(condition, cond) || !FromRange(cond.start, cond.stop, from, to))
    {
        return DEZ_ERR_PARAMETER;
    }
    const std::string identifier = FieldText(cond.identifier, sizeof cond.identifier);
    if (identifier.empty())
    {
        return DEZ_ERR_PARAMETER;
    }
    if (cond.channel < 1 || cond.channel > 255)
    {
        return DEZ_ERR_CHANNEL;
    }
    const CRecordingPlan kept = device.Recordings().Plan()->ForRecordedDevice(identifier);
    for (const tagPlanSegment& segment : PickSegments(kept, cond.channel, from, to, now, cond.fileType,
                                                      cond.lockCondition, cond.useCard != 0))
    {
        tagDEZ_FINDDATA_PCNVR answer;
        FillFile(answer, device, segment, sizesPending);
        Append(results, answer);
    }
    return DEZ_ERR_NONE;
}

int Labels(CSimDevice& device, const std::vector<uint8_t>& condition, std::vector<uint8_t>& results)
{
    tagDEZ_FIND_LABEL cond;
    int64_t from = 0;
    int64_t to = 0;
    if (const int refused = ReadChannelCondition(device, condition, cond, from, to))
    {
        return refused;
    }
    const auto labels =
        device.Recordings().Labels().Find(cond.channel, from, to, FieldText(cond.name, sizeof cond.name));
    for (size_t i = 0; i < labels.size() && i < DEZ_MAX_RESULTS_PER_SEARCH; ++i)
    {
        tagDEZ_FINDLABEL_DATA answer;
        std::memset(&answer, 0, sizeof answer);
        CopyText(answer.name, sizeof answer.name, labels[i].name);
        answer.time = ToDezTime(labels[i].time);
        CopyText(answer.identifier, sizeof answer.identifier, labels[i].id);
        Append(results, answer);
    }
    return DEZ_ERR_NONE;
}

bool InArea(const tagMotionCells& cells, const uint8_t (&area)[DEZ_SMART_ROWS][DEZ_SMART_COLUMNS])
{
    for (uint32_t row = cells.top; row < cells.top + cells.rows; ++row)
    {
        for (uint32_t column = cells.left; column < cells.left + cells.columns; ++column)
        {
            if (area[row][column] != 0)
            {
                return true;
            }
        }
    }
    return false;
}

int Motion(CSimDevice& device, const std::vector<uint8_t>& condition, int64_t now,
           std::vector<uint8_t>& results)
{
    auto cond = std::make_unique<tagDEZ_SMART_SEARCH_PARAM>();
    int64_t from = 0;
    int64_t to = 0;
    if (const int refused = ReadChannelCondition(device, condition, *cond, from, to))
    {
        return refused;
    }
    if (cond->sensitivity < 1 || cond->sensitivity > 3)
    {
        return DEZ_ERR_PARAMETER;
    }
    size_t count = 0;
    for (const tagPlanSegment& segment : device.Recordings().Plan()->Segments(cond->channel, from, to, now))
    {
        for (const tagMotionHit& hit : device.Recordings().Plan()->MotionHits(segment))
        {
            // A weak hit shows only to a sensitive search.
            if (count < DEZ_MAX_RESULTS_PER_SEARCH && hit.begin <= to && hit.end >= from &&
                hit.strength + cond->sensitivity >= 4 && InArea(hit.cells, cond->motionArea))
            {
                tagDEZ_SMART_SEARCH_RET answer;
                std::memset(&answer, 0, sizeof answer);
                answer.start = ToDezTime(hit.begin);
                answer.stop = ToDezTime(hit.end);
                Append(results, answer);
                ++count;
            }
        }
    }
    return DEZ_ERR_NONE;
}

// An event answer with its begin time, to sort events of several channels or inputs by.
struct tagEvent
{
    int64_t begin = 0;
    tagDEZ_SEARCH_EVENT_RET answer;
};

tagEvent EventAnswer(uint16_t major, int64_t begin, int64_t end)
{
    tagEvent event;
    event.begin = begin;
    std::memset(&event.answer, 0, sizeof event.answer);
    event.answer.majorType = major;
    event.answer.minorType = DEZ_EVENT_MINOR_ALL;
    event.answer.start = ToDezTime(begin);
    event.answer.stop = ToDezTime(end);
    return event;
}

void MarkChannel(tagDEZ_SEARCH_EVENT_RET& answer, const CSimDevice& device, uint32_t channel)
{
    const int index = device.ChannelIndex(static_cast<int32_t>(channel));
    if (index >= 0 && index < DEZ_EVENT_CHANNEL_BYTES)
    {
        answer.channels[index] = 1;
    }
}

void MotionEvents(CSimDevice& device, const tagDEZ_SEARCH_EVENT_PARAM& cond, int64_t from, int64_t to,
                  int64_t now, std::vector<tagEvent>& events)
{
    for (int index = 0; index < DEZ_EVENT_CONDITION_BYTES; ++index)
    {
        const auto channel = static_cast<int32_t>(device.Profile().firstChannel) + index;
        if (cond.conditions[index] == 0 || !device.IsVideoChannel(channel))
        {
            continue;
        }
        for (const tagPlanSegment& segment : device.Recordings().Plan()->Segments(channel, from, to, now))
        {
            if (segment.kind == RecordKind::Motion)
            {
                events.push_back(EventAnswer(DEZ_EVENT_MOTION, segment.begin, segment.end));
                MarkChannel(events.back().answer, device, segment.channel);
            }
        }
    }
}

void AlarmEvents(CSimDevice& device, const tagDEZ_SEARCH_EVENT_PARAM& cond, int64_t from, int64_t to,
                 int64_t now, std::vector<tagEvent>& events)
{
    const CRecordingPlan& plan = *device.Recordings().Plan();
    for (uint32_t input = 0; input < plan.AlarmInputs() && input < DEZ_EVENT_CONDITION_BYTES; ++input)
    {
        if (cond.conditions[input] == 0)
        {
            continue;
        }
        for (const tagAlarmEvent& alarm : plan.AlarmEvents(input, from, to, now))
        {
            events.push_back(EventAnswer(DEZ_EVENT_ALARM_IN, alarm.begin, alarm.end));
            events.back().answer.alarmInput = static_cast<uint16_t>(input);
            for (uint32_t channel : alarm.channels)
            {
                MarkChannel(events.back().answer, device, channel);
            }
        }
    }
}

// The log entries a log search finds, oldest first.
int LogEntries(CSimDevice& device, const std::vector<uint8_t>& condition, std::vector<uint8_t>& results)
{
    std::vector<tagLogEntry> found;
    const int status = FoundLogEntries(device, condition, found);
    AppendLogRecords(found.data(), found.size(), results);
    return status;
}

int Events(CSimDevice& device, const std::vector<uint8_t>& condition, int64_t now,
           std::vector<uint8_t>& results)
{
    tagDEZ_SEARCH_EVENT_PARAM cond;
    int64_t from = 0;
    int64_t to = 0;
    if (!ReadCondition(condition, cond) || !FromRange(cond.start, cond.stop, from, to))
    {
        return DEZ_ERR_PARAMETER;
    }
    std::vector<tagEvent> events;
    if (cond.majorType == DEZ_EVENT_MOTION)
    {
        MotionEvents(device, cond, from, to, now, events);
    }
    else if (cond.majorType == DEZ_EVENT_ALARM_IN)
    {
        AlarmEvents(device, cond, from, to, now, events);
    }
    else
    {
        return DEZ_ERR_PARAMETER;
    }
    std::stable_sort(events.begin(), events.end(),
                     [](const tagEvent& a, const tagEvent& b) { return a.begin < b.begin; });
    for (size_t i = 0; i < events.size() && i < DEZ_MAX_RESULTS_PER_SEARCH; ++i)
    {
        Append(results, events[i].answer);
    }
    return DEZ_ERR_NONE;
}

int Pictures(CSimDevice& device, const std::vector<uint8_t>& condition, int64_t now,
             std::vector<uint8_t>& results)
{
    tagDEZ_FIND_PICTURE_PARAM cond;
    int64_t from = 0;
    int64_t to = 0;
    if (const int refused = ReadChannelCondition(device, condition, cond, from, to))
    {
        return refused;
    }
    if (cond.needCard != 0)
    {
        return DEZ_ERR_NONE;
    }
    size_t count = 0;
    for (const tagPlanPicture& picture : device.Recordings().Plan()->Pictures(cond.channel, from, to, now))
    {
        if (count < DEZ_MAX_RESULTS_PER_SEARCH && MatchesType(picture.kind, cond.pictureType))
        {
            tagDEZ_FIND_PICTURE answer;
            std::memset(&answer, 0, sizeof answer);
            CopyText(answer.fileName, sizeof answer.fileName, picture.name);
            answer.time = ToDezTime(picture.time);
            answer.fileSize = CSnapshotMaker::kBytes;
            answer.pictureType = static_cast<uint8_t>(picture.kind);
            Append(results, answer);
            ++count;
        }
    }
    return DEZ_ERR_NONE;
}
} // namespace

bool FromDezTime(const DEZ_TIME& time, int64_t& seconds)
{
    return DOD_LocalTimeToSeconds(static_cast<int>(time.year), static_cast<int>(time.month),
                                  static_cast<int>(time.day), static_cast<int>(time.hour),
                                  static_cast<int>(time.minute), static_cast<int>(time.second),
                                  &seconds) == 0;
}

std::string FieldText(const char* field, size_t width)
{
    return std::string(field, strnlen(field, width));
}

DEZ_TIME ToDezTime(int64_t seconds)
{
    const std::time_t value = static_cast<std::time_t>(seconds);
    std::tm local{};
    localtime_r(&value, &local);
    DEZ_TIME time;
    time.year = static_cast<uint32_t>(local.tm_year + 1900);
    time.month = static_cast<uint32_t>(local.tm_mon + 1);
    time.day = static_cast<uint32_t>(local.tm_mday);
    time.hour = static_cast<uint32_t>(local.tm_hour);
    time.minute = static_cast<uint32_t>(local.tm_min);
    time.second = static_cast<uint32_t>(local.tm_sec);
    return time;
}

int FoundLogEntries(CSimDevice& device, const std::vector<uint8_t>& condition,
                    std::vector<tagLogEntry>& found)
{
    found.clear();
    tagDEZ_LOG_CONDITION cond;
    if (!ReadCondition(condition, cond) || cond.mode > DEZ_LOG_QUERY_BY_TYPE_AND_TIME)
    {
        return DEZ_ERR_PARAMETER;
    }
    tagLogQuery query;
    query.mode = cond.mode;
    query.major = cond.major;
    query.minor = cond.minor;
    query.smartOnly = cond.smartOnly != 0;
    const bool byTime = cond.mode == DEZ_LOG_QUERY_BY_TIME || cond.mode == DEZ_LOG_QUERY_BY_TYPE_AND_TIME;
    if (byTime && !FromRange(cond.start, cond.stop, query.start, query.stop))
    {
        return DEZ_ERR_PARAMETER;
    }
    found = device.Log().Search(query);
    if (found.size() > DEZ_MAX_RESULTS_PER_SEARCH)
    {
        found.resize(DEZ_MAX_RESULTS_PER_SEARCH);
    }
    return DEZ_ERR_NONE;
}

void AppendLogRecords(const tagLogEntry* entries, size_t count, std::vector<uint8_t>& records)
{
    records.reserve(records.size() + count * sizeof(DEZ_LOG_V30));
    DEZ_LOG_V30 answer;
    for (size_t i = 0; i < count; ++i)
    {
        const tagLogEntry& entry = entries[i];
        std::memset(&answer, 0, sizeof answer);
        answer.logTime = ToDezTime(entry.time);
        answer.majorType = entry.major;
        answer.minorType = entry.minor;
        answer.logChannel = entry.channel;
        CopyText(answer.remoteOperator, sizeof answer.remoteOperator, entry.remoteUser);
        CopyText(answer.remoteHostAddress, sizeof answer.remoteHostAddress, entry.remoteHost);
        CopyText(answer.description, sizeof answer.description, entry.description);
        Append(records, answer);
    }
}

int SearchResults(CSimDevice& device, uint32_t kind, const std::vector<uint8_t>& condition, int64_t now,
                  std::vector<uint8_t>& results, size_t& recordSize, bool* sizesPending)
{
    results.clear();
    if (kind == DevWire::kSearchLog)
    {
        // A device keeps its log whether or not it records.
        recordSize = sizeof(DEZ_LOG_V30);
        return LogEntries(device, condition, results);
    }
    if (device.Recordings().Plan() == nullptr)
    {
        return DEZ_ERR_UNSUPPORTED;
    }
    switch (kind)
    {
    case DevWire::kSearchFiles:
        recordSize = sizeof(DEZ_FINDDATA_V30);
        return Files(device, condition, now, results, sizesPending);
    case DevWire::kSearchPcNvrFiles:
        recordSize = sizeof(tagDEZ_FINDDATA_PCNVR);
        return PcNvrFiles(device, condition, now, results, sizesPending);
    case DevWire::kSearchLabels:
        recordSize = sizeof(tagDEZ_FINDLABEL_DATA);
        return Labels(device, condition, results);
    case DevWire::kSearchMotion:
        recordSize = sizeof(tagDEZ_SMART_SEARCH_RET);
        return Motion(device, condition, now, results);
    case DevWire::kSearchEvents:
        recordSize = sizeof(tagDEZ_SEARCH_EVENT_RET);
        return Events(device, condition, now, results);
    case DevWire::kSearchPictures:
        recordSize = sizeof(tagDEZ_FIND_PICTURE);
        return Pictures(device, condition, now, results);
    default:
        return DEZ_ERR_PARAMETER;
    }
}
} // namespace DevSim

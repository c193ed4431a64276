// What a simulated device has recorded: a deterministic plan per channel, worked out
// from the device's serial number and its recording profile, so that every run of the
// simulator (and every test that builds the same plan) sees the same recordings.
//
// Time is cut into slots of slotSeconds from the epoch.  In each slot a channel holds
// at most one recording:
// - continuous: the whole slot (continuous recordings of neighbouring slots meet);
// - motion: a span inside the slot, with one to three motion hits, each in a block of
//   cells of the 22 x 18 motion grid and of a strength from 1 to 3;
// - alarm: a span set by the device for the slot (the same on every channel the alarm
//   input triggers), on the channels that input triggers.
// Pictures are taken at the start of each recording and every pictureSeconds after.
// The disks reach `days` back: recordings of slots that begin before now - days are gone,
// and the recording of the current slot ends at now (it is still being written).
//
// Times are calendar seconds.  Thread-safe: a plan does not change after construction.
#pragma once

#include "Profile.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace DevSim
{
// The kinds of recording, numbered as the SDK's record and picture types.
enum class RecordKind : uint8_t
{
    Continuous = 0,
    Motion = 1,
    Alarm = 2,
};

struct tagPlanSegment
{
    uint32_t channel = 0;
    int64_t begin = 0;
    int64_t end = 0; // after begin
    RecordKind kind = RecordKind::Continuous;
    bool locked = false;
    int32_t alarmInput = -1; // the triggering input of an alarm recording
    std::string name;        // the device's file name (its size is what its playback sends)
};

// A block of cells of the motion grid (columns 0-21, rows 0-17).
struct tagMotionCells
{
    uint32_t top = 0;
    uint32_t left = 0;
    uint32_t rows = 1;
    uint32_t columns = 1;
};

struct tagMotionHit
{
    int64_t begin = 0;
    int64_t end = 0;
    uint32_t strength = 1; // 1 weak to 3 strong
    tagMotionCells cells;
};

struct tagAlarmEvent
{
    uint32_t input = 0;
    int64_t begin = 0;
    int64_t end = 0;
    std::vector<uint32_t> channels; // ascending
};

struct tagPlanPicture
{
    uint32_t channel = 0;
    int64_t time = 0;
    RecordKind kind = RecordKind::Continuous;
    std::string name; // the device's picture name
};

class CRecordingPlan
{
public:
    static constexpr uint32_t kMotionGridColumns = 22;
    static constexpr uint32_t kMotionGridRows = 18;

    // seed: what makes the plan the device's own (its serial number); channels: the video
    // channel numbers (alarms trigger among them); alarmInputs: the local inputs.
    CRecordingPlan(std::string seed, std::vector<uint32_t> channels, uint32_t alarmInputs,
                   const tagRecordingProfile& settings);
    // The plan of a device as its profile describes it.
    static CRecordingPlan ForDevice(const tagDeviceProfile& device);
    // The plan of the recordings a PC-NVR keeps of the device with that serial number
    // (channels 1-255, no alarms).
    CRecordingPlan ForRecordedDevice(const std::string& identifier) const;

    const tagRecordingProfile& Settings() const { return m_settings; }
    const std::vector<uint32_t>& Channels() const { return m_channels; }
    uint32_t AlarmInputs() const { return m_alarmInputs; }

    // The recordings of a channel that overlap [from, to] (both ends included) as they stand
    // at now, in time order.
    std::vector<tagPlanSegment> Segments(uint32_t channel, int64_t from, int64_t to, int64_t now) const;
    // The recording that holds t (begin <= t < end), if any: what a playback of t shows.
    std::optional<tagPlanSegment> SegmentAt(uint32_t channel, int64_t t, int64_t now) const;
    // The recording with that file name, as it stands at now, if any.
    std::optional<tagPlanSegment> FindSegment(const std::string& name, int64_t now) const;
    // The motion hits of a motion recording, in time order (none for other kinds).
    std::vector<tagMotionHit> MotionHits(const tagPlanSegment& segment) const;
    // The alarms of an input that overlap [from, to], in time order.
    std::vector<tagAlarmEvent> AlarmEvents(uint32_t input, int64_t from, int64_t to, int64_t now) const;
    // The pictures of a channel taken in [from, to], in time order.
    std::vector<tagPlanPicture> Pictures(uint32_t channel, int64_t from, int64_t to, int64_t now) const;
    // The picture with that name, when the plan took it.
    std::optional<tagPlanPicture> FindPicture(const std::string& name, int64_t now) const;

private:
    struct tagSlotRange
    {
        int64_t first = 0;
        int64_t last = -1; // inclusive; empty when below first
    };

    uint64_t Hash(uint64_t salt, uint64_t a, uint64_t b = 0) const;
    // The slots whose recordings may overlap [from, to] and still exist at now.
    tagSlotRange Slots(int64_t from, int64_t to, int64_t now) const;
    int64_t SlotStart(int64_t slot) const { return slot * static_cast<int64_t>(m_settings.slotSeconds); }
    // The input whose alarm records in the slot, or -1.
    int32_t AlarmInputOf(int64_t slot) const;
    bool Triggers(uint32_t channel, int64_t slot) const;
    // The channel's recording in the slot before it is cut at now.
    std::optional<tagPlanSegment> SlotSegment(uint32_t channel, int64_t slot) const;
    // Cuts a recording at now; false when nothing of it exists yet.
    bool CutAtNow(tagPlanSegment& segment, int64_t now) const;
    static std::string FileName(uint32_t channel, int64_t begin, RecordKind kind);
    static std::string PictureName(uint32_t channel, int64_t time, RecordKind kind);

    std::string m_seedText;
    uint64_t m_seed;
    std::vector<uint32_t> m_channels;
    uint32_t m_alarmInputs;
    tagRecordingProfile m_settings;
};
} // namespace DevSim

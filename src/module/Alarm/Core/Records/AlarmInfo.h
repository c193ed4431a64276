// The live alarm record shared by every part of alarm reception and every listener.
#pragma once

#include "module/Alarm/Core/Records/AlarmType.h"

#include <cstdint>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

namespace Dizid
{

// One alarm, of one of twenty kinds (AlarmInfoKinds.h).  Records are made by a kind's
// static Construct from its own pool, owned by a shared pointer whose deleter is the
// kind's Destruct, and never change after construction, so any thread may read one
// it holds a reference to.
//
// Listeners get a plain pointer valid during the call only; one that keeps an alarm
// takes Duplicate() and frees the copy with CAlarmInfo::Destruct.
class CAlarmInfo
{
public:
    // What raised the alarm.  The factory makes devices' and NVRs' alarms.
    enum Source : int32_t
    {
        Device = 0,
        NVR = 1,
        Decoder = 2,
    };

    // A channel key that names no channel.
    static constexpr uint32_t kNoChannel = 0xFFFFFFFFu;

    virtual AlarmType::Type GetAlarmType() const = 0;
    // Key of the device, NVR or decoder that raised it (by GetSource()).
    virtual uint32_t GetDeviceLSH() const { return m_DeviceLSH; }
    // Key of the channel concerned; kNoChannel for device-level kinds.
    virtual uint32_t GetChannelLSH() const { return kNoChannel; }
    // Wall-clock seconds (64-bit) at which the record, or the record it copies, was made.
    virtual time_t GetAlarmTime() const { return m_AlarmTime; }
    // The kind's caption from the core's text table, as the table holds it now.
    virtual const char* GetContent() const = 0;
    // A copy from the same pool, same fields (the time is not renewed); the caller owns
    // it.  Throws std::bad_alloc when the pool gets no memory.
    virtual CAlarmInfo* Duplicate() const = 0;
    virtual ~CAlarmInfo() = default;

    Source GetSource() const { return m_Source; }
    // The producer's details (device, channel, input or disks concerned).
    const std::string& GetDetails() const { return m_Details; }

    // Returns a record to its kind's pool.  False, freeing nothing, for null or for a
    // record reporting a kind number outside the twenty.
    static bool Destruct(CAlarmInfo* info);

protected:
    CAlarmInfo(Source source, uint32_t deviceLSH, const std::string& details);
    CAlarmInfo(const CAlarmInfo& other) = default;
    CAlarmInfo& operator=(const CAlarmInfo&) = delete;

private:
    const Source m_Source;
    const uint32_t m_DeviceLSH;
    const time_t m_AlarmTime;
    const std::string m_Details;
};

static_assert(sizeof(time_t) == 8, "alarm times are 64-bit");

// The records of one alarm message, as the factory hands them to the alarm centre.
using AlarmInfoPtr = std::shared_ptr<CAlarmInfo>;
using AlarmBatch = std::vector<AlarmInfoPtr>;

} // namespace Dizid

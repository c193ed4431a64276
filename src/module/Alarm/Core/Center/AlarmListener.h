// Base of every alarm consumer (the alarm log writer, the alarm event list, the e-map).
#pragma once

#include "module/Alarm/Core/Records/AlarmInfo.h"

#include <atomic>
#include <cstdint>

namespace Dizid
{

class CAlarmCenter;

// A listener hears the new live alarms of the centre it is registered with
// (Receive) and their end (ReceiveFinishAlarm), for the alarms it matches:
// FilterAlarmType(kind) is false, and either the channel filter equals the alarm's
// channel, or the channel filter is kAny and the device filter is kAny or equals
// the alarm's source key.
//
// Threads: Receive runs on the alarm factory's thread (or the registering thread, for
// the replay at registration) with the centre's lock held: it must be short and must
// not call into the centre.  ReceiveFinishAlarm runs on the centre's thread or the
// thread clearing alarms, without the lock: it may call into the centre.  Once
// UnregisterListener returns, no call to the listener runs or will run.
// Lifetime: a listener that may be registered when it is destroyed calls
// UnregisterFromCenter() first thing in its own destructor (the base destructor runs
// only after the derived part is gone, too late for calls in progress).
class CAlarmListener
{
public:
    static constexpr uint32_t kAny = 0xFFFFFFFFu;

    CAlarmListener(uint32_t deviceFilter, uint32_t channelFilter);
    virtual ~CAlarmListener();
    CAlarmListener(const CAlarmListener&) = delete;
    CAlarmListener& operator=(const CAlarmListener&) = delete;

    // A new live alarm.
    virtual void Receive(const CAlarmInfo* info) = 0;
    // The alarm is finished (expired or cleared).  The base does nothing.
    virtual void ReceiveFinishAlarm(const CAlarmInfo* info);
    // The live alarm arrived again and was merged into it: info is its first record,
    // arrivals how often it has arrived so far (2 for the first repeat).  Same thread
    // and lock as Receive.  The base does nothing.
    virtual void ReceiveRepeat(const CAlarmInfo* info, uint32_t arrivals);
    // True: this listener ignores alarms of the kind.  The base accepts every kind.
    virtual bool FilterAlarmType(AlarmType::Type type) const;

    bool Matches(const CAlarmInfo& info) const;
    bool IsRegistered() const { return m_pCenter.load() != nullptr; }
    uint32_t GetDeviceFilter() const { return m_DeviceFilter; }
    uint32_t GetChannelFilter() const { return m_ChannelFilter; }

protected:
    // Leaves the centre the listener is registered with, if any, and waits for calls
    // in progress on other threads.
    void UnregisterFromCenter();

private:
    friend class CAlarmCenter;

    const uint32_t m_DeviceFilter;
    const uint32_t m_ChannelFilter;
    // The centre it is registered with; set and cleared only by that centre, under its lock.
    std::atomic<CAlarmCenter*> m_pCenter{nullptr};
};

} // namespace Dizid

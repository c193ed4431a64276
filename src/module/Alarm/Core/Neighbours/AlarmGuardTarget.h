// A device or NVR as an arming guard sees it: its key, name and log-in, and the
// notifications that tell when it logs in and out.
#pragma once

#include <cstdint>
#include <string>

namespace Dizid
{

class CObservable;

class CAlarmGuardTarget
{
public:
    // What a notification of the object means for its guard.
    enum class Event
    {
        LoggedIn,   // the log-in completed: open the alarm channel
        LoggingOut, // sent before the SDK log-out: close it
        Other,
    };

    virtual ~CAlarmGuardTarget() = default;

    // False once the object was deleted (its handle went empty).
    virtual bool Exists() const = 0;
    virtual uint32_t GetLSH() const = 0;
    virtual std::string GetName() const = 0;
    // Ready for an alarm channel: a device's logged-in flag, an NVR's log-in id >= 0.
    virtual bool IsReady() const = 0;
    // The SDK log-in id, -1 when not logged in.
    virtual int GetLoginId() const = 0;
    // What the guard registers with to hear the object's notifications (null: nothing).
    virtual CObservable* GetObservable() const = 0;
    // The meaning of the notification in progress (read from inside Update()).
    virtual Event ReadEvent() const = 0;
};

} // namespace Dizid

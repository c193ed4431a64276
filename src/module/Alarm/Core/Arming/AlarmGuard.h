// A device's or NVR's alarm channel, kept open whenever the object is logged in.
#pragma once

#include "module/Alarm/Core/Arming/AlarmChannelApi.h"
#include "module/Alarm/Core/Arming/ArmedLinks.h"
#include "module/Alarm/Core/Neighbours/AlarmGuardTarget.h"
#include "module/Public/Observer.h"
#include "module/Public/StateObservable.h"
#include "platform/DOD/DOD.h"

#include <functional>
#include <memory>
#include <string>

namespace Dizid
{

namespace AlarmGuardState
{
enum Type
{
    None = 0,
    Armed = 1,    // an alarm channel was opened
    Disarmed = 2, // the open channel was closed
};
} // namespace AlarmGuardState

class CObservableAlarmGuard : public CStateObservable<AlarmGuardState::Type>
{
};

// What a guard needs of its manager: the SDK calls, the list of armed log-ins, and
// where arming failures are reported (as the translated text).
struct tagGuardServices
{
    CAlarmChannelApi* sdk = nullptr;
    CArmedLinks* armedLinks = nullptr;
    std::function<void(const std::string&)> reportFailure;
};

// One armed object.  OnGuard opens the channel on the object's current log-in when it
// is logged in; while observing, the guard opens it again at each log-in and closes
// it while the object logs out.  A channel open on an earlier log-in (the object
// logged in again without logging out) is closed and opened anew.
//
// Threads: any thread; m_Mutex serialises arming and disarming and is held across the
// SDK calls, never while notifying or reporting.  Lock order: m_Mutex, then whatever
// the target takes.
// Errors: a failed opening logs and reports "<format>" with the object's name and the
// SDK error, and leaves the guard unarmed (the next OnGuard retries).  A target that
// went away (CHandleException) makes OnGuard return false.
class CAlarmGuard : public CObservableAlarmGuard, public CObserver
{
public:
    // Stops observing, then closes an open channel (notifying Disarmed).
    ~CAlarmGuard() override;

    // True when the channel is open after the call.
    bool OnGuard();
    // Closes the channel if it is open.
    void OffGuard();
    void Update() override;

    bool IsArmed() const;
    int GetAlarmHandle() const;
    const CAlarmGuardTarget& Target() const { return *m_Target; }

protected:
    // failureFormat: the text-table slot of the failure text ("... name: %s, error
    // code: %d."), read when a failure happens; logTag: "CDeviceGuard" or "CNVRGuard".
    CAlarmGuard(std::shared_ptr<CAlarmGuardTarget> target, bool observe, tagGuardServices services,
                const char* failureFormat, const char* defaultFormat, const char* logTag);

private:
    void CloseLocked();
    std::string FailureText(unsigned int error) const;

    const std::shared_ptr<CAlarmGuardTarget> m_Target;
    const bool m_bObserve;
    const tagGuardServices m_Services;
    const char* const m_FailureFormat;
    const char* const m_DefaultFormat;
    const char* const m_LogTag;
    int m_AlarmHandle = -1;
    int m_ArmedLoginId = -1;
    mutable DOD_Mutex m_Mutex;
};

// printf-style format with exactly one %s and then one %d (and any %%) for the
// name and the error; any other format is replaced by fallback, so a translated
// text can never read arguments that are not there.
std::string FormatGuardFailure(const char* format, const char* fallback, const std::string& name,
                               unsigned int error);

} // namespace Dizid

// Two-way talk with one device at a time, through the device SDK.
#pragma once

#include "module/Public/BaseErrorCode.h"
#include "module/Public/LockedStateObservable.h"
#include "module/Public/Singleton.h"
#include "platform/DOD/DOD.h"

#include <atomic>

namespace Dizid
{

struct VoiceIntercomNotice
{
    enum StateType
    {
        VoiceNoState = 0,
        VoiceStarted = 1,
        VoiceStopped = 2,
        VoiceFailed = 3, // stopped by a device exception; always followed by VoiceStopped
    };
};

class CObservableVoiceIntercom : public VoiceIntercomNotice,
                                 public CLockedStateObservable<VoiceIntercomNotice::StateType>
{
public:
    using StateType = VoiceIntercomNotice::StateType;
};

// The talk manager: the device object starts and stops its talk here, the device log-out and the
// SDK exception handler stop it.  Reached through CSingleton<CVoiceIntercom>::Instance().
//
// Threads: any thread.  Opening and closing the talk are serialised by m_mutex (recursive), and
// notifications run on the calling thread while it is held, in the order of the changes.  An
// observer's Update() may read this object but must not start or stop a talk from another
// thread and wait for it (it would wait for m_mutex); starting or stopping on the notifying
// thread itself is allowed.
// Errors: a failed start keeps the SDK error (main module 10, sub module 1) as last error.
class CVoiceIntercom : public CSingleton<CVoiceIntercom>,
                       public CObservableVoiceIntercom,
                       public CBaseErrorCode
{
public:
    CVoiceIntercom() = default;
    ~CVoiceIntercom() override;

    // True when a talk with that log-in id is open at return.  A negative id gives false; a talk
    // with another device is stopped first (observers get VoiceStopped).
    bool StartVoice(int userID);
    // Stops the talk when it is with that log-in id; otherwise does nothing.
    void StopVoice(int userID, bool byException);

    // SDK talk handle, -1 when no talk is open.
    int GetVoiceHandle() const { return m_voiceHandle.load(); }
    // Log-in id of the current or last talk, -1 before the first.
    int GetUserID() const { return m_userID.load(); }
    bool IsVoiceWith(int userID) const
    {
        return userID >= 0 && GetVoiceHandle() >= 0 && GetUserID() == userID;
    }

    // Voice data callback given to the SDK: the SDK plays and sends the audio itself.
    static void VoiceDataCallBack(int talkHandle, char* buffer, unsigned int size, unsigned char flag,
                                  void* user);

private:
    // Closes the open talk; true when one was open.  Called with m_mutex held.
    bool CloseTalk();

    std::atomic<int> m_voiceHandle{-1};
    std::atomic<int> m_userID{-1};
    DOD_Mutex m_mutex;
};

} // namespace Dizid

// Talk started from a camera: drives the talk manager for the camera's device and remembers the
// camera the talk belongs to, so that the camera's window shows the talk's state.
#pragma once

#include "module/Audio/VoiceIntercom.h"
#include "module/InfoMgr/GroupMgr/Group/Stream.h"
#include "module/Public/BaseErrorCode.h"
#include "module/Public/Handle.h"
#include "module/Public/LockedStateObservable.h"
#include "module/Public/Observer.h"
#include "module/Public/Singleton.h"
#include "platform/DOD/DOD.h"

#include <atomic>

namespace Dizid
{

struct StreamVoiceIntercomNotice
{
    enum StateType
    {
        StreamVoiceNoState = 0,
        StreamVoiceStarted = 1, // talk started for the bound camera
        StreamVoiceStopped = 2, // the bound camera's talk ended
        StreamVoiceFailed = 3,  // ended by a device exception; always followed by StreamVoiceStopped
    };
};

class CObservableStreamVoiceIntercom : public StreamVoiceIntercomNotice,
                                       public CLockedStateObservable<StreamVoiceIntercomNotice::StateType>
{
public:
    using StateType = StreamVoiceIntercomNotice::StateType;
};

// Reached through CSingleton<CStreamVoiceIntercom>::Instance().  One talk for the whole program:
// a talk started for a camera ends any talk with another device; a camera of the device that
// already talks takes the talk over without a new SDK talk (the old camera hears 2, the new one
// 1).  A device-level start with another device, a device-level stop, the device's log-out and
// a voice exception end the bound camera's talk too (observers hear 2, after 3 for an
// exception).  Observers read GetState() and GetStream() during Update().
//
// Threads: any thread.  StartVoice and StopVoice are serialised by m_Mutex, taken before the
// talk manager's lock.  Update() runs inside the talk manager's notification and takes no lock
// of this object, so the talk manager may notify from any thread without waiting for it.
// Observers are called on the starting or stopping thread with m_Mutex (recursive) held: the
// old camera must hear its stop while GetStream() still names it, before the new one is bound,
// so the notices cannot wait until the lock is released.  This is safe because m_Mutex guards
// only StartVoice and StopVoice: an observer may read this object and may start or stop a talk
// on the notifying thread, but must not wait for another thread that starts or stops one.
// Errors: a failed StartVoice keeps the talk manager's error (main module 10, sub module 1);
// an empty camera handle fails without one.
class CStreamVoiceIntercom : public CSingleton<CStreamVoiceIntercom>,
                             public CObservableStreamVoiceIntercom,
                             public CBaseErrorCode,
                             public CObserver
{
public:
    // Observes the talk manager (asked for first, so that it outlives this object).
    CStreamVoiceIntercom();
    ~CStreamVoiceIntercom() override;

    bool StartVoice(const CHandle<CStream>& stream);
    // The talk is open and belongs to that camera (the same handle link).
    bool IsVoice(const CHandle<CStream>& stream) const;
    // Ends the camera's talk; nothing happens for a camera that does not talk.
    void StopVoice(const CHandle<CStream>& stream, bool byException);

    // The camera of the current or last talk (empty before the first).
    CHandle<CStream> GetStream() const { return m_Stream; }
    int GetVoiceHandle() const { return m_lVoiceHandle.load(); }

    void Update() override;

private:
    // The log-in id of the camera's device; false when the camera or its channel is gone.
    static bool DeviceUserID(const CHandle<CStream>& stream, int& userID);
    void Bind(const CHandle<CStream>& stream);

    std::atomic<int> m_lVoiceHandle{-1};
    CHandle<CStream> m_Stream;
    DOD_Mutex m_Mutex;
};

} // namespace Dizid

// Broadcast: the PC's sound to any number of devices at once (one way).
#pragma once

#include "module/InfoMgr/DeviceMgr/Device/Device.h"
#include "module/Public/BaseErrorCode.h"
#include "module/Public/Handle.h"
#include "module/Public/Singleton.h"

#include <atomic>
#include <mutex>

namespace Dizid
{

// Reached through CSingleton<CBroadcastCtrl>::Instance().  The capture for broadcast and the
// member devices are independent: members are added and removed by handle (the caller keeps the
// handles) whether or not the capture runs.
//
// Threads: any thread (the broadcast dialog's worker and the UI thread).  Starting and stopping
// the capture are serialised, and so are the writes of the last error; adding a device may log it
// in and takes as long as that.
// Errors: main module 8, sub module 1 with the SDK error; a device whose log-in fails gives the
// device's own last error.  An empty device handle fails without an error.
class CBroadcastCtrl : public CBaseErrorCode
{
public:
    CBroadcastCtrl() = default;
    // Stops the capture when it runs.
    ~CBroadcastCtrl();
    CBroadcastCtrl(const CBroadcastCtrl&) = delete;
    CBroadcastCtrl& operator=(const CBroadcastCtrl&) = delete;

    // True when the capture runs at return (a second start makes no second SDK call).
    bool StartBroadcast();
    void StopBroadcast();
    bool IsStarted() const { return m_bStarted.load(); }

    // Adds the device (logging it in first when it is not), voice channel 1-based; the member
    // handle, or -1.
    int BroadcastAddDevice(const CHandle<CDevice>& device, int voiceChannel);
    bool BroadcastDelDevice(int memberHandle);

private:
    // The SDK's last error of this thread; called with m_mutex held.
    void SetSdkError();

    std::atomic<bool> m_bStarted{false};
    std::mutex m_mutex;
};

} // namespace Dizid

// Sets the clock of every registered encoding device to the PC's local time once a day, at the
// time of day of the system options.
#pragma once

#include "module/InfoMgr/DataProcess/DeviceDataProcess.h"
#include "module/Public/BaseThread.h"
#include "module/Public/LockedStateObservable.h"
#include "module/Public/Singleton.h"
#include "module/SyncTimeMgr/DailyTrigger.h"
#include "platform/DOD/DOD.h"

#include <atomic>
#include <ctime>
#include <functional>
#include <mutex>
#include <vector>

namespace Dizid
{

struct SyncTimeNotice
{
    enum StateType
    {
        SyncTimeNoState = 0,
        SyncTimeFinished = 1, // a pass finished: both lists are ready
    };
};

class CObservableSyncTimeMgr : public SyncTimeNotice, public CLockedStateObservable<SyncTimeNotice::StateType>
{
public:
    using StateType = SyncTimeNotice::StateType;
};

// Reached through CSingleton<CSyncTimeMgr>::Instance().  The core start-up calls
// InitSyncTimeMgr (the worker runs when automatic synchronisation is on) and the shut-down
// UninitSyncTimeMgr; the options page switches it with StartSyncTime / StopSyncTime.  The worker
// reads the configured time every second and, once a day when it falls due (CDailyTrigger: a
// late second does not skip the day), lets the device manager set every device's clock, then
// notifies SyncTimeFinished with the devices set and not set.
//
// Threads: the pass and its notification run on the worker; the lists are guarded by m_Mutex and
// handed out as copies, so observers and other readers never see a pass half written.  The lists
// carry each device's key, name and address only.
// Errors: none of its own; a device not set keeps the SDK's error as its last error.
class CSyncTimeMgr : public CSingleton<CSyncTimeMgr>, public CObservableSyncTimeMgr, public CBaseThread
{
public:
    using Clock = std::function<std::time_t()>;

    // Asks for the device and settings managers first, so that they outlive it at exit.
    CSyncTimeMgr();
    ~CSyncTimeMgr() override;

    void InitSyncTimeMgr();
    void UninitSyncTimeMgr();
    // False when the worker runs already or cannot start.
    bool StartSyncTime();
    void StopSyncTime();

    std::vector<tagDeviceData> GetLastSuccDeviceDatas() const;
    std::vector<tagDeviceData> GetLastFailDeviceDatas() const;

    // One check of the worker, without its sleep: true when a pass ran.  The worker calls it
    // every pass interval; tests call it directly while the worker is stopped.
    bool CheckOnce();
    // The clock the checks read (null: the system clock) and the worker's pass interval; set
    // them while the worker is stopped.
    void SetClock(Clock clock);
    void SetPassIntervalMs(unsigned int milliseconds) { m_passIntervalMs = milliseconds; }

protected:
    bool InitInstance() override;
    void ExitInstance() override;
    bool Run() override;

private:
    std::time_t Now() const;

    std::vector<tagDeviceData> m_vecSuccDevices;
    std::vector<tagDeviceData> m_vecFailDevices;
    mutable DOD_Mutex m_Mutex;
    CDailyTrigger m_trigger; // the worker's (or a test's) only
    Clock m_clock;
    std::atomic<unsigned int> m_passIntervalMs{1000};
};

} // namespace Dizid

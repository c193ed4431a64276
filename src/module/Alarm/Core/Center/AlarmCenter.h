// The alarm centre: where alarm records become live alarms and reach the listeners.
#pragma once

#include "module/Alarm/Core/Center/AlarmListener.h"
#include "module/Alarm/Core/Center/AlarmRunTimeClock.h"
#include "module/Alarm/Core/Neighbours/AlarmCameraLookup.h"
#include "module/Alarm/Core/Records/AlarmInfo.h"
#include "module/Public/BaseThread.h"
#include "module/Public/Singleton.h"
#include "module/Public/WorkerPause.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <list>
#include <mutex>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

namespace Dizid
{

// Takes the records of each alarm message (ProcessAlarm), drops channel alarms whose
// device or channel the information model does not know or whose channel no camera
// shows, merges a repeat of a live alarm (same source, kind, device, channel and
// details) into it, restarts its time and tells the listeners how often it arrived,
// hands every new alarm to every matching listener, and finishes an alarm once the run-time clock has
// advanced 10 whole seconds since its arrival or last repeat (its thread looks every 500 ms).
//
// The process-wide centre is CSingleton<CAlarmCenter>::Instance(); the arming manager
// installs its camera lookup and starts and stops its thread.  Tests build their own
// with a lookup and a tick source of their choice.
//
// Threads: ProcessAlarm on the factory's thread; the centre's thread runs expiry;
// registration, unregistration and ClearAlarms from any thread.  Receive is called
// with the centre's lock held; ReceiveFinishAlarm without it, from a snapshot of the
// listeners taken under the lock, skipping any that left meanwhile.  An alarm is
// taken out of the live list before anyone is told it finished, so expiry and
// ClearAlarms running at once finish each alarm exactly once.
// Errors: nothing is reported to the producer; dropped records are logged.  An
// exception from a listener is logged and does not stop the others.
class CAlarmCenter : public CSingleton<CAlarmCenter>, public CBaseThread
{
public:
    // Live alarms finish once the clock has advanced this many whole seconds.
    static constexpr uint64_t kLiveSeconds = 10;
    static constexpr unsigned kPassMs = 500;

    // The process-wide centre: no camera lookup until one is installed, the runtime's tick.
    CAlarmCenter();
    CAlarmCenter(CAlarmCameraLookup* lookup, CAlarmRunTimeClock::TickSource tick);
    // Stops the thread; listeners still registered are let go (their destructors then
    // find no centre to leave).
    ~CAlarmCenter() override;

    // Null: every channel alarm is dropped as one of an unknown device.
    void SetCameraLookup(CAlarmCameraLookup* lookup) { m_pLookup = lookup; }

    // Adds the listener unless it is registered already, and replays the live alarms
    // it matches to it, oldest first.
    void RegisterListener(CAlarmListener* listener);
    // Removes the listener if registered here; then waits until no call to it runs on
    // another thread (a call on this thread, when it unregisters from inside its own
    // finish handler, is not waited for).
    void UnregisterListener(CAlarmListener* listener);

    // False, starting nothing, when the thread runs already.
    bool StartCenter();
    void Close();

    void ProcessAlarm(const AlarmBatch& alarms);
    // Finishes every live alarm now.
    void ClearAlarms();
    // One expiry pass (the thread runs one every kPassMs).
    void ExpireAlarms();

    size_t LiveAlarmCount() const;

protected:
    bool InitInstance() override;
    void ExitInstance() override;
    bool Run() override;

private:
    struct tagLiveAlarm
    {
        AlarmInfoPtr info;
        uint64_t stamp;
        uint32_t arrivals = 1; // the first record and the repeats merged into it
    };
    using AlarmList = std::list<tagLiveAlarm>;

    // What makes two records the same alarm; details point into a live record.
    struct tagAlarmKey
    {
        int32_t source;
        int32_t kind;
        uint32_t device;
        uint32_t channel;
        std::string_view details;

        bool operator==(const tagAlarmKey& other) const;
    };
    struct tagAlarmKeyHash
    {
        size_t operator()(const tagAlarmKey& key) const;
    };

    struct tagListenerEntry
    {
        CAlarmListener* listener;
        uint64_t serial; // tells a listener apart from a later one at the same address
    };
    struct tagCall
    {
        CAlarmListener* listener;
        std::thread::id thread;
    };

    static tagAlarmKey KeyOf(const CAlarmInfo& info);
    bool Accept(const CAlarmInfo& info) const;
    bool FilterAlarmInfo(const AlarmInfoPtr& info, uint64_t now);
    void Append(const AlarmInfoPtr& info, uint64_t now);
    AlarmInfoPtr TakeFirst();
    void DispatchNew(const CAlarmInfo& info);
    void DispatchRepeat(const tagLiveAlarm& live);
    void DispatchFinish(std::unique_lock<std::mutex>& lock, const CAlarmInfo& info);
    bool IsListed(const tagListenerEntry& entry) const;
    bool IsCalledElsewhere(const CAlarmListener* listener) const;
    bool IsCalledHere(const CAlarmListener* listener) const;

    mutable std::mutex m_Mutex;
    std::condition_variable m_CallsDone;
    AlarmList m_AlarmList;
    std::unordered_map<tagAlarmKey, AlarmList::iterator, tagAlarmKeyHash> m_AlarmIndex;
    std::list<tagListenerEntry> m_ListenerList;
    uint64_t m_NextSerial = 0;
    std::vector<tagCall> m_Calls;
    CAlarmRunTimeClock m_Clock;
    std::atomic<CAlarmCameraLookup*> m_pLookup;
    CWorkerPause m_Pause;
};

} // namespace Dizid

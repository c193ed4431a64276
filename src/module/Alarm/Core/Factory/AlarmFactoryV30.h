// The alarm intake: takes the device SDK's alarm messages on the SDK's thread and
// hands them, one at a time and in arrival order, to the dispatch on a thread of its own.
#pragma once

#include "module/Alarm/Core/Factory/AlarmRawData.h"
#include "module/Alarm/Core/Factory/BaseAlarmFactory.h"
#include "module/Public/BaseThread.h"
#include "module/Public/FloodGate.h"
#include "module/Public/WorkerPause.h"
#include "platform/DOD/DOD.h"

#include <boost/pool/pool.hpp>

#include <atomic>
#include <cstdint>
#include <list>

namespace Dizid
{

// Accepts the seven known messages with their exact lengths (AlarmPayloadPools.h),
// copies each into pooled memory and queues it; the worker drains the queue every
// 40 ms, messages appended during a pass included, and hands each to the handler.
// The queue holds at most kMaxQueuedPerLink messages of one log-in and kMaxQueued in
// all: a device flooding it loses its surplus, counted in DroppedCount and logged at
// most once a second, while the others' messages still get in.  The pools give their
// memory back once no message is queued.
//
// Threads: SDKCallback and CreateAlarm on the SDK's alarm thread; DrainQueue on the
// worker; ProductAlarms, StopAlarms and the destructor on the owner's thread.  The
// queue and the raw-message pool have a mutex each, never held together, and neither
// is held while a message is dispatched.
// Errors: memory exhaustion on either side drops the one message with a log line and
// never stops reception; so does any exception leaving the handler.
class CAlarmFactoryV30 : public CBaseAlarmFactory, public CBaseThread
{
public:
    using AlarmRawData = tagAlarmRawData;
    static constexpr unsigned kPassMs = 40;
    static constexpr size_t kMaxQueuedPerLink = 1000;
    static constexpr size_t kMaxQueued = 8000;

    // Idle: no thread, no callback.  The handler must outlive the factory.
    explicit CAlarmFactoryV30(CAlarmMessageHandler& handler);
    // Stops (as StopAlarms) if still running, then frees every message still queued.
    ~CAlarmFactoryV30() override;

    // Starts the worker and then registers the SDK's message callback; nothing when
    // running already or when the worker cannot start.
    void ProductAlarms() override;
    // Unregisters the callback (waiting for a call in progress), then stops the worker
    // after its current pass.  Queued messages stay for the next ProductAlarms.
    void StopAlarms() override;

    // The callback handed to the SDK; user is the factory.  Takes messages only while
    // the factory runs, and never lets an exception out.
    static void SDKCallback(int command, DEZ_ALARMER* alarmer, char* buffer, unsigned int length, void* user);
    // The acceptance test and the copy.  Throws std::bad_alloc when no memory is left.
    void CreateAlarm(int command, const DEZ_ALARMER* alarmer, const char* buffer, unsigned int length);

    // One pass of the worker without its sleep: dispatches until the queue is empty.
    void DrainQueue();
    size_t QueuedCount() const;
    // Messages lost since construction: for want of memory, by a failing handler, or
    // refused by a full queue (a figure for the operator's status display).
    uint64_t DroppedCount() const { return m_Dropped.load() + m_Gate.Dropped(); }

protected:
    bool InitInstance() override;
    void ExitInstance() override;
    bool Run() override;

private:
    AlarmRawData* NewRawData(int command, const DEZ_ALARMER& alarmer, unsigned int length);
    void FreeRawData(AlarmRawData* raw);
    void Drop(int command, const DEZ_ALARMER* alarmer, const char* why);
    // The log line about messages a full queue refused, when one is due.
    void ReportFlood();

    CAlarmMessageHandler& m_Handler;
    std::list<AlarmRawData*> m_alarmQueue;
    boost::pool<> m_rawDataPool;
    size_t m_rawDataLive = 0; // under m_rawDataMutex
    DOD_Mutex m_rawDataMutex;
    mutable DOD_Mutex m_queueMutex;
    CFloodGate m_Gate{kMaxQueuedPerLink, kMaxQueued}; // under m_queueMutex
    std::atomic<bool> m_bAccepting{false};
    std::atomic<uint64_t> m_Dropped{0};
    CWorkerPause m_Pause;
};

} // namespace Dizid

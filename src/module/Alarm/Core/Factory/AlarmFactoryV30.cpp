// The intake's two sides: the SDK callback that queues, the worker that drains.
#include "module/Alarm/Core/Factory/AlarmFactoryV30.h"

#include "module/Alarm/Core/Factory/AlarmPayloadPools.h"
#include "module/Alarm/Core/Records/AlarmInfoMemPool.h"
#include "module/Log/logmodule/LogModule.h"

#include <chrono>
#include <cstring>
#include <exception>
#include <new>

namespace Dizid
{

CAlarmFactoryV30::CAlarmFactoryV30(CAlarmMessageHandler& handler)
    : m_Handler(handler), m_rawDataPool(sizeof(AlarmRawData), 32)
{
}

CAlarmFactoryV30::~CAlarmFactoryV30()
{
    StopAlarms();
    std::list<AlarmRawData*> left;
    {
        DOD_MutexGuard guard(m_queueMutex);
        left.swap(m_alarmQueue);
    }
    for (AlarmRawData* raw : left)
    {
        FreeRawData(raw);
    }
}

void CAlarmFactoryV30::ProductAlarms()
{
    if (m_bAccepting.load())
    {
        return;
    }
    m_Pause.Arm();
    if (!BeginThread())
    {
        return;
    }
    // The worker exists before the first message can arrive.
    m_bAccepting = true;
    DEZ_SetDVRMessageCallBack_V30(&CAlarmFactoryV30::SDKCallback, this);
}

void CAlarmFactoryV30::StopAlarms()
{
    if (m_bAccepting.exchange(false))
    {
        DEZ_SetDVRMessageCallBack_V30(nullptr, nullptr);
    }
    m_Pause.Stop();
    EndThread();
}

void CAlarmFactoryV30::SDKCallback(int command, DEZ_ALARMER* alarmer, char* buffer, unsigned int length,
                                   void* user)
{
    auto* factory = static_cast<CAlarmFactoryV30*>(user);
    if (factory == nullptr || !factory->m_bAccepting.load() || alarmer == nullptr || buffer == nullptr)
    {
        return;
    }
    try
    {
        factory->CreateAlarm(command, alarmer, buffer, length);
    }
    catch (const std::bad_alloc&)
    {
        factory->Drop(command, alarmer, "no memory to queue it");
    }
    catch (const std::exception& failure)
    {
        factory->Drop(command, alarmer, failure.what());
    }
}

void CAlarmFactoryV30::CreateAlarm(int command, const DEZ_ALARMER* alarmer, const char* buffer,
                                   unsigned int length)
{
    if (alarmer == nullptr || buffer == nullptr || !details::IsAcceptedAlarmMessage(command, length))
    {
        return;
    }
    const int64_t link = alarmer->userID;
    {
        DOD_MutexGuard guard(m_queueMutex);
        if (!m_Gate.Admit(link))
        {
            return; // counted by the gate, logged by the worker's next pass
        }
    }
    AlarmRawData* raw = nullptr;
    try
    {
        raw = NewRawData(command, *alarmer, length);
        raw->alarmInfo = details::AlarmerPoolMallocHelper(command, length);
        std::memcpy(raw->alarmInfo, buffer, length);
        DOD_MutexGuard guard(m_queueMutex);
        m_alarmQueue.push_back(raw);
    }
    catch (...)
    {
        {
            DOD_MutexGuard guard(m_queueMutex);
            m_Gate.Release(link);
        }
        if (raw != nullptr)
        {
            FreeRawData(raw);
        }
        throw;
    }
}

CAlarmFactoryV30::AlarmRawData* CAlarmFactoryV30::NewRawData(int command, const DEZ_ALARMER& alarmer,
                                                             unsigned int length)
{
    void* storage = nullptr;
    {
        DOD_MutexGuard guard(m_rawDataMutex);
        storage = AlarmPoolFaults::TakeFailure() ? nullptr : m_rawDataPool.malloc();
        m_rawDataLive += storage != nullptr ? 1 : 0;
    }
    if (storage == nullptr)
    {
        throw std::bad_alloc();
    }
    return new (storage) AlarmRawData(command, alarmer, length);
}

void CAlarmFactoryV30::FreeRawData(AlarmRawData* raw)
{
    DOD_MutexGuard guard(m_rawDataMutex);
    raw->~AlarmRawData();
    m_rawDataPool.free(raw);
    // Idle: the pool keeps no memory while no message lives.
    if (--m_rawDataLive == 0)
    {
        m_rawDataPool.purge_memory();
    }
}

void CAlarmFactoryV30::Drop(int command, const DEZ_ALARMER* alarmer, const char* why)
{
    const uint64_t dropped = ++m_Dropped;
    WriteLog(LOG_LEVEL_ERR, __FILE__, __LINE__,
             "[qa][CAlarmFactoryV30::SDKCallback]alarm message 0x%x of log-in %d dropped (%s), %llu so far",
             static_cast<unsigned>(command), alarmer != nullptr ? alarmer->userID : -1, why,
             static_cast<unsigned long long>(dropped));
}

void CAlarmFactoryV30::DrainQueue()
{
    m_queueMutex.Lock();
    while (!m_alarmQueue.empty())
    {
        // Only this thread removes nodes, and only the head: it stays valid unlocked.
        AlarmRawData* raw = m_alarmQueue.front();
        m_queueMutex.Unlock();
        try
        {
            m_Handler.DispatchMessage(*raw);
        }
        catch (const std::exception& failure)
        {
            ++m_Dropped;
            WriteLog(LOG_LEVEL_ERR, __FILE__, __LINE__,
                     "[qa][CAlarmFactoryV30::Run]alarm message 0x%x dropped: %s",
                     static_cast<unsigned>(raw->command), failure.what());
        }
        const int64_t link = raw->alarmer.userID;
        FreeRawData(raw);
        m_queueMutex.Lock();
        m_alarmQueue.pop_front();
        m_Gate.Release(link);
    }
    m_queueMutex.Unlock();
}

size_t CAlarmFactoryV30::QueuedCount() const
{
    DOD_MutexGuard guard(m_queueMutex);
    return m_alarmQueue.size();
}

bool CAlarmFactoryV30::InitInstance()
{
    // "thread started"
    WriteLog(LOG_LEVEL_INF, __FILE__, __LINE__,
             "[qa][CAlarmFactoryV30::InitInstance]\xbf\xaa\xca\xbc\xcf\xdf\xb3\xcc");
    return true;
}

void CAlarmFactoryV30::ExitInstance()
{
    // "thread ended"
    WriteLog(LOG_LEVEL_INF, __FILE__, __LINE__,
             "[qa][CAlarmFactoryV30::ExitInstance]\xbd\xe1\xca\xf8\xcf\xdf\xb3\xcc");
}

void CAlarmFactoryV30::ReportFlood()
{
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    uint64_t dropped = 0;
    uint64_t recent = 0;
    if (m_Gate.TakeReport(std::chrono::duration_cast<std::chrono::seconds>(now).count(), dropped, recent))
    {
        WriteLog(LOG_LEVEL_ERR, __FILE__, __LINE__,
                 "[qa][CAlarmFactoryV30::Run]alarm queue full: %llu messages dropped, %llu so far",
                 static_cast<unsigned long long>(recent), static_cast<unsigned long long>(dropped));
    }
}

bool CAlarmFactoryV30::Run()
{
    DrainQueue();
    ReportFlood();
    m_Pause.Wait(std::chrono::milliseconds(kPassMs));
    return true;
}

} // namespace Dizid

#include "module/SystemStatusOpr/SystemStatusOpr.h"

#include "module/Log/logmodule/LogModule.h"
#include "module/SystemStatusOpr/StatusMath.h"

#include <cstring>

SystemStatusOpr::SystemStatusOpr()
{
    DOD_Init();
    m_iCpuNumber = DOD_GetCPUNumber();
    if (m_iCpuNumber > 0)
        m_cpuPerformance.assign(2 * static_cast<std::size_t>(m_iCpuNumber), DOD_CPU_PERFORMANCE{});
    for (auto& usage : m_iNetUsage)
        usage.store(0);
}

SystemStatusOpr::~SystemStatusOpr()
{
    DOD_Fini();
}

bool SystemStatusOpr::BeginWatch()
{
    return BeginThread();
}

int SystemStatusOpr::EndWatch()
{
    return EndThread();
}

int SystemStatusOpr::GetNetUsage() const
{
    int values[kAdapterSlots];
    for (int i = 0; i < kAdapterSlots; ++i)
        values[i] = m_iNetUsage[i].load(std::memory_order_relaxed);
    return Dizid::StatusMath::LargestPositive(values, kAdapterSlots);
}

void SystemStatusOpr::NotifyObservers(SystemUpdateType type)
{
    m_eUpdateType = type;
    Dizid::CObservable::NotifyObservers();
    m_eUpdateType = SystemUpdateNone;
}

bool SystemStatusOpr::InitInstance()
{
    // "start thread", in the GBK code page like the other workers' lines
    DIZID_LOG_INF("[qb][SystemStatusOpr]\xbf\xaa\xca\xbc\xcf\xdf\xb3\xcc");
    return true;
}

void SystemStatusOpr::ExitInstance()
{
    // "end thread"
    DIZID_LOG_INF("[qb][SystemStatusOpr]\xbd\xe1\xca\xf8\xcf\xdf\xb3\xcc");
}

bool SystemStatusOpr::Run()
{
    WatchCpuUsage();
    WatchMemUsage();
    WatchNetUsage();
    m_uPasses.fetch_add(1, std::memory_order_relaxed);
    DOD_Sleep(kPassIntervalMs);
    return true;
}

void SystemStatusOpr::WatchCpuUsage()
{
    if (m_iCpuNumber <= 0)
    {
        m_iCpuUsage.store(0, std::memory_order_relaxed);
        return;
    }
    DOD_CPU_PERFORMANCE* current = m_cpuPerformance.data();
    DOD_CPU_PERFORMANCE* previous = current + m_iCpuNumber;
    int length = m_iCpuNumber * static_cast<int>(sizeof(DOD_CPU_PERFORMANCE));
    if (DOD_GetCPUPerformance(current, &length) != 0)
        return;
    const int filled = length / static_cast<int>(sizeof(DOD_CPU_PERFORMANCE));
    m_iCpuUsage.store(Dizid::StatusMath::AverageProcessorUsage(current, previous, filled, m_iCpuNumber),
                      std::memory_order_relaxed);
    std::memcpy(previous, current, static_cast<std::size_t>(filled) * sizeof(DOD_CPU_PERFORMANCE));
}

void SystemStatusOpr::WatchMemUsage()
{
    uint64_t bytes = 0;
    if (DOD_GetProcessMemoryUsage(&bytes) == 0)
        m_i64MemUsage.store(static_cast<int64_t>(bytes), std::memory_order_relaxed);
}

void SystemStatusOpr::WatchNetUsage()
{
    DOD_NETWORK_FLOW working = {};
    DOD_ADAPTER_INFO* list = nullptr;
    DOD_GetAdapterInfo(&list);
    int slot = 0;
    // Slots follow the list position; adapters past the last slot are not sampled.
    for (const DOD_ADAPTER_INFO* entry = list; entry != nullptr && slot < kAdapterSlots; entry = entry->next)
        SampleAdapter(slot++, working, entry->adapterId);
    DOD_FreeAdapterInfo(list);
    m_dwNetTick = DOD_GetTimeTick();
}

void SystemStatusOpr::SampleAdapter(int slot, DOD_NETWORK_FLOW& working, uintptr_t adapterId)
{
    working.adapterId = static_cast<uint32_t>(adapterId);
    if (DOD_GetNetWorkFlowData(&working) != 0)
        return;
    const uint32_t elapsed = DOD_GetTimeTick() - m_dwNetTick;
    int usage = 0;
    // With no time elapsed the slot keeps its figure and its previous record.
    if (!Dizid::StatusMath::AdapterUsage(working, m_struNetFlow[slot], elapsed, usage))
        return;
    m_iNetUsage[slot].store(usage, std::memory_order_relaxed);
    m_struNetFlow[slot] = working;
}

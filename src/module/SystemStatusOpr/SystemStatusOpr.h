// How busy the machine is: processor, process memory and network usage, sampled on a worker.
#pragma once

#include "module/Public/BaseThread.h"
#include "module/Public/Observable.h"
#include "platform/DOD/DOD.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <vector>

// The status area's sampler.  Its owner starts it with BeginWatch(), reads the figures from its own
// thread on a timer, and calls EndWatch() before destroying it.  It derives from the observable base
// for the notification code only; nothing is notified.
//
// Threads: the worker writes the figures, any thread reads them; each figure is one atomic value
// (whole, but without ordering between figures).  BeginWatch, EndWatch and destruction belong to the
// owner's thread.  The Watch... steps touch the sample buffers and must not run while the worker
// runs (tests call them on a stopped sampler).
// Errors: a failed runtime query leaves the figures it feeds as they were.
class SystemStatusOpr : public Dizid::CObservable, public Dizid::CBaseThread
{
public:
    enum SystemUpdateType
    {
        SystemUpdateNone = 0,
        SystemUpdateStatus = 1,
    };
    static constexpr int kAdapterSlots = 8;
    static constexpr unsigned int kPassIntervalMs = 500;

    SystemStatusOpr();
    // Does not stop the worker: the owner calls EndWatch() first.
    ~SystemStatusOpr() override;
    SystemStatusOpr(const SystemStatusOpr&) = delete;
    SystemStatusOpr& operator=(const SystemStatusOpr&) = delete;

    // Starts the worker; false when it already runs or cannot start.
    bool BeginWatch();
    // Stops the worker after the pass in progress; 0 when none ran, else the runtime's wait result.
    int EndWatch();

    // Average processor usage in percent over all processors.
    int GetCpuUsage() const { return m_iCpuUsage.load(std::memory_order_relaxed); }
    // The process's resident memory in bytes.
    int64_t GetMemUsage() const { return m_i64MemUsage.load(std::memory_order_relaxed); }
    // The highest usage among the adapter slots in percent of link speed; 0 when none is positive.
    int GetNetUsage() const;
    // Passes finished since construction.
    unsigned int GetPassCount() const { return m_uPasses.load(std::memory_order_relaxed); }

    void NotifyObservers(SystemUpdateType type);

    // The three steps of one pass.
    void WatchCpuUsage();
    void WatchMemUsage();
    void WatchNetUsage();

protected:
    bool Run() override;
    bool InitInstance() override;
    void ExitInstance() override;

private:
    void SampleAdapter(int slot, DOD_NETWORK_FLOW& working, uintptr_t adapterId);

    SystemUpdateType m_eUpdateType = SystemUpdateNone;
    std::atomic<int> m_iCpuUsage{0};
    std::atomic<int64_t> m_i64MemUsage{0};
    std::array<std::atomic<int>, kAdapterSlots> m_iNetUsage{};
    // The current samples in the first half, the previous ones in the second.
    std::vector<DOD_CPU_PERFORMANCE> m_cpuPerformance;
    int m_iCpuNumber = 0;
    std::array<DOD_NETWORK_FLOW, kAdapterSlots> m_struNetFlow{};
    uint32_t m_dwNetTick = 0;
    std::atomic<unsigned int> m_uPasses{0};
};

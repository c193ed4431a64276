// One start-up log-in worker: a thread that logs in, pass after pass, the equipment
// of one kind through a job pool that caps how many log-ins run at once.
#pragma once

#include "platform/DOD/DOD.h"

#include <QString>

#include <atomic>
#include <memory>
#include <vector>

class CLoginPace;
class CLoginTargets;

class CLoginDevice
{
public:
    enum CDeviceType
    {
        DeviceType = 0,
        NVRType = 1,
        DecoderType = 2,
    };

    static constexpr unsigned int s_uWorkerStack = 262144;
    static constexpr unsigned int s_uPoolStack = 524288;
    static constexpr unsigned int s_uFirstLookMs = 500;
    static constexpr unsigned int s_uLookMs = 300;
    static constexpr unsigned int s_uPassPauseMs = 60000;

    // pace: null for the runtime's own waits; kept, not owned.
    explicit CLoginDevice(CLoginPace* pace = nullptr);
    ~CLoginDevice();
    CLoginDevice(const CLoginDevice&) = delete;
    CLoginDevice& operator=(const CLoginDevice&) = delete;

    // Starts the worker for the kind over the managers' lists.
    bool LoginAll(CDeviceType kind);
    // The same over a list of the caller's (tests, benchmarks); null: the kind has none.
    bool LoginAll(CDeviceType kind, std::unique_ptr<CLoginTargets> targets);
    // Asks the worker to end and waits for it.
    void StopLoginAll();
    // The first half of a stop: from now on queued jobs that have not started log nothing in,
    // and the worker ends at its next wait.  StopLoginAll waits for it.
    void RequestStop();

    QString ThreadType() const;
    int GetDeviceNum();
    bool IsEmpty(int position);
    void Login(int position);
    bool IsStarted() const { return m_bStarted; }

    static void* DevicesLoginProc(void* worker);
    static int DeviceLoginPoolProc(void* job);

private:
    struct tagLoginJob
    {
        unsigned int doneBit;
        int position;
        CLoginDevice* owner;
    };

    void RunPasses();
    void QueuePass(DOD_HANDLE pool);
    bool AllDone();
    void MarkDone(unsigned int bit);
    bool WaitForStop(unsigned int milliseconds);

    CDeviceType m_eType = DeviceType;
    DOD_HANDLE m_hThread = nullptr;
    DOD_SEM m_hStopSem = nullptr;
    std::vector<bool> m_doneBits;
    DOD_Mutex m_doneMutex;
    bool m_bStarted = false;
    bool m_bStopPosted = false;
    std::atomic<bool> m_bStopping{false};
    std::unique_ptr<CLoginTargets> m_pTargets;
    CLoginPace* m_pPace;
};

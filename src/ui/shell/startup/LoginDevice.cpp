#include "LoginDevice.h"

#include "LoginPace.h"
#include "LoginTargets.h"

#include "module/Log/logmodule/LogModule.h"

#include <algorithm>

namespace
{
constexpr unsigned int kNoBit = 0xFFFFFFFFu;
CLoginPace g_runtimePace;
} // namespace

CLoginDevice::CLoginDevice(CLoginPace* pace) : m_pPace(pace != nullptr ? pace : &g_runtimePace)
{
    DOD_SemCreate(&m_hStopSem, 0);
}

CLoginDevice::~CLoginDevice()
{
    StopLoginAll();
    DOD_SemDestroy(&m_hStopSem);
}

bool CLoginDevice::LoginAll(CDeviceType kind)
{
    return LoginAll(kind, CLoginTargets::ForKind(kind));
}

bool CLoginDevice::LoginAll(CDeviceType kind, std::unique_ptr<CLoginTargets> targets)
{
    if (m_bStarted)
        return false;
    m_eType = kind;
    m_pTargets = std::move(targets);
    m_bStopping = false;
    m_hThread = DOD_Thread_Create(DevicesLoginProc, this, s_uWorkerStack);
    const QByteArray type = ThreadType().toLatin1();
    if (m_hThread == nullptr)
    {
        DIZID_LOG_DBG("[qc][CLoginDevice::LoginAll]Start login(%s) thread fail!", type.constData());
        return false;
    }
    m_bStarted = true;
    DIZID_LOG_DBG("[qc][CLoginDevice::LoginAll]Start login(%s) thread success!", type.constData());
    return true;
}

void CLoginDevice::RequestStop()
{
    if (!m_bStarted || m_bStopPosted)
        return;
    m_bStopping = true;
    m_bStopPosted = true;
    DOD_SemPost(&m_hStopSem);
}

void CLoginDevice::StopLoginAll()
{
    if (!m_bStarted)
        return;
    RequestStop();
    DOD_Thread_Wait(m_hThread);
    m_hThread = nullptr;
    DIZID_LOG_DBG("[qc][CLoginDevice::LoginAll]Stop login(%s) thread success!",
                  ThreadType().toLatin1().constData());
    {
        DOD_MutexGuard lock(m_doneMutex);
        m_doneBits.clear();
    }
    m_bStopPosted = false;
    m_bStarted = false;
}

QString CLoginDevice::ThreadType() const
{
    switch (m_eType)
    {
    case DeviceType:
        return QStringLiteral("DVR");
    case NVRType:
        return QStringLiteral("NVR");
    case DecoderType:
        return QStringLiteral("Decoder");
    }
    return QString();
}

int CLoginDevice::GetDeviceNum()
{
    return m_pTargets ? m_pTargets->Count() : 0;
}

bool CLoginDevice::IsEmpty(int position)
{
    return m_pTargets ? m_pTargets->IsEmpty(position) : true;
}

void CLoginDevice::Login(int position)
{
    if (m_pTargets)
        m_pTargets->Login(position);
}

void* CLoginDevice::DevicesLoginProc(void* worker)
{
    static_cast<CLoginDevice*>(worker)->RunPasses();
    return nullptr;
}

int CLoginDevice::DeviceLoginPoolProc(void* param)
{
    auto* job = static_cast<tagLoginJob*>(param);
    if (job->doneBit != kNoBit)
    {
        // Once a stop is asked for, jobs that have not started end at once: the stop
        // waits only for the log-ins already running.
        if (!job->owner->m_bStopping)
            job->owner->Login(job->position);
        job->owner->MarkDone(job->doneBit);
    }
    delete job;
    return 0;
}

void CLoginDevice::RunPasses()
{
    if (m_eType != DeviceType && m_eType != NVRType && m_eType != DecoderType)
        return;
    const int most = m_eType == DeviceType ? 3 : 1;
    DOD_HANDLE pool = DOD_ThreadPool_CreateEx(1, most, s_uPoolStack);
    if (pool == nullptr)
        return;
    for (;;)
    {
        QueuePass(pool);
        if (WaitForStop(s_uFirstLookMs))
            break;
        bool stopped = false;
        do
        {
            stopped = WaitForStop(s_uLookMs);
        } while (!stopped && !AllDone());
        if (stopped || WaitForStop(s_uPassPauseMs))
            break;
    }
    DOD_ThreadPool_Destroy(pool);
}

void CLoginDevice::QueuePass(DOD_HANDLE pool)
{
    if (m_eType == DecoderType)
    {
        auto* job = new tagLoginJob{kNoBit, -1, this};
        if (DOD_ThreadPool_WorkEx(pool, DeviceLoginPoolProc, job, 1) != 0)
            delete job;
    }
    {
        DOD_MutexGuard lock(m_doneMutex);
        m_doneBits.clear();
    }
    const int count = GetDeviceNum();
    unsigned int next = 0;
    for (int position = 0; position < count; ++position)
    {
        if (IsEmpty(position))
            continue;
        {
            DOD_MutexGuard lock(m_doneMutex);
            m_doneBits.push_back(false);
        }
        auto* job = new tagLoginJob{next, position, this};
        if (DOD_ThreadPool_WorkEx(pool, DeviceLoginPoolProc, job, 1) != 0)
        {
            // A job the pool refused never runs: count it done so the pass can end.
            delete job;
            MarkDone(next);
        }
        ++next;
    }
}

bool CLoginDevice::AllDone()
{
    DOD_MutexGuard lock(m_doneMutex);
    return std::all_of(m_doneBits.begin(), m_doneBits.end(), [](bool done) { return done; });
}

void CLoginDevice::MarkDone(unsigned int bit)
{
    DOD_MutexGuard lock(m_doneMutex);
    if (bit < m_doneBits.size())
        m_doneBits[bit] = true;
}

bool CLoginDevice::WaitForStop(unsigned int milliseconds)
{
    return m_pPace->WaitForStop(&m_hStopSem, milliseconds);
}

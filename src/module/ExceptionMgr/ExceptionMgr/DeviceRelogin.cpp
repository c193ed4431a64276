#include "module/ExceptionMgr/ExceptionMgr/DeviceRelogin.h"

#include "module/InfoMgr/DeviceMgr/Device/DeviceMgr.h"
#include "module/Log/logmodule/LogModule.h"
#include "module/Public/HandleException.h"
#include "module/Public/Singleton.h"

#include <algorithm>

namespace Dizid
{

namespace
{
// Short, so that stopping the worker never waits long on an idle pass.
constexpr unsigned int kReloginPassMs = 100;
} // namespace

CDeviceRelogin::~CDeviceRelogin()
{
    EndThread();
    StopLoginWorkers(); // a worker that ended on an error skipped its exit step
}

bool CDeviceRelogin::InitInstance()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = false;
    }
    for (unsigned i = 0; i < kLoginWorkers; ++i)
        m_loginWorkers.emplace_back([this] { LogInDue(); });
    return true;
}

void CDeviceRelogin::ExitInstance()
{
    StopLoginWorkers();
}

void CDeviceRelogin::StopLoginWorkers()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_dueChanged.notify_all();
    for (std::thread& worker : m_loginWorkers)
        worker.join();
    m_loginWorkers.clear();
    std::lock_guard<std::mutex> lock(m_mutex);
    const Clock::time_point now = Clock::now();
    for (const uint32_t lsh : m_due)
    {
        for (tagWaiting& entry : m_waiting)
        {
            if (entry.lsh == lsh && entry.nextTry == Clock::time_point::max())
                entry.nextTry = now;
        }
    }
    m_due.clear();
}

void CDeviceRelogin::LogInDue()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;)
    {
        m_dueChanged.wait(lock, [this] { return m_stopping || !m_due.empty(); });
        if (m_stopping)
            return;
        const uint32_t lsh = m_due.front();
        m_due.pop_front();
        lock.unlock();
        const Outcome outcome = TryLogin(lsh);
        Settle(lsh, outcome, Clock::now());
        lock.lock();
    }
}

void CDeviceRelogin::Add(uint32_t deviceLSH)
{
    const Clock::time_point now = Clock::now();
    std::lock_guard<std::mutex> lock(m_mutex);
    m_waiting.erase(std::remove_if(m_waiting.begin(), m_waiting.end(),
                                   [deviceLSH](const tagWaiting& entry) { return entry.lsh == deviceLSH; }),
                    m_waiting.end());
    m_waiting.push_back({deviceLSH, now + kFirstTry, now + kGiveUpAfter});
}

void CDeviceRelogin::Clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_waiting.clear();
    m_due.clear();
}

std::size_t CDeviceRelogin::PendingCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_waiting.size();
}

std::chrono::milliseconds CDeviceRelogin::PauseAfter(unsigned failures)
{
    std::chrono::milliseconds pause = kFirstPause;
    for (unsigned doubled = 1; doubled < failures && pause < kLongestPause; ++doubled)
        pause *= 2;
    return std::min(pause, kLongestPause);
}

bool CDeviceRelogin::Run()
{
    const std::vector<uint32_t> due = TakeDue(Clock::now());
    if (!due.empty())
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_due.insert(m_due.end(), due.begin(), due.end());
        }
        m_dueChanged.notify_all();
    }
    DOD_Sleep(kReloginPassMs);
    return true;
}

std::vector<uint32_t> CDeviceRelogin::TakeDue(Clock::time_point now)
{
    std::vector<uint32_t> due;
    std::lock_guard<std::mutex> lock(m_mutex);
    auto entry = m_waiting.begin();
    while (entry != m_waiting.end())
    {
        if (now >= entry->giveUpAt)
        {
            entry = m_waiting.erase(entry);
        }
        else if (now >= entry->nextTry)
        {
            due.push_back(entry->lsh);
            // Stays listed, so that an Add meanwhile restarts its time instead of doubling it.
            entry->nextTry = Clock::time_point::max();
            ++entry;
        }
        else
        {
            ++entry;
        }
    }
    return due;
}

void CDeviceRelogin::Settle(uint32_t lsh, Outcome outcome, Clock::time_point now)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto tried = std::find_if(m_waiting.begin(), m_waiting.end(),
                                    [lsh](const tagWaiting& entry) {
                                        return entry.lsh == lsh && entry.nextTry == Clock::time_point::max();
                                    });
    if (tried == m_waiting.end())
        return; // asked for again meanwhile: its new time stands
    if (outcome != Outcome::Failed)
        m_waiting.erase(tried);
    else
        tried->nextTry = now + PauseAfter(++tried->failures);
}

CDeviceRelogin::Outcome CDeviceRelogin::TryLogin(uint32_t lsh)
{
    try
    {
        CHandle<CDevice> device = CSingleton<CDeviceMgr>::Instance()->FindDevice(lsh);
        if (device.Empty() || device->IsOnline())
            return Outcome::Settled;
        if (device->Login())
        {
            WriteLog(
                LOG_LEVEL_INF, __FILE__, __LINE__,
                "[qa][CDeviceRelogin::Run]Device logged in again after its link dropped, device name [%s]",
                device->GetName().c_str());
            return Outcome::Settled;
        }
        if (!CDevice::IsAccountRefusal(device->GetLastErrorCode()) && !device->RefusedIdentity().refused)
            return Outcome::Failed;
        WriteLog(
            LOG_LEVEL_ERR, __FILE__, __LINE__,
            "[CDeviceRelogin::Run]Device refused the account or another device answered, not tried again, "
            "device name [%s], error "
            "[%u]",
            device->GetName().c_str(), static_cast<unsigned>(device->GetLastErrorCode() & 0xFFFFFFFFu));
        return Outcome::Refused;
    }
    catch (const CHandleException&)
    {
        return Outcome::Settled; // deleted meanwhile
    }
}

} // namespace Dizid

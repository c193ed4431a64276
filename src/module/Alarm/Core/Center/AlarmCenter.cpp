// Accepting, merging, dispatching and finishing live alarms.
#include "module/Alarm/Core/Center/AlarmCenter.h"

#include "module/Log/logmodule/LogModule.h"
#include "module/Public/HandleException.h"

#include <algorithm>
#include <exception>
#include <functional>

namespace Dizid
{
namespace
{
size_t Combine(size_t seed, size_t value)
{
    return seed ^ (value + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2));
}

void LogListenerFailure(const char* where, const std::exception& failure)
{
    WriteLog(LOG_LEVEL_ERR, __FILE__, __LINE__, "[qa][CAlarmCenter::%s]alarm listener failed: %s", where,
             failure.what());
}
} // namespace

bool CAlarmCenter::tagAlarmKey::operator==(const tagAlarmKey& other) const
{
    return source == other.source && kind == other.kind && device == other.device &&
           channel == other.channel && details == other.details;
}

size_t CAlarmCenter::tagAlarmKeyHash::operator()(const tagAlarmKey& key) const
{
    size_t seed = std::hash<std::string_view>()(key.details);
    seed = Combine(seed, static_cast<size_t>(key.source));
    seed = Combine(seed, static_cast<size_t>(key.kind));
    seed = Combine(seed, key.device);
    return Combine(seed, key.channel);
}

CAlarmCenter::CAlarmCenter() : CAlarmCenter(nullptr, nullptr) {}

CAlarmCenter::CAlarmCenter(CAlarmCameraLookup* lookup, CAlarmRunTimeClock::TickSource tick)
    : m_Clock(std::move(tick)), m_pLookup(lookup)
{
}

CAlarmCenter::~CAlarmCenter()
{
    Close();
    std::lock_guard<std::mutex> lock(m_Mutex);
    for (const tagListenerEntry& entry : m_ListenerList)
    {
        entry.listener->m_pCenter = nullptr;
    }
    m_ListenerList.clear();
}

CAlarmCenter::tagAlarmKey CAlarmCenter::KeyOf(const CAlarmInfo& info)
{
    return {info.GetSource(), info.GetAlarmType(), info.GetDeviceLSH(), info.GetChannelLSH(),
            info.GetDetails()};
}

bool CAlarmCenter::StartCenter()
{
    m_Pause.Arm();
    return BeginThread();
}

void CAlarmCenter::Close()
{
    m_Pause.Stop();
    EndThread();
}

bool CAlarmCenter::InitInstance()
{
    // "thread started"
    WriteLog(LOG_LEVEL_INF, __FILE__, __LINE__,
             "[qa][CAlarmCenter::InitInstance]\xbf\xaa\xca\xbc\xcf\xdf\xb3\xcc");
    return true;
}

void CAlarmCenter::ExitInstance()
{
    // "thread ended"
    WriteLog(LOG_LEVEL_INF, __FILE__, __LINE__,
             "[qa][CAlarmCenter::ExitInstance]\xbd\xe1\xca\xf8\xcf\xdf\xb3\xcc");
}

bool CAlarmCenter::Run()
{
    ExpireAlarms();
    m_Pause.Wait(std::chrono::milliseconds(kPassMs));
    return true;
}

bool CAlarmCenter::Accept(const CAlarmInfo& info) const
{
    if (info.GetChannelLSH() == CAlarmInfo::kNoChannel)
    {
        return true; // device-level alarms of devices and NVRs need no look-up
    }
    CAlarmCameraLookup::Result found = CAlarmCameraLookup::Result::NoDevice;
    try
    {
        CAlarmCameraLookup* lookup = m_pLookup.load();
        if (lookup != nullptr)
        {
            found = lookup->FindChannelCamera(info.GetDeviceLSH(), info.GetChannelLSH());
        }
    }
    catch (const CHandleException&)
    {
        found = CAlarmCameraLookup::Result::NoDevice; // deleted while it was looked up
    }
    switch (found)
    {
    case CAlarmCameraLookup::Result::NoDevice:
        // "alarm made by the factory, no matching device, device LSH"
        WriteLog(
            LOG_LEVEL_ERR, __FILE__, __LINE__,
            "[qa][CAlarmCenter::ProcessAlarm]"
            "\xb9\xa4\xb3\xa7\xb4\xb4\xbd\xa8\xb5\xc4\xb1\xa8\xbe\xaf\xa3\xac\xd5\xd2\xb2\xbb\xb5\xbd\xb6\xd4"
            "\xd3\xa6\xb5\xc4\xc9\xe8\xb1\xb8\xa3\xac\xc9\xe8\xb1\xb8"
            "LSH[%d]",
            static_cast<int>(info.GetDeviceLSH()));
        return false;
    case CAlarmCameraLookup::Result::NoChannel:
        // "... no matching channel, device LSH ..., channel serial number ..."
        WriteLog(
            LOG_LEVEL_ERR, __FILE__, __LINE__,
            "[qa][CAlarmCenter::ProcessAlarm]"
            "\xb9\xa4\xb3\xa7\xb4\xb4\xbd\xa8\xb5\xc4\xb1\xa8\xbe\xaf\xa3\xac\xd5\xd2\xb2\xbb\xb5\xbd\xb6\xd4"
            "\xd3\xa6\xb5\xc4\xcd\xa8\xb5\xc0\xa3\xac\xc9\xe8\xb1\xb8"
            "LSH[%d]"
            "\xa3\xac\xcd\xa8\xb5\xc0\xc1\xf7\xcb\xae\xba\xc5"
            "[%d]",
            static_cast<int>(info.GetDeviceLSH()), static_cast<int>(info.GetChannelLSH()));
        return false;
    case CAlarmCameraLookup::Result::NoCamera:
        return false;
    case CAlarmCameraLookup::Result::Shown:
        break;
    }
    return true;
}

void CAlarmCenter::ProcessAlarm(const AlarmBatch& alarms)
{
    // The look-ups go into the information model's locks: done before taking ours.
    AlarmBatch accepted;
    accepted.reserve(alarms.size());
    for (const AlarmInfoPtr& info : alarms)
    {
        if (info && Accept(*info))
        {
            accepted.push_back(info);
        }
    }
    if (accepted.empty())
    {
        return;
    }
    std::lock_guard<std::mutex> lock(m_Mutex);
    const uint64_t now = m_Clock.NowSeconds();
    for (const AlarmInfoPtr& info : accepted)
    {
        if (FilterAlarmInfo(info, now))
        {
            continue;
        }
        Append(info, now);
        DispatchNew(*info);
    }
}

bool CAlarmCenter::FilterAlarmInfo(const AlarmInfoPtr& info, uint64_t now)
{
    const auto found = m_AlarmIndex.find(KeyOf(*info));
    if (found == m_AlarmIndex.end())
    {
        return false;
    }
    // The live alarm stays (with its first arrival time) and moves to the end with a
    // new stamp, so the list stays ordered by stamp.
    m_AlarmList.splice(m_AlarmList.end(), m_AlarmList, found->second);
    found->second->stamp = now;
    ++found->second->arrivals;
    DispatchRepeat(*found->second);
    return true;
}

void CAlarmCenter::Append(const AlarmInfoPtr& info, uint64_t now)
{
    m_AlarmList.push_back({info, now});
    try
    {
        m_AlarmIndex.emplace(KeyOf(*info), std::prev(m_AlarmList.end()));
    }
    catch (...)
    {
        m_AlarmList.pop_back();
        throw;
    }
}

AlarmInfoPtr CAlarmCenter::TakeFirst()
{
    AlarmInfoPtr info = m_AlarmList.front().info;
    m_AlarmIndex.erase(KeyOf(*info));
    m_AlarmList.pop_front();
    return info;
}

void CAlarmCenter::DispatchNew(const CAlarmInfo& info)
{
    for (const tagListenerEntry& entry : m_ListenerList)
    {
        try
        {
            if (entry.listener->Matches(info))
            {
                entry.listener->Receive(&info);
            }
        }
        catch (const std::exception& failure)
        {
            LogListenerFailure("ProcessAlarm", failure);
        }
    }
}

void CAlarmCenter::DispatchRepeat(const tagLiveAlarm& live)
{
    for (const tagListenerEntry& entry : m_ListenerList)
    {
        try
        {
            if (entry.listener->Matches(*live.info))
            {
                entry.listener->ReceiveRepeat(live.info.get(), live.arrivals);
            }
        }
        catch (const std::exception& failure)
        {
            LogListenerFailure("ProcessAlarm", failure);
        }
    }
}

void CAlarmCenter::ExpireAlarms()
{
    std::unique_lock<std::mutex> lock(m_Mutex);
    const uint64_t now = m_Clock.NowSeconds();
    while (!m_AlarmList.empty() && now - m_AlarmList.front().stamp >= kLiveSeconds)
    {
        const AlarmInfoPtr finished = TakeFirst();
        DispatchFinish(lock, *finished);
    }
}

void CAlarmCenter::ClearAlarms()
{
    std::unique_lock<std::mutex> lock(m_Mutex);
    while (!m_AlarmList.empty())
    {
        const AlarmInfoPtr finished = TakeFirst();
        DispatchFinish(lock, *finished);
    }
}

void CAlarmCenter::DispatchFinish(std::unique_lock<std::mutex>& lock, const CAlarmInfo& info)
{
    const std::vector<tagListenerEntry> snapshot(m_ListenerList.begin(), m_ListenerList.end());
    for (const tagListenerEntry& entry : snapshot)
    {
        if (!IsListed(entry))
        {
            continue; // left since the snapshot: it may be gone already
        }
        m_Calls.push_back({entry.listener, std::this_thread::get_id()});
        lock.unlock();
        try
        {
            if (entry.listener->Matches(info))
            {
                entry.listener->ReceiveFinishAlarm(&info);
            }
        }
        catch (const std::exception& failure)
        {
            LogListenerFailure("Run", failure);
        }
        lock.lock();
        const auto call =
            std::find_if(m_Calls.begin(), m_Calls.end(),
                         [&](const tagCall& c)
                         { return c.listener == entry.listener && c.thread == std::this_thread::get_id(); });
        m_Calls.erase(call);
        m_CallsDone.notify_all();
    }
}

bool CAlarmCenter::IsListed(const tagListenerEntry& entry) const
{
    return std::any_of(m_ListenerList.begin(), m_ListenerList.end(),
                       [&](const tagListenerEntry& listed)
                       { return listed.listener == entry.listener && listed.serial == entry.serial; });
}

bool CAlarmCenter::IsCalledElsewhere(const CAlarmListener* listener) const
{
    return std::any_of(m_Calls.begin(), m_Calls.end(),
                       [&](const tagCall& call)
                       { return call.listener == listener && call.thread != std::this_thread::get_id(); });
}

bool CAlarmCenter::IsCalledHere(const CAlarmListener* listener) const
{
    return std::any_of(m_Calls.begin(), m_Calls.end(),
                       [&](const tagCall& call)
                       { return call.listener == listener && call.thread == std::this_thread::get_id(); });
}

void CAlarmCenter::RegisterListener(CAlarmListener* listener)
{
    if (listener == nullptr)
    {
        return;
    }
    std::lock_guard<std::mutex> lock(m_Mutex);
    if (listener->m_pCenter.load() != nullptr)
    {
        return;
    }
    m_ListenerList.push_front({listener, ++m_NextSerial});
    listener->m_pCenter = this;
    for (const tagLiveAlarm& live : m_AlarmList)
    {
        try
        {
            if (listener->Matches(*live.info))
            {
                listener->Receive(live.info.get());
            }
        }
        catch (const std::exception& failure)
        {
            LogListenerFailure("RegisterListener", failure);
        }
    }
}

void CAlarmCenter::UnregisterListener(CAlarmListener* listener)
{
    std::unique_lock<std::mutex> lock(m_Mutex);
    const auto found =
        std::find_if(m_ListenerList.begin(), m_ListenerList.end(),
                     [&](const tagListenerEntry& entry) { return entry.listener == listener; });
    if (found != m_ListenerList.end())
    {
        m_ListenerList.erase(found);
        listener->m_pCenter = nullptr;
    }
    if (!IsCalledHere(listener))
    {
        m_CallsDone.wait(lock, [&] { return !IsCalledElsewhere(listener); });
    }
}

size_t CAlarmCenter::LiveAlarmCount() const
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_AlarmList.size();
}

} // namespace Dizid

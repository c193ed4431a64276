#include "module/PreviewEx/WorkStateMgr.h"

#include "module/PreviewEx/WorkStateLinks.h"
#include "module/Public/Singleton.h"
#include "module/Public/StringConvert.h"

#include <chrono>
#include <mutex>
#include <thread>

namespace Dizid
{
namespace
{
const unsigned int kNoServer = 0xFFFFFFFFu;
const int kLogLockTries = 50;
const auto kLogLockPause = std::chrono::milliseconds(2);
} // namespace

CWorkStateMgr::CWorkStateMgr() : CWorkStateMgr(*CSingleton<CWorkState>::Instance()) {}

CWorkStateMgr::CWorkStateMgr(CWorkState& registry) : m_previewWorkState(registry), m_registry(registry) {}

void CWorkStateMgr::SetLinks(const CWorkStateLinks* links)
{
    m_pLinks = links;
    m_previewWorkState.SetLinks(links);
}

bool CWorkStateMgr::IsStreamWork(unsigned int streamLSH) const
{
    return m_registry.IsStreamWork(streamLSH);
}

bool CWorkStateMgr::IsDeviceWork(unsigned int deviceLSH) const
{
    return m_registry.IsDeviceWork(deviceLSH) || m_previewWorkState.IsDeviceWorkingWithGroup(deviceLSH);
}

bool CWorkStateMgr::IsGroupWork(unsigned int groupLSH) const
{
    return m_registry.IsGroupWork(groupLSH);
}

bool CWorkStateMgr::IsSMSWork(unsigned int smsLSH) const
{
    if (smsLSH == kNoServer || !m_pLinks)
        return false;
    return m_pLinks->IsSMSWork(smsLSH);
}

void CWorkStateMgr::ClearSpecifiedGroup(unsigned int groupLSH)
{
    m_previewWorkState.ClearStreamsByGroup(groupLSH);
    m_registry.ClearStreamGroupByGroup(groupLSH);
}

void CWorkStateMgr::InitWorkStateMgr()
{
    m_previewWorkState.LoadFromDB();
}

void CWorkStateMgr::UninitWorkStateMgr()
{
    m_previewWorkState.Save();
}

std::string CWorkStateMgr::Log() const
{
    std::string text = "Group cycling: \n";
    std::unique_lock<DOD_Mutex> lock(m_previewWorkState.m_mutex, std::defer_lock);
    for (int i = 0; i < kLogLockTries && !lock.try_lock(); ++i)
        std::this_thread::sleep_for(kLogLockPause);
    if (lock.owns_lock())
    {
        for (const CPreviewWorkState::GroupWorkState& group : m_previewWorkState.m_lstGroupCycling)
        {
            std::string numbers;
            ArrayToString<int>(numbers, group.Params, ',');
            text += "Group LSH: " + std::to_string(group.GroupLSH) + "\n" +
                    "Cycline time and windows: " + numbers + "\n";
        }
        lock.unlock();
    }
    else
        text += "unavailable: locked by another thread\n";
    return text + "Stream work state: \n" + m_registry.Log();
}

} // namespace Dizid

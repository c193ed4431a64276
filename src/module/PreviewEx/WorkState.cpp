#include "module/PreviewEx/WorkState.h"

#include <algorithm>
#include <chrono>
#include <mutex>
#include <thread>

namespace Dizid
{
namespace
{
// How long Log waits for the lock before it reports without the records.
const int kLogLockTries = 50;
const auto kLogLockPause = std::chrono::milliseconds(2);
} // namespace

CWorkState::CWorkState() = default;

CWorkState::~CWorkState() = default;

bool CWorkState::AddStreamWorkState(const tagWorkCamera& camera, Module module)
{
    std::lock_guard<DOD_Mutex> lock(m_mutex);
    for (StreamWorkState& record : m_lstStreamWork)
    {
        if (record.StreamLSH == camera.StreamLSH && record.module == module)
        {
            ++record.UseCount;
            return true;
        }
    }
    m_lstStreamWork.push_back(StreamWorkState{camera.StreamLSH, module, 1});
    StreamWorkState* record = &m_lstStreamWork.back();
    m_mapGroupStream[camera.GroupLSH].push_back(record);
    m_mapDeviceStream[camera.DeviceLSH].push_back(record);
    return true;
}

void CWorkState::DelStreamWorkState(unsigned int streamLSH, Module module)
{
    std::lock_guard<DOD_Mutex> lock(m_mutex);
    const auto found = std::find_if(m_lstStreamWork.begin(), m_lstStreamWork.end(),
                                    [&](const StreamWorkState& record)
                                    { return record.StreamLSH == streamLSH && record.module == module; });
    if (found == m_lstStreamWork.end() || --found->UseCount > 0)
        return;
    StreamWorkState* record = &*found;
    DelStreamFromGroup(record);
    DelStreamFromDevice(record);
    m_lstStreamWork.erase(found);
}

void CWorkState::RemoveFromMap(RecordMap& map, StreamWorkState* record)
{
    for (auto entry = map.begin(); entry != map.end();)
    {
        entry->second.remove(record);
        entry = entry->second.empty() ? map.erase(entry) : std::next(entry);
    }
}

void CWorkState::DelStreamFromGroup(StreamWorkState* const& record)
{
    RemoveFromMap(m_mapGroupStream, record);
}

void CWorkState::DelStreamFromDevice(StreamWorkState* const& record)
{
    RemoveFromMap(m_mapDeviceStream, record);
}

void CWorkState::AddGroupWorkState(unsigned int groupLSH, Module module)
{
    std::lock_guard<DOD_Mutex> lock(m_mutex);
    for (GroupWorkState& record : m_lstGroupWork)
    {
        if (record.GroupLSH == groupLSH && record.module == module)
        {
            ++record.UseCount;
            return;
        }
    }
    m_lstGroupWork.push_back(GroupWorkState{groupLSH, module, 1});
}

void CWorkState::DelGroupWorkState(unsigned int groupLSH, Module module)
{
    std::lock_guard<DOD_Mutex> lock(m_mutex);
    const auto found = std::find_if(m_lstGroupWork.begin(), m_lstGroupWork.end(),
                                    [&](const GroupWorkState& record)
                                    { return record.GroupLSH == groupLSH && record.module == module; });
    if (found == m_lstGroupWork.end())
        return;
    if (found->UseCount > 1)
        --found->UseCount;
    else
        m_lstGroupWork.erase(found);
}

void CWorkState::ClearStreamGroupByGroup(unsigned int groupLSH)
{
    std::lock_guard<DOD_Mutex> lock(m_mutex);
    m_lstGroupWork.remove_if([&](const GroupWorkState& record) { return record.GroupLSH == groupLSH; });
    const auto group = m_mapGroupStream.find(groupLSH);
    if (group == m_mapGroupStream.end())
        return;
    const RecordList records = group->second;
    m_mapGroupStream.erase(group);
    for (StreamWorkState* record : records)
    {
        DelStreamFromDevice(record);
        m_lstStreamWork.remove_if([record](const StreamWorkState& kept) { return &kept == record; });
    }
}

bool CWorkState::IsStreamWork(unsigned int streamLSH) const
{
    std::lock_guard<DOD_Mutex> lock(m_mutex);
    return std::any_of(m_lstStreamWork.begin(), m_lstStreamWork.end(),
                       [&](const StreamWorkState& record) { return record.StreamLSH == streamLSH; });
}

bool CWorkState::IsGroupWork(unsigned int groupLSH) const
{
    std::lock_guard<DOD_Mutex> lock(m_mutex);
    return m_mapGroupStream.count(groupLSH) != 0 ||
           std::any_of(m_lstGroupWork.begin(), m_lstGroupWork.end(),
                       [&](const GroupWorkState& record) { return record.GroupLSH == groupLSH; });
}

bool CWorkState::IsDeviceWork(unsigned int deviceLSH) const
{
    std::lock_guard<DOD_Mutex> lock(m_mutex);
    return m_mapDeviceStream.count(deviceLSH) != 0;
}

std::string CWorkState::ModuleToString(Module module) const
{
    switch (module)
    {
    case Preview:
        return "Preview";
    case EventSearch:
        return "EventSearch";
    case Other:
        return "Other";
    default:
        return "Unknow";
    }
}

std::string CWorkState::Log() const
{
    std::unique_lock<DOD_Mutex> lock(m_mutex, std::defer_lock);
    for (int i = 0; i < kLogLockTries && !lock.try_lock(); ++i)
        std::this_thread::sleep_for(kLogLockPause);
    if (!lock.owns_lock())
        return "Stream work state unavailable: locked by another thread\n";
    std::string text;
    for (const StreamWorkState& record : m_lstStreamWork)
        text += "Stream LSH: " + std::to_string(record.StreamLSH) + ", " + ModuleToString(record.module) +
                ", reference: " + std::to_string(record.UseCount) + "\n";
    return text;
}

} // namespace Dizid

#include "module/InfoMgr/GroupMgr/Group/GroupMgr.h"

#include "module/InfoMgr/DeviceMgr/Device/DeviceMgr.h"
#include "module/Public/HandleException.h"
#include "module/Public/Singleton.h"

#include <algorithm>
#include <memory>

namespace Dizid
{

namespace
{

void SortUnique(std::vector<uint32_t>& keys)
{
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
}

void GatherScope(const CHandle<CGroup>& group, std::vector<uint32_t>& devices,
                 std::vector<uint32_t>& channels)
{
    std::map<unsigned int, std::vector<unsigned int>> devicesAndChannels;
    group->GetDevicesAndChannels(devicesAndChannels);
    for (const auto& entry : devicesAndChannels)
    {
        devices.push_back(entry.first);
        channels.insert(channels.end(), entry.second.begin(), entry.second.end());
    }
}

} // namespace

CGroupMgr::~CGroupMgr()
{
    ClearWithoutDB();
}

void CGroupMgr::Destroy(GroupHandle& handle)
{
    CGroup* group = handle.CurrentLink();
    handle.Unlink();
    delete group;
}

void CGroupMgr::InitGroupMgr()
{
    // The cameras find their channels through it.
    CSingleton<CDeviceMgr>::Instance();
    std::unique_lock<std::shared_mutex> lock(m_lock);
    std::vector<tagGroupData> rows;
    CGroupDataProcess::SelectAll(rows);
    m_groups.reserve(m_groups.size() + rows.size());
    for (const tagGroupData& row : rows)
    {
        std::unique_ptr<CGroup> group(new CGroup(row));
        m_groups.emplace_back(group.release(), true);
    }
}

void CGroupMgr::UninitGroupMgr()
{
    {
        std::unique_lock<std::shared_mutex> lock(m_lock);
        WriteStreamOrder();
        WriteGroupOrder();
    }
    ClearWithoutDB();
}

void CGroupMgr::ClearWithoutDB()
{
    std::vector<GroupHandle> groups;
    {
        std::unique_lock<std::shared_mutex> lock(m_lock);
        groups.swap(m_groups);
    }
    for (auto& handle : groups)
        Destroy(handle);
}

CHandle<CGroup> CGroupMgr::FindFirstByName(const std::string& name) const
{
    const std::string wanted = name.substr(0, 64);
    for (const auto& group : m_groups)
    {
        if (group->GetName() == wanted)
            return group;
    }
    return CHandle<CGroup>();
}

CHandle<CGroup> CGroupMgr::CreateGroup(const std::string& name)
{
    if (name.empty())
        return CHandle<CGroup>();
    std::unique_lock<std::shared_mutex> lock(m_lock);
    if (!FindFirstByName(name).Empty())
        return CHandle<CGroup>();
    tagGroupData record;
    SetText(record.Name, name);
    if (!CGroupDataProcess::InsertInto(record))
        return CHandle<CGroup>();
    std::unique_ptr<CGroup> group(new CGroup(record));
    m_groups.emplace_back(group.release(), true);
    return m_groups.back();
}

std::size_t CGroupMgr::FindPosition(const CHandle<CGroup>& group) const
{
    std::size_t i = 0;
    while (i < m_groups.size() && m_groups[i] != group)
        ++i;
    return i;
}

bool CGroupMgr::ChangeOrder(const CHandle<CGroup>& group, unsigned long position)
{
    {
        std::unique_lock<std::shared_mutex> lock(m_lock);
        const std::size_t current = FindPosition(group);
        if (current == m_groups.size())
            return false;
        if (current == position)
            return true;
        const GroupHandle moved = m_groups[current];
        m_groups.erase(m_groups.begin() + static_cast<std::ptrdiff_t>(current));
        if (position < m_groups.size())
            m_groups.insert(m_groups.begin() + static_cast<std::ptrdiff_t>(position), moved);
        else
            m_groups.push_back(moved);
    }
    NotifyObservers(GroupsReordered);
    return true;
}

void CGroupMgr::Delete(unsigned long position)
{
    CHandle<CGroup> group = GetGroup(position);
    if (!group.Empty())
        Delete(group);
}

void CGroupMgr::Delete(const CHandle<CGroup>& group)
{
    GroupHandle removed;
    {
        std::unique_lock<std::shared_mutex> lock(m_lock);
        const std::size_t position = FindPosition(group);
        if (position == m_groups.size())
            return;
        removed = m_groups[position];
        CGroupDataProcess::DeleteByLSH(removed->GetLSH());
        m_groups.erase(m_groups.begin() + static_cast<std::ptrdiff_t>(position));
    }
    Destroy(removed);
}

void CGroupMgr::DeleteAll()
{
    ClearWithoutDB();
    CGroupDataProcess::DeleteAll();
}

CHandle<CGroup> CGroupMgr::GetGroup(unsigned long position) const
{
    std::shared_lock<std::shared_mutex> lock(m_lock);
    return position < m_groups.size() ? CHandle<CGroup>(m_groups[position]) : CHandle<CGroup>();
}

void CGroupMgr::GetAllGroups(std::vector<CHandle<CGroup>>& groups) const
{
    std::shared_lock<std::shared_mutex> lock(m_lock);
    groups.assign(m_groups.begin(), m_groups.end());
}

int CGroupMgr::FindGroupIndex(const CHandle<CGroup>& group) const
{
    std::shared_lock<std::shared_mutex> lock(m_lock);
    const std::size_t position = FindPosition(group);
    return position == m_groups.size() ? -1 : static_cast<int>(position);
}

CHandle<CGroup> CGroupMgr::FindGroup(const std::string& name) const
{
    std::shared_lock<std::shared_mutex> lock(m_lock);
    return FindFirstByName(name);
}

CHandle<CGroup> CGroupMgr::FindGroup(uint32_t groupLSH) const
{
    std::shared_lock<std::shared_mutex> lock(m_lock);
    for (const auto& group : m_groups)
    {
        if (group->GetLSH() == groupLSH)
            return group;
    }
    return CHandle<CGroup>();
}

CHandle<CGroup> CGroupMgr::FindGroup(const CHandle<CStream>& stream) const
{
    CHandle<CGroup> group;
    CHandle<CStream> found;
    try
    {
        if (!stream.Empty())
            FindGroupAndStream(group, found, stream->GetLSH());
    }
    catch (const CHandleException&)
    {
    }
    return group;
}

bool CGroupMgr::FindGroupAndStream(CHandle<CGroup>& group, CHandle<CStream>& stream, uint32_t streamLSH) const
{
    return FindFirstStream(group, stream,
                           [streamLSH](const CGroup& candidate) { return candidate.FindStream(streamLSH); });
}

bool CGroupMgr::FindGroupAndStreamByChannelLSH(CHandle<CGroup>& group, CHandle<CStream>& stream,
                                               uint32_t channelLSH) const
{
    return FindFirstStream(group, stream,
                           [channelLSH](const CGroup& candidate)
                           { return candidate.FindStreamByChannelLSH(channelLSH); });
}

bool CGroupMgr::FindFirstStream(CHandle<CGroup>& group, CHandle<CStream>& stream,
                                const std::function<CHandle<CStream>(const CGroup&)>& find) const
{
    std::shared_lock<std::shared_mutex> lock(m_lock);
    for (const auto& candidate : m_groups)
    {
        CHandle<CStream> found = find(*candidate.CurrentLink());
        if (!found.Empty())
        {
            group = candidate;
            stream = found;
            return true;
        }
    }
    group = CHandle<CGroup>();
    stream = CHandle<CStream>();
    return false;
}

std::vector<uint32_t> CGroupMgr::FindGroupsByDeviceLSH(uint32_t deviceLSH) const
{
    std::vector<uint32_t> groups;
    std::shared_lock<std::shared_mutex> lock(m_lock);
    for (const auto& group : m_groups)
    {
        if (group->IsDeviceIn(deviceLSH))
            groups.push_back(group->GetLSH());
    }
    return groups;
}

bool CGroupMgr::IsChannelShown(uint32_t channelLSH) const
{
    CHandle<CGroup> group;
    CHandle<CStream> stream;
    return FindGroupAndStreamByChannelLSH(group, stream, channelLSH);
}

void CGroupMgr::FindStreamsByChannelLSH(uint32_t channelLSH, std::vector<CHandle<CStream>>& streams) const
{
    streams.clear();
    std::shared_lock<std::shared_mutex> lock(m_lock);
    for (const auto& group : m_groups)
    {
        CHandle<CStream> found = group->FindStreamByChannelLSH(channelLSH);
        if (!found.Empty())
            streams.push_back(found);
    }
}

std::vector<uint32_t> CGroupMgr::GetAllStreamLSHs() const
{
    std::vector<uint32_t> keys;
    std::shared_lock<std::shared_mutex> lock(m_lock);
    for (const auto& group : m_groups)
    {
        const std::vector<uint32_t> ofGroup = group->GetAllStreamLSHs();
        keys.insert(keys.end(), ofGroup.begin(), ofGroup.end());
    }
    return keys;
}

// The groups are called with the list released: their notifications reach observers that may
// read the manager.
void CGroupMgr::DelDevice(const CHandle<CDevice>& device)
{
    std::vector<CHandle<CGroup>> groups;
    GetAllGroups(groups);
    for (const auto& group : groups)
    {
        try
        {
            group->DeleteDevice(device);
        }
        catch (const CHandleException&)
        {
        }
    }
}

void CGroupMgr::WriteGroupOrder() const
{
    std::vector<uint32_t> lshs;
    for (const auto& group : m_groups)
        lshs.push_back(group->GetLSH());
    if (!lshs.empty())
        CGroupDataProcess::UpdateSequences(lshs);
}

void CGroupMgr::WriteStreamOrder() const
{
    for (const auto& group : m_groups)
        group->OrderIntoDB();
}

void CGroupMgr::GroupOrderIntoDB() const
{
    std::shared_lock<std::shared_mutex> lock(m_lock);
    WriteGroupOrder();
}

void CGroupMgr::StreamOrderIntoDB() const
{
    std::shared_lock<std::shared_mutex> lock(m_lock);
    WriteStreamOrder();
}

bool CGroupMgr::GetAlarmSearchScope(uint32_t groupLSH, uint32_t streamLSH, std::vector<uint32_t>& devices,
                                    std::vector<uint32_t>& channels) const
{
    devices.clear();
    channels.clear();
    if (groupLSH == INVALID_LSH)
    {
        std::vector<CHandle<CGroup>> groups;
        GetAllGroups(groups);
        for (const auto& group : groups)
            GatherScope(group, devices, channels);
    }
    else
    {
        const CHandle<CGroup> group = FindGroup(groupLSH);
        if (group.Empty())
            return false;
        if (streamLSH == INVALID_LSH)
        {
            GatherScope(group, devices, channels);
        }
        else
        {
            const CHandle<CStream> stream = group->FindStream(streamLSH);
            if (stream.Empty())
                return false;
            devices.push_back(stream->GetChannel()->GetHostDeviceData().LSH);
            channels.push_back(stream->GetChannelLSH());
        }
    }
    SortUnique(devices);
    SortUnique(channels);
    return true;
}

} // namespace Dizid

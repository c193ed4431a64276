#include "module/InfoMgr/EmapMgr/Emap/EmapMgr.h"

#include "module/InfoMgr/GroupMgr/Group/GroupMgr.h"
#include "module/Log/logmodule/LogModule.h"
#include "module/Public/HandleException.h"
#include "module/Public/Singleton.h"

#include <memory>

namespace Dizid
{

CEmapMgr::~CEmapMgr()
{
    UnregisterWithAll();
    ClearWithoutDB();
}

void CEmapMgr::Destroy(EmapHandle& handle)
{
    CEmap* emap = handle.CurrentLink();
    handle.Unlink();
    delete emap;
}

std::size_t CEmapMgr::FindByGroup(const CHandle<CGroup>& group) const
{
    std::size_t i = 0;
    while (i < m_emaps.size() && m_emaps[i]->GetGroup() != group)
        ++i;
    return i;
}

// Maps whose group is gone, and second maps of one group, are skipped: rows a database left
// behind must never stop a start.
void CEmapMgr::InitEmapMgr()
{
    std::vector<tagEmapData> rows;
    CEmapDataProcess::SelectAll(rows);
    const CGroupMgr* groups = CSingleton<CGroupMgr>::Instance();
    for (const tagEmapData& row : rows)
    {
        const CHandle<CGroup> group = groups->FindGroup(row.GroupLSH);
        if (group.Empty() || !FindEmap(group).Empty())
        {
            DIZID_LOG_ERR(
                "[qa][CEmapMgr::InitEmapMgr]Map LSH %u belongs to group LSH %u, which does not exist "
                "or has a map already; skipped",
                row.LSH, row.GroupLSH);
            continue;
        }
        std::unique_ptr<CEmap> emap(new CEmap(row, group));
        RegisterWith(group.GetLink());
        std::unique_lock<std::shared_mutex> lock(m_lock);
        m_emaps.emplace_back(emap.release(), true);
    }
}

void CEmapMgr::UninitEmapMgr()
{
    ClearWithoutDB();
}

void CEmapMgr::ClearWithoutDB()
{
    std::vector<EmapHandle> emaps;
    {
        std::unique_lock<std::shared_mutex> lock(m_lock);
        emaps.swap(m_emaps);
    }
    for (auto& handle : emaps)
    {
        UnregisterWith(handle->GetGroup().GetLink());
        Destroy(handle);
    }
}

CHandle<CEmap> CEmapMgr::CreateEmap(const CHandle<CGroup>& group, const std::string& mapFilePath)
{
    if (group.Empty())
        return CHandle<CEmap>();
    {
        std::shared_lock<std::shared_mutex> lock(m_lock);
        const std::size_t position = FindByGroup(group);
        if (position < m_emaps.size())
            return m_emaps[position];
    }
    // Registered before the map is listed, so that the group's deletion cannot be missed.
    RegisterWith(group.GetLink());
    try
    {
        std::unique_lock<std::shared_mutex> lock(m_lock);
        const std::size_t position = FindByGroup(group);
        if (position < m_emaps.size())
        {
            CHandle<CEmap> existing = m_emaps[position];
            lock.unlock();
            UnregisterWith(group.GetLink());
            return existing;
        }
        tagEmapData record;
        SetText(record.Name, group->GetName());
        record.GroupLSH = group->GetLSH();
        SetText(record.MapFilePath, mapFilePath);
        if (CEmapDataProcess::InsertInto(record))
        {
            m_emaps.emplace_back(new CEmap(record, group), true);
            return m_emaps.back();
        }
    }
    catch (const CHandleException&)
    {
        // The group was deleted meanwhile.
    }
    UnregisterWith(group.GetLink());
    return CHandle<CEmap>();
}

CHandle<CEmap> CEmapMgr::FindEmap(const CHandle<CGroup>& group) const
{
    std::shared_lock<std::shared_mutex> lock(m_lock);
    const std::size_t position = FindByGroup(group);
    return position < m_emaps.size() ? CHandle<CEmap>(m_emaps[position]) : CHandle<CEmap>();
}

CHandle<CEmap> CEmapMgr::FindEmap(unsigned int emapLSH) const
{
    std::shared_lock<std::shared_mutex> lock(m_lock);
    for (const auto& emap : m_emaps)
    {
        if (emap->GetLSH() == emapLSH)
            return emap;
    }
    return CHandle<CEmap>();
}

void CEmapMgr::GetAllEmaps(std::vector<CHandle<CEmap>>& emaps) const
{
    std::shared_lock<std::shared_mutex> lock(m_lock);
    emaps.assign(m_emaps.begin(), m_emaps.end());
}

void CEmapMgr::Delete(const CHandle<CEmap>& emap)
{
    EmapHandle removed;
    {
        std::unique_lock<std::shared_mutex> lock(m_lock);
        std::size_t i = 0;
        while (i < m_emaps.size() && m_emaps[i] != emap)
            ++i;
        if (i == m_emaps.size())
            return;
        removed = m_emaps[i];
        CEmapDataProcess::Delete(removed->GetLSH());
        m_emaps.erase(m_emaps.begin() + static_cast<std::ptrdiff_t>(i));
    }
    UnregisterWith(removed->GetGroup().GetLink());
    Destroy(removed);
}

void CEmapMgr::DeleteAll()
{
    ClearWithoutDB();
    CEmapDataProcess::DeleteAll();
}

// The registration with a deleted group's link ends with the link (it is notifying now and cannot
// be left).
void CEmapMgr::Update()
{
    std::vector<EmapHandle> gone;
    {
        std::unique_lock<std::shared_mutex> lock(m_lock);
        for (auto it = m_emaps.begin(); it != m_emaps.end();)
        {
            if ((*it)->GetGroup().Empty())
            {
                gone.push_back(*it);
                it = m_emaps.erase(it);
            }
            else
            {
                ++it;
            }
        }
    }
    for (auto& handle : gone)
        Destroy(handle);
}

} // namespace Dizid

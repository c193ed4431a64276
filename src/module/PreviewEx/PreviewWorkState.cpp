#include "module/PreviewEx/PreviewWorkState.h"

#include "module/InfoMgr/DataProcess/BaseProcess.h"
#include "module/Log/logmodule/LogModule.h"
#include "module/PreviewEx/Private/PrevWorkStateProcess.h"
#include "module/PreviewEx/WorkStateLinks.h"
#include "module/Public/Error.h"

#include <algorithm>
#include <mutex>

namespace Dizid
{
namespace
{
template <typename Record>
bool RemoveFirst(std::list<Record>& records, unsigned int lsh, unsigned int Record::*key)
{
    const auto found = std::find_if(records.begin(), records.end(),
                                    [&](const Record& record) { return record.*key == lsh; });
    if (found == records.end())
        return false;
    records.erase(found);
    return true;
}
} // namespace

CPreviewWorkState::CPreviewWorkState(CWorkState& registry) : m_registry(registry) {}

bool CPreviewWorkState::AddStreamPreview(const tagWorkCamera& camera, int position)
{
    if (!m_registry.AddStreamWorkState(camera, CWorkState::Preview))
        return false;
    std::lock_guard<DOD_Mutex> lock(m_mutex);
    m_lstStreamPreview.push_back(StreamWorkState{camera.StreamLSH, position});
    return true;
}

void CPreviewWorkState::DelStreamPreview(unsigned int streamLSH)
{
    bool removed = false;
    {
        std::lock_guard<DOD_Mutex> lock(m_mutex);
        removed = RemoveFirst(m_lstStreamPreview, streamLSH, &StreamWorkState::StreamLSH);
    }
    if (removed)
        m_registry.DelStreamWorkState(streamLSH, CWorkState::Preview);
}

void CPreviewWorkState::AddGroupCycling(unsigned int groupLSH, const std::vector<int>& windows)
{
    if (windows.empty())
        return;
    std::lock_guard<DOD_Mutex> lock(m_mutex);
    m_lstGroupCycling.push_back(GroupWorkState{groupLSH, windows});
}

void CPreviewWorkState::DelGroupCycling(unsigned int groupLSH)
{
    std::lock_guard<DOD_Mutex> lock(m_mutex);
    RemoveFirst(m_lstGroupCycling, groupLSH, &GroupWorkState::GroupLSH);
}

bool CPreviewWorkState::IsGroupCycling(unsigned int groupLSH) const
{
    std::lock_guard<DOD_Mutex> lock(m_mutex);
    return std::any_of(m_lstGroupCycling.begin(), m_lstGroupCycling.end(),
                       [&](const GroupWorkState& record) { return record.GroupLSH == groupLSH; });
}

bool CPreviewWorkState::IsDeviceWorkingWithGroup(unsigned int deviceLSH) const
{
    if (!m_pLinks)
        return false;
    const std::vector<unsigned int> groups = m_pLinks->FindGroupsByDeviceLSH(deviceLSH);
    std::lock_guard<DOD_Mutex> lock(m_mutex);
    return std::any_of(m_lstGroupCycling.begin(), m_lstGroupCycling.end(),
                       [&](const GroupWorkState& record)
                       { return std::find(groups.begin(), groups.end(), record.GroupLSH) != groups.end(); });
}

void CPreviewWorkState::SetParam(const std::string& param)
{
    if (m_strParam != param)
        m_strParam = param;
}

void CPreviewWorkState::DelPreviewWorkState()
{
    std::list<StreamWorkState> shown;
    {
        std::lock_guard<DOD_Mutex> lock(m_mutex);
        shown.swap(m_lstStreamPreview);
        m_lstGroupCycling.clear();
        CPrevWorkStateProcess::DeleteStreamState();
        CPrevWorkStateProcess::DeleteGroupState();
    }
    for (const StreamWorkState& record : shown)
        m_registry.DelStreamWorkState(record.StreamLSH, CWorkState::Preview);
}

void CPreviewWorkState::ClearStreamsByGroup(unsigned int groupLSH)
{
    {
        std::lock_guard<DOD_Mutex> lock(m_mutex);
        if (!RemoveFirst(m_lstGroupCycling, groupLSH, &GroupWorkState::GroupLSH))
            return;
    }
    std::vector<unsigned int> cameras;
    if (!m_pLinks || !m_pLinks->GetGroupStreams(groupLSH, cameras))
        return;
    for (unsigned int camera : cameras)
    {
        std::lock_guard<DOD_Mutex> lock(m_mutex);
        RemoveFirst(m_lstStreamPreview, camera, &StreamWorkState::StreamLSH);
    }
}

bool CPreviewWorkState::WriteTables()
{
    std::vector<unsigned int> streamLSHs;
    std::vector<int> positions;
    std::vector<unsigned int> groupLSHs;
    std::vector<std::vector<int>> groupParams;
    {
        std::lock_guard<DOD_Mutex> lock(m_mutex);
        for (const StreamWorkState& record : m_lstStreamPreview)
        {
            streamLSHs.push_back(record.StreamLSH);
            positions.push_back(record.Position);
        }
        for (const GroupWorkState& record : m_lstGroupCycling)
        {
            groupLSHs.push_back(record.GroupLSH);
            groupParams.push_back(record.Params);
        }
    }
    CDbTransaction transaction;
    return transaction.Begin() && CPrevWorkStateProcess::DeleteStreamState() &&
           CPrevWorkStateProcess::DeleteGroupState() && CPrevWorkStateProcess::UpdatePrevState(m_strParam) &&
           CPrevWorkStateProcess::InsertStreamState(streamLSHs, positions) &&
           CPrevWorkStateProcess::InsertGroupState(groupLSHs, groupParams) && transaction.Commit();
}

bool CPreviewWorkState::Save()
{
    try
    {
        if (WriteTables())
            return true;
        DIZID_LOG_ERR("[qa][CPreviewWorkState::Save]restore tables not written, kept as they were");
    }
    catch (const CError& error)
    {
        DIZID_LOG_ERR("[qa][CPreviewWorkState::Save]restore tables not written, kept as they were: %s",
                      error.GetErrorMsg().c_str());
    }
    catch (const std::exception& error)
    {
        DIZID_LOG_ERR("[qa][CPreviewWorkState::Save]restore tables not written: %s", error.what());
    }
    return false;
}

void CPreviewWorkState::LoadFromDB()
{
    if (!CPrevWorkStateProcess::SelectPrevState(m_strParam))
        CPrevWorkStateProcess::InsertPrevState(std::string());

    std::vector<unsigned int> lshs;
    std::vector<int> positions;
    CPrevWorkStateProcess::SelectStreamState(lshs, positions);
    std::vector<unsigned int> groupLSHs;
    std::vector<std::vector<int>> groupParams;
    CPrevWorkStateProcess::SelectGroupState(groupLSHs, groupParams);

    std::lock_guard<DOD_Mutex> lock(m_mutex);
    for (std::size_t i = 0; i < lshs.size(); ++i)
        m_lstStreamPreview.push_back(StreamWorkState{lshs[i], positions[i]});
    for (std::size_t i = 0; i < groupLSHs.size(); ++i)
        m_lstGroupCycling.push_back(GroupWorkState{groupLSHs[i], groupParams[i]});
}

} // namespace Dizid

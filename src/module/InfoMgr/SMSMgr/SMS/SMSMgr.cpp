#include "module/InfoMgr/SMSMgr/SMS/SMSMgr.h"

#include "module/Public/ErrorMgr.h"
#include "module/Public/HandleList.h"

#include <cstring>

namespace Dizid
{

namespace
{

std::string First64(const std::string& text)
{
    return text.substr(0, 64);
}

} // namespace

CSMSMgr::~CSMSMgr()
{
    ClearWithoutDB();
}

void CSMSMgr::InitSMSMgr()
{
    std::vector<tagSMSData> rows;
    CSMSDataProcess::SelectAll(rows);
    std::unique_lock<std::shared_mutex> lock(m_mutex);
    m_servers.reserve(m_servers.size() + rows.size());
    for (const tagSMSData& row : rows)
        m_servers.emplace_back(new CSMS(row), true);
}

void CSMSMgr::UninitSMSMgr()
{
    ClearWithoutDB();
}

void CSMSMgr::Destroy(CRelinkableHandle<CSMS>& handle)
{
    CSMS* server = handle.CurrentLink();
    handle.Unlink();
    delete server;
}

void CSMSMgr::ClearWithoutDB()
{
    std::vector<CRelinkableHandle<CSMS>> servers;
    {
        std::unique_lock<std::shared_mutex> lock(m_mutex);
        servers.swap(m_servers);
    }
    for (auto& handle : servers)
        Destroy(handle);
}

CSMSMgr::Condition CSMSMgr::SameName(const std::string& name)
{
    const std::string wanted = First64(name);
    return [wanted](const tagSMSData& data) { return GetText(data.Name) == wanted; };
}

CSMSMgr::Condition CSMSMgr::SamePlace(const std::string& address, uint16_t port)
{
    const std::string wanted = First64(address);
    return [wanted, port](const tagSMSData& data)
    { return GetText(data.Address) == wanted && data.Port == port; };
}

CSMSMgr::Condition CSMSMgr::SameNameOrPlace(const std::string& name, const std::string& address,
                                            uint16_t port)
{
    const Condition sameName = SameName(name);
    const Condition samePlace = SamePlace(address, port);
    return [sameName, samePlace](const tagSMSData& data) { return sameName(data) || samePlace(data); };
}

CHandle<CSMS> CSMSMgr::CreateSMS(const std::string& name, const std::string& address, uint16_t port)
{
    if (name.empty() || address.empty())
        return CHandle<CSMS>();
    std::unique_lock<std::shared_mutex> lock(m_mutex);
    const Condition taken = SameNameOrPlace(name, address, port);
    for (const auto& handle : m_servers)
    {
        if (taken(handle->GetData()))
            return CHandle<CSMS>();
    }
    tagSMSData data;
    std::memset(static_cast<void*>(&data), 0, sizeof data);
    data.LSH = INVALID_LSH;
    SetText(data.Name, name);
    SetText(data.Address, address);
    data.Port = port;
    data.Protocol = tagSMSData::ProtocolType(0);
    if (!CSMSDataProcess::InsertInto(data))
        return CHandle<CSMS>();
    m_servers.emplace_back(new CSMS(data), true);
    return m_servers.back();
}

bool CSMSMgr::IsCondition(const Condition& condition, uint32_t skipLSH) const
{
    std::shared_lock<std::shared_mutex> lock(m_mutex);
    for (const auto& handle : m_servers)
    {
        const tagSMSData data = handle->GetData();
        if (data.LSH != skipLSH && condition(data))
            return true;
    }
    return false;
}

// The row goes and the server leaves the list under the exclusive hold; it is unlinked and
// destroyed after the hold ends, so the cameras that hear the unlink may use the list.  A row the
// database kept keeps its server, which would otherwise come back at the next start.
bool CSMSMgr::TakeOut(std::size_t index, CRelinkableHandle<CSMS>& removed)
{
    if (!CSMSDataProcess::Delete(m_servers[index]->GetLSH()))
    {
        SetLastErrorCode(
            CErrorMgr::CreateErrorCode(CErrorMgr::MainInfoModel, CErrorMgr::SubOwn, ErrNotStored));
        return false;
    }
    removed = m_servers[index];
    m_servers.erase(m_servers.begin() + static_cast<std::ptrdiff_t>(index));
    return true;
}

bool CSMSMgr::Delete(unsigned int index)
{
    CRelinkableHandle<CSMS> removed;
    {
        std::unique_lock<std::shared_mutex> lock(m_mutex);
        if (index >= m_servers.size())
            return false;
        if (!TakeOut(index, removed))
            return false;
    }
    Destroy(removed);
    return true;
}

bool CSMSMgr::Delete(const CHandle<CSMS>& server)
{
    CRelinkableHandle<CSMS> removed;
    {
        std::unique_lock<std::shared_mutex> lock(m_mutex);
        std::size_t i = 0;
        while (i < m_servers.size() && m_servers[i] != server)
            ++i;
        if (i == m_servers.size())
            return false;
        if (!TakeOut(i, removed))
            return false;
    }
    Destroy(removed);
    return true;
}

void CSMSMgr::DeleteAll()
{
    ClearWithoutDB();
    CSMSDataProcess::DeleteAll();
}

int CSMSMgr::FindSMSIndex(const CHandle<CSMS>& server) const
{
    std::shared_lock<std::shared_mutex> lock(m_mutex);
    return IndexOf(m_servers, server);
}

void CSMSMgr::GetAllSMSs(std::vector<CHandle<CSMS>>& servers) const
{
    std::shared_lock<std::shared_mutex> lock(m_mutex);
    servers.assign(m_servers.begin(), m_servers.end());
}

CHandle<CSMS> CSMSMgr::FindFirst(const Condition& condition) const
{
    std::shared_lock<std::shared_mutex> lock(m_mutex);
    return FirstWhere(m_servers, condition);
}

CHandle<CSMS> CSMSMgr::FindSMS(uint32_t lsh) const
{
    return FindFirst([lsh](const tagSMSData& data) { return data.LSH == lsh; });
}

CHandle<CSMS> CSMSMgr::FindSMSByName(const std::string& name) const
{
    return FindFirst([&name](const tagSMSData& data) { return GetText(data.Name) == name; });
}

CHandle<CSMS> CSMSMgr::FindSMSByIp(const std::string& address) const
{
    return FindFirst([&address](const tagSMSData& data) { return GetText(data.Address) == address; });
}

} // namespace Dizid

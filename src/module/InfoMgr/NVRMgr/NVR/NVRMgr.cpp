#include "module/InfoMgr/NVRMgr/NVR/NVRMgr.h"

#include "module/Public/HandleList.h"

#include <cstring>

namespace Dizid
{

namespace
{

tagNVRData BlankRecord(const std::string& name, const std::string& userName, const std::string& password,
                       uint16_t port)
{
    tagNVRData data;
    std::memset(static_cast<void*>(&data), 0, sizeof data);
    data.LSH = INVALID_LSH;
    SetText(data.Name, name);
    SetText(data.UserName, userName);
    SetText(data.UserPwd, password);
    data.Port = port;
    return data;
}

} // namespace

CNVRMgr::~CNVRMgr()
{
    ClearWithoutDB();
}

void CNVRMgr::InitNVRMgr()
{
    std::vector<tagNVRData> rows;
    CNVRDataProcess::SelectAll(rows);
    std::unique_lock<std::shared_mutex> lock(m_mutex);
    m_nvrs.reserve(m_nvrs.size() + rows.size());
    for (const tagNVRData& row : rows)
        m_nvrs.emplace_back(new CNVR(row), true);
}

void CNVRMgr::UninitNVRMgr()
{
    ClearWithoutDB();
}

void CNVRMgr::Destroy(CRelinkableHandle<CNVR>& handle)
{
    CNVR* nvr = handle.CurrentLink();
    handle.Unlink();
    delete nvr;
}

void CNVRMgr::ClearWithoutDB()
{
    std::vector<CRelinkableHandle<CNVR>> nvrs;
    {
        std::unique_lock<std::shared_mutex> lock(m_mutex);
        nvrs.swap(m_nvrs);
    }
    for (auto& handle : nvrs)
        Destroy(handle);
}

bool CNVRMgr::IsTaken(const std::string& name, const std::string& address, uint16_t port, bool nameOnly) const
{
    const std::string wantedName = name.substr(0, 64);
    const std::string wantedAddress = address.substr(0, 64);
    for (const auto& handle : m_nvrs)
    {
        const tagNVRData data = handle->GetData();
        if (GetText(data.Name) == wantedName)
            return true;
        if (!nameOnly && GetText(data.Address) == wantedAddress && data.Port == port)
            return true;
    }
    return false;
}

CHandle<CNVR> CNVRMgr::CreateNVRByIP(const std::string& name, const std::string& address, uint16_t port,
                                     const std::string& userName, const std::string& password)
{
    return CreateNVRByIPOrDomain(name, address, port, userName, password, true);
}

CHandle<CNVR> CNVRMgr::CreateNVRByCommonDomain(const std::string& name, const std::string& address,
                                               uint16_t port, const std::string& userName,
                                               const std::string& password)
{
    return CreateNVRByIPOrDomain(name, address, port, userName, password, false);
}

CHandle<CNVR> CNVRMgr::CreateNVRByIPOrDomain(const std::string& name, const std::string& address,
                                             uint16_t port, const std::string& userName,
                                             const std::string& password, bool byIP)
{
    std::unique_lock<std::shared_mutex> lock(m_mutex);
    if (name.empty() || address.empty() || userName.empty() || IsTaken(name, address, port, false))
        return CHandle<CNVR>();
    tagNVRData data = BlankRecord(name, userName, password, port);
    SetText(data.Address, address);
    data.LoginType = LoginType::Type(byIP ? 0 : 1);
    return AppendNVR(data);
}

CHandle<CNVR> CNVRMgr::CreateNVRByPrivateDomain(const std::string& name, uint16_t port,
                                                const std::string& userName, const std::string& password,
                                                const std::string& ipServerAddr, const std::string& deviceID)
{
    std::unique_lock<std::shared_mutex> lock(m_mutex);
    if (name.empty() || ipServerAddr.empty() || userName.empty() || deviceID.empty() ||
        IsTaken(name, std::string(), 0, true))
        return CHandle<CNVR>();
    tagNVRData data = BlankRecord(name, userName, password, port);
    SetText(data.IPServerAddr, ipServerAddr);
    data.LoginType = LoginType::Type(2);
    SetText(data.IDForLoginIPServer, deviceID);
    return AppendNVR(data);
}

CHandle<CNVR> CNVRMgr::CreateNVR(tagNVRData& data)
{
    std::unique_lock<std::shared_mutex> lock(m_mutex);
    return AppendNVR(data);
}

CHandle<CNVR> CNVRMgr::AppendNVR(tagNVRData& data)
{
    if (!CNVRDataProcess::InsertInto(data))
        return CHandle<CNVR>();
    m_nvrs.emplace_back(new CNVR(data), true);
    return m_nvrs.back();
}

// The row goes and the NVR leaves the list under the exclusive hold; it is destroyed after the
// hold ends, when no list operation can reach it any more.
CRelinkableHandle<CNVR> CNVRMgr::TakeOut(std::size_t index)
{
    CRelinkableHandle<CNVR> handle = m_nvrs[index];
    CNVRDataProcess::Delete(handle->GetData().LSH);
    m_nvrs.erase(m_nvrs.begin() + static_cast<std::ptrdiff_t>(index));
    return handle;
}

void CNVRMgr::Delete(unsigned int index)
{
    CRelinkableHandle<CNVR> removed;
    {
        std::unique_lock<std::shared_mutex> lock(m_mutex);
        if (index >= m_nvrs.size())
            return;
        removed = TakeOut(index);
    }
    Destroy(removed);
}

void CNVRMgr::Delete(const CHandle<CNVR>& nvr)
{
    CRelinkableHandle<CNVR> removed;
    {
        std::unique_lock<std::shared_mutex> lock(m_mutex);
        std::size_t i = 0;
        while (i < m_nvrs.size() && m_nvrs[i] != nvr)
            ++i;
        if (i == m_nvrs.size())
            return;
        removed = TakeOut(i);
    }
    Destroy(removed);
}

void CNVRMgr::DeleteAll()
{
    ClearWithoutDB();
    CNVRDataProcess::DeleteAll();
}

CHandle<CNVR> CNVRMgr::GetNVR(unsigned int index) const
{
    std::shared_lock<std::shared_mutex> lock(m_mutex);
    return index < m_nvrs.size() ? CHandle<CNVR>(m_nvrs[index]) : CHandle<CNVR>();
}

void CNVRMgr::GetAllNVRs(std::vector<CHandle<CNVR>>& nvrs) const
{
    std::shared_lock<std::shared_mutex> lock(m_mutex);
    nvrs.assign(m_nvrs.begin(), m_nvrs.end());
}

int CNVRMgr::FindNVRIndex(const CHandle<CNVR>& nvr) const
{
    std::shared_lock<std::shared_mutex> lock(m_mutex);
    return IndexOf(m_nvrs, nvr);
}

CHandle<CNVR> CNVRMgr::FindFirst(const Condition& condition) const
{
    std::shared_lock<std::shared_mutex> lock(m_mutex);
    return FirstWhere(m_nvrs, condition);
}

CHandle<CNVR> CNVRMgr::FindNVR(uint32_t lsh) const
{
    return FindFirst([lsh](const tagNVRData& data) { return data.LSH == lsh; });
}

CHandle<CNVR> CNVRMgr::FindNVR(const std::string& name) const
{
    return FindFirst([&name](const tagNVRData& data) { return GetText(data.Name) == name; });
}

CHandle<CNVR> CNVRMgr::FindNVR(const std::string& address, uint16_t port) const
{
    if (address.empty())
        return CHandle<CNVR>();
    const std::string wanted = address.substr(0, 64);
    return FindFirst([&](const tagNVRData& data)
                     { return GetText(data.Address) == wanted && data.Port == port; });
}

CHandle<CNVR> CNVRMgr::FindNVRBySN(const std::string& serial) const
{
    const std::string wanted = serial.substr(0, 256);
    return FindFirst([&](const tagNVRData& data) { return GetText(data.Identifier) == wanted; });
}

CHandle<CNVR> CNVRMgr::FindNVRByUserID(int userID) const
{
    // The id is read without the NVR's own lock, so the exception thread never waits for a
    // log-in in progress.
    std::shared_lock<std::shared_mutex> lock(m_mutex);
    for (const auto& handle : m_nvrs)
    {
        if (handle->GetUserID() == userID)
            return handle;
    }
    return CHandle<CNVR>();
}

bool CNVRMgr::IsCondition(const Condition& condition, uint32_t skipLSH) const
{
    std::shared_lock<std::shared_mutex> lock(m_mutex);
    for (const auto& handle : m_nvrs)
    {
        const tagNVRData data = handle->GetData();
        if (data.LSH != skipLSH && condition(data))
            return true;
    }
    return false;
}

bool CNVRMgr::ReadByUserID(int userID, const std::function<void(CNVR&)>& reader) const
{
    std::shared_lock<std::shared_mutex> lock(m_mutex);
    for (const auto& handle : m_nvrs)
    {
        if (handle->GetUserID() != userID)
            continue;
        reader(*handle.operator->());
        return true;
    }
    return false;
}

bool CNVRMgr::LogoutByUserID(int userID, std::string* name)
{
    std::shared_lock<std::shared_mutex> lock(m_mutex);
    for (const auto& handle : m_nvrs)
    {
        if (handle->GetUserID() != userID)
            continue;
        handle->Logout();
        if (name != nullptr)
            *name = handle->GetName();
        return true;
    }
    return false;
}

bool CNVRMgr::LoginAll()
{
    std::shared_lock<std::shared_mutex> lock(m_mutex);
    bool all = true;
    for (const auto& handle : m_nvrs)
        all = handle->Login() && all;
    return all;
}

void CNVRMgr::LogoutAll()
{
    std::shared_lock<std::shared_mutex> lock(m_mutex);
    for (const auto& handle : m_nvrs)
        handle->Logout();
}

bool CNVRMgr::CheckTimeAll() const
{
    std::shared_lock<std::shared_mutex> lock(m_mutex);
    bool all = true;
    for (const auto& handle : m_nvrs)
        all = handle->CheckTime() && all;
    return all;
}

} // namespace Dizid

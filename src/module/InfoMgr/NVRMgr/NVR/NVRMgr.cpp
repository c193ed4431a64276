#include "module/InfoMgr/NVRMgr/NVR/NVRMgr.h"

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

void DeleteRow(CNVR& nvr)
{
    CNVRDataProcess::Delete(nvr.GetData().LSH);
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
    m_nvrs.Load(rows);
}

void CNVRMgr::UninitNVRMgr()
{
    ClearWithoutDB();
}

void CNVRMgr::ClearWithoutDB()
{
    m_nvrs.DestroyAll();
}

bool CNVRMgr::IsTaken(const std::string& name, const std::string& address, uint16_t port, bool nameOnly) const
{
    const std::string wantedName = name.substr(0, 64);
    const std::string wantedAddress = address.substr(0, 64);
    for (const auto& handle : m_nvrs.Held())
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
    const auto lock = m_nvrs.HoldExclusive();
    if (name.empty() || address.empty() || userName.empty() || IsTaken(name, address, port, false))
        return CHandle<CNVR>();
    tagNVRData data = BlankRecord(name, userName, password, port);
    SetText(data.Address, address);
    data.LoginType = LoginType::Type(byIP ? 0 : 1);
    return m_nvrs.AppendHeld(data, CNVRDataProcess::InsertInto);
}

CHandle<CNVR> CNVRMgr::CreateNVRByPrivateDomain(const std::string& name, uint16_t port,
                                                const std::string& userName, const std::string& password,
                                                const std::string& ipServerAddr, const std::string& deviceID)
{
    const auto lock = m_nvrs.HoldExclusive();
    if (name.empty() || ipServerAddr.empty() || userName.empty() || deviceID.empty() ||
        IsTaken(name, std::string(), 0, true))
        return CHandle<CNVR>();
    tagNVRData data = BlankRecord(name, userName, password, port);
    SetText(data.IPServerAddr, ipServerAddr);
    data.LoginType = LoginType::Type(2);
    SetText(data.IDForLoginIPServer, deviceID);
    return m_nvrs.AppendHeld(data, CNVRDataProcess::InsertInto);
}

CHandle<CNVR> CNVRMgr::CreateNVR(tagNVRData& data)
{
    const auto lock = m_nvrs.HoldExclusive();
    return m_nvrs.AppendHeld(data, CNVRDataProcess::InsertInto);
}

// The row goes and the NVR leaves the list under the exclusive hold; it is destroyed after the
// hold ends, when no list operation can reach it any more.
void CNVRMgr::Delete(unsigned int index)
{
    m_nvrs.RemoveAt(index, DeleteRow);
}

void CNVRMgr::Delete(const CHandle<CNVR>& nvr)
{
    m_nvrs.Remove(nvr, DeleteRow);
}

void CNVRMgr::DeleteAll()
{
    ClearWithoutDB();
    CNVRDataProcess::DeleteAll();
}

CHandle<CNVR> CNVRMgr::GetNVR(unsigned int index) const
{
    return m_nvrs.At(index);
}

void CNVRMgr::GetAllNVRs(std::vector<CHandle<CNVR>>& nvrs) const
{
    m_nvrs.GetAll(nvrs);
}

int CNVRMgr::FindNVRIndex(const CHandle<CNVR>& nvr) const
{
    return m_nvrs.IndexOf(nvr);
}

CHandle<CNVR> CNVRMgr::FindNVR(uint32_t lsh) const
{
    return m_nvrs.FirstWhere([lsh](const tagNVRData& data) { return data.LSH == lsh; });
}

CHandle<CNVR> CNVRMgr::FindNVR(const std::string& name) const
{
    return m_nvrs.FirstWhere([&name](const tagNVRData& data) { return GetText(data.Name) == name; });
}

CHandle<CNVR> CNVRMgr::FindNVR(const std::string& address, uint16_t port) const
{
    if (address.empty())
        return CHandle<CNVR>();
    const std::string wanted = address.substr(0, 64);
    return m_nvrs.FirstWhere([&](const tagNVRData& data)
                             { return GetText(data.Address) == wanted && data.Port == port; });
}

CHandle<CNVR> CNVRMgr::FindNVRBySN(const std::string& serial) const
{
    const std::string wanted = serial.substr(0, 256);
    return m_nvrs.FirstWhere([&](const tagNVRData& data) { return GetText(data.Identifier) == wanted; });
}

CHandle<CNVR> CNVRMgr::FindNVRByUserID(int userID) const
{
    // The id is read without the NVR's own lock, so the exception thread never waits for a
    // log-in in progress.
    return m_nvrs.FirstThat(HasUserID(userID));
}

bool CNVRMgr::IsCondition(const Condition& condition, uint32_t skipLSH) const
{
    return !m_nvrs.FirstWhere([&](const tagNVRData& data) { return data.LSH != skipLSH && condition(data); })
                .Empty();
}

bool CNVRMgr::ReadByUserID(int userID, const std::function<void(CNVR&)>& reader) const
{
    return m_nvrs.UseFirst(HasUserID(userID), [&](const CHandle<CNVR>& nvr) { reader(*nvr.operator->()); });
}

bool CNVRMgr::LogoutByUserID(int userID, std::string* name)
{
    return m_nvrs.UseFirst(HasUserID(userID),
                           [name](const CHandle<CNVR>& nvr)
                           {
                               nvr->Logout();
                               if (name != nullptr)
                                   *name = nvr->GetName();
                           });
}

bool CNVRMgr::LoginAll()
{
    return m_nvrs.AllSucceed([](const CHandle<CNVR>& nvr) { return nvr->Login(); });
}

void CNVRMgr::LogoutAll()
{
    m_nvrs.ForEach([](const CHandle<CNVR>& nvr) { nvr->Logout(); });
}

bool CNVRMgr::CheckTimeAll() const
{
    return m_nvrs.AllSucceed([](const CHandle<CNVR>& nvr) { return nvr->CheckTime(); });
}

} // namespace Dizid

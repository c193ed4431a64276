#include "module/InfoMgr/DeviceMgr/Device/DeviceMgr.h"

#include "module/Audio/VoiceIntercom.h"
#include "module/InfoMgr/CapabilitySet/Ability/DeviceAbilityMgr.h"
#include "module/InfoMgr/NVRMgr/NVR/NVRMgr.h"
#include "module/Public/ErrorMgr.h"
#include "module/Public/HandleList.h"
#include "module/Public/Singleton.h"

#include <cstring>

namespace Dizid
{

namespace
{

tagDeviceData BlankRecord(const std::string& name, const std::string& userName, const std::string& password,
                          const std::string& multicastAddr)
{
    tagDeviceData data;
    std::memset(static_cast<void*>(&data), 0, sizeof data);
    data.LSH = INVALID_LSH;
    SetText(data.Name, name);
    SetText(data.UserName, userName);
    SetText(data.UserPwd, password);
    SetText(data.MulticastAddr, multicastAddr);
    data.StarChanNo = 1;
    data.DVRType = -1;
    data.ServerPort = 80;
    return data;
}

void Destroy(CRelinkableHandle<CDevice>& handle)
{
    CDevice* device = handle.CurrentLink();
    handle.Unlink();
    delete device;
}

} // namespace

CDeviceMgr::CDeviceMgr()
{
    CSingleton<CNVRMgr>::Instance();
    CSingleton<CVoiceIntercom>::Instance();
}

CDeviceMgr::~CDeviceMgr()
{
    ClearWithoutDB();
}

void CDeviceMgr::SetError(uint32_t number)
{
    SetLastErrorCode(CErrorMgr::CreateErrorCode(CErrorMgr::MainInfoModel, CErrorMgr::SubOwn, number));
}

void CDeviceMgr::InitDeviceMgr()
{
    std::unique_lock<std::shared_mutex> lock(m_mutex);
    std::vector<tagDeviceData> rows;
    CDeviceDataProcess::SelectAll(rows);
    m_devices.reserve(m_devices.size() + rows.size());
    for (const tagDeviceData& row : rows)
        m_devices.emplace_back(new CDevice(row), true);
}

void CDeviceMgr::UninitDeviceMgr()
{
    ClearWithoutDB();
}

void CDeviceMgr::ClearWithoutDB()
{
    std::vector<CRelinkableHandle<CDevice>> devices;
    {
        std::unique_lock<std::shared_mutex> lock(m_mutex);
        devices.swap(m_devices);
    }
    for (auto& handle : devices)
        Destroy(handle);
}

CHandle<CDevice> CDeviceMgr::CreateDeviceByIP(const std::string& name, const std::string& address,
                                              uint16_t port, const std::string& userName,
                                              const std::string& password, const std::string& multicastAddr)
{
    std::unique_lock<std::shared_mutex> lock(m_mutex);
    return CreateDeviceByIPOrDomain(name, address, port, userName, password, multicastAddr, true);
}

CHandle<CDevice> CDeviceMgr::CreateDeviceByCommonDomain(const std::string& name, const std::string& address,
                                                        uint16_t port, const std::string& userName,
                                                        const std::string& password,
                                                        const std::string& multicastAddr)
{
    std::unique_lock<std::shared_mutex> lock(m_mutex);
    return CreateDeviceByIPOrDomain(name, address, port, userName, password, multicastAddr, false);
}

CHandle<CDevice> CDeviceMgr::CreateDeviceByIPOrDomain(const std::string& name, const std::string& address,
                                                      uint16_t port, const std::string& userName,
                                                      const std::string& password,
                                                      const std::string& multicastAddr, bool byIP)
{
    if (name.empty() || address.empty() || userName.empty())
    {
        SetError(ErrFieldEmpty);
        return CHandle<CDevice>();
    }
    const std::string wantedName = name.substr(0, 64);
    const std::string wantedAddress = address.substr(0, 64);
    for (const auto& handle : m_devices)
    {
        const tagDeviceData data = handle->GetData();
        if (GetText(data.Name) == wantedName || (GetText(data.Address) == wantedAddress && data.Port == port))
        {
            SetError(ErrNameOrPlace);
            return CHandle<CDevice>();
        }
    }
    tagDeviceData data = BlankRecord(name, userName, password, multicastAddr);
    SetText(data.Address, address);
    data.Port = port;
    data.LoginType = LoginType::Type(byIP ? 0 : 1);
    return AppendDevice(data);
}

CHandle<CDevice> CDeviceMgr::CreateDeviceByPrivateDomain(const std::string& name, const std::string& userName,
                                                         const std::string& password,
                                                         const std::string& ipServerAddr, uint16_t serverPort,
                                                         const std::string& deviceID,
                                                         LoginType::Type loginType,
                                                         const std::string& multicastAddr)
{
    std::unique_lock<std::shared_mutex> lock(m_mutex);
    if (name.empty() || ipServerAddr.empty() || userName.empty() || deviceID.empty() ||
        (loginType != LoginType::Type(2) && loginType != LoginType::Type(3)))
    {
        SetError(ErrFieldEmpty);
        return CHandle<CDevice>();
    }
    const std::string wantedName = name.substr(0, 64);
    for (const auto& handle : m_devices)
    {
        if (handle->GetName() == wantedName)
        {
            SetError(ErrNameInUse);
            return CHandle<CDevice>();
        }
    }
    tagDeviceData data = BlankRecord(name, userName, password, multicastAddr);
    data.Port = 8000;
    SetText(data.IPServerAddr, ipServerAddr);
    data.LoginType = loginType;
    SetText(data.IDForLoginIPServer, deviceID);
    data.ServerPort = serverPort;
    return AppendDevice(data);
}

CHandle<CDevice> CDeviceMgr::CreateDevice(tagDeviceData& data)
{
    std::unique_lock<std::shared_mutex> lock(m_mutex);
    return AppendDevice(data);
}

CHandle<CDevice> CDeviceMgr::AppendDevice(tagDeviceData& data)
{
    if (!CDeviceDataProcess::InsertInto(data))
        return CHandle<CDevice>();
    m_devices.emplace_back(new CDevice(data), true);
    return m_devices.back();
}

// The row goes and the device leaves the list under the exclusive hold; it is destroyed (logged
// out, its observers told) after the hold ends, when no list operation can reach it any more, so
// its observers may still read the list.
CRelinkableHandle<CDevice> CDeviceMgr::TakeOut(std::size_t index)
{
    CRelinkableHandle<CDevice> handle = m_devices[index];
    CDeviceDataProcess::DeleteByLSH(handle->GetLSH());
    m_devices.erase(m_devices.begin() + static_cast<std::ptrdiff_t>(index));
    return handle;
}

void CDeviceMgr::Delete(unsigned int index)
{
    CRelinkableHandle<CDevice> removed;
    {
        std::unique_lock<std::shared_mutex> lock(m_mutex);
        if (index >= m_devices.size())
        {
            SetError(ErrNoSuchIndex);
            return;
        }
        removed = TakeOut(index);
    }
    Destroy(removed);
}

void CDeviceMgr::Delete(const CHandle<CDevice>& device)
{
    CRelinkableHandle<CDevice> removed;
    {
        // Found and taken out under one exclusive hold, so no other change comes between.
        std::unique_lock<std::shared_mutex> lock(m_mutex);
        std::size_t i = 0;
        while (i < m_devices.size() && m_devices[i] != device)
            ++i;
        if (i == m_devices.size())
        {
            SetError(ErrNoSuchIndex);
            return;
        }
        removed = TakeOut(i);
    }
    Destroy(removed);
}

void CDeviceMgr::DeleteAll()
{
    ClearWithoutDB();
    CDeviceDataProcess::DeleteAll();
}

CHandle<CDevice> CDeviceMgr::GetDevice(unsigned int index)
{
    std::shared_lock<std::shared_mutex> lock(m_mutex);
    if (index < m_devices.size())
        return m_devices[index];
    SetError(ErrNoSuchIndex);
    return CHandle<CDevice>();
}

void CDeviceMgr::GetAllDevices(std::vector<CHandle<CDevice>>& devices) const
{
    std::shared_lock<std::shared_mutex> lock(m_mutex);
    devices.assign(m_devices.begin(), m_devices.end());
}

int CDeviceMgr::FindDeviceIndex(const CHandle<CDevice>& device) const
{
    std::shared_lock<std::shared_mutex> lock(m_mutex);
    return IndexOf(m_devices, device);
}

CHandle<CDevice> CDeviceMgr::FindFirst(const Condition& condition) const
{
    std::shared_lock<std::shared_mutex> lock(m_mutex);
    return FirstWhere(m_devices, condition);
}

CHandle<CDevice> CDeviceMgr::FindDevice(uint32_t lsh) const
{
    return FindFirst([lsh](const tagDeviceData& data) { return data.LSH == lsh; });
}

CHandle<CDevice> CDeviceMgr::FindDevice(const std::string& name) const
{
    return FindFirst([&name](const tagDeviceData& data) { return GetText(data.Name) == name; });
}

CHandle<CDevice> CDeviceMgr::FindDevice(const std::string& address, uint16_t port) const
{
    if (address.empty())
        return CHandle<CDevice>();
    const std::string wanted = address.substr(0, 64);
    return FindFirst([&](const tagDeviceData& data)
                     { return GetText(data.Address) == wanted && data.Port == port; });
}

CHandle<CDevice> CDeviceMgr::FindDevice(const CHandle<CChannel>& channel) const
{
    std::shared_lock<std::shared_mutex> lock(m_mutex);
    for (const auto& handle : m_devices)
    {
        if (handle->FindChannelIndex(channel) != CDevice::s_uNPOS)
            return handle;
    }
    return CHandle<CDevice>();
}

CHandle<CDevice> CDeviceMgr::FindDeviceBySN(const std::string& serial) const
{
    const std::string wanted = serial.substr(0, 256);
    return FindFirst([&](const tagDeviceData& data) { return GetText(data.Identifier) == wanted; });
}

CHandle<CDevice> CDeviceMgr::FindDeviceByUserID(int userID) const
{
    std::shared_lock<std::shared_mutex> lock(m_mutex);
    for (const auto& handle : m_devices)
    {
        if (handle->GetUserID() == userID)
            return handle;
    }
    return CHandle<CDevice>();
}

bool CDeviceMgr::FindDeviceAndChannel(CHandle<CDevice>& device, CHandle<CChannel>& channel,
                                      uint32_t channelLSH) const
{
    std::shared_lock<std::shared_mutex> lock(m_mutex);
    for (const auto& handle : m_devices)
    {
        CHandle<CChannel> found = handle->FindChannel(channelLSH);
        if (!found.Empty())
        {
            device = handle;
            channel = found;
            return true;
        }
    }
    device = CHandle<CDevice>();
    channel = CHandle<CChannel>();
    return false;
}

bool CDeviceMgr::IsNameExist(const std::string& name) const
{
    const std::string wanted = name.substr(0, 64);
    return !FindFirst([&](const tagDeviceData& data) { return GetText(data.Name) == wanted; }).Empty();
}

bool CDeviceMgr::LogoutByUserID(int userID, std::string* name)
{
    std::shared_lock<std::shared_mutex> lock(m_mutex);
    for (const auto& handle : m_devices)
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

bool CDeviceMgr::ReadByUserID(int userID, const std::function<void(CDevice&)>& reader) const
{
    std::shared_lock<std::shared_mutex> lock(m_mutex);
    for (const auto& handle : m_devices)
    {
        if (handle->GetUserID() != userID)
            continue;
        reader(*handle.operator->());
        return true;
    }
    return false;
}

bool CDeviceMgr::ReadByLSH(uint32_t lsh, const std::function<void(CDevice&)>& reader) const
{
    std::shared_lock<std::shared_mutex> lock(m_mutex);
    for (const auto& handle : m_devices)
    {
        if (handle->GetLSH() != lsh)
            continue;
        reader(*handle.operator->());
        return true;
    }
    return false;
}

bool CDeviceMgr::LoginAll()
{
    std::shared_lock<std::shared_mutex> lock(m_mutex);
    bool all = true;
    for (const auto& handle : m_devices)
        all = handle->Login() && all;
    if (!all)
        SetError(ErrLoginFailed);
    return all;
}

void CDeviceMgr::LogoutAll()
{
    std::shared_lock<std::shared_mutex> lock(m_mutex);
    for (const auto& handle : m_devices)
        handle->Logout();
}

bool CDeviceMgr::CheckTimeAll(std::vector<tagDeviceData>& succeeded, std::vector<tagDeviceData>& failed)
{
    std::shared_lock<std::shared_mutex> lock(m_mutex);
    succeeded.clear();
    failed.clear();
    for (const auto& handle : m_devices)
    {
        const tagDeviceData data = handle->GetData();
        if (CSingleton<CDeviceAbilityMgr>::Instance()->IsMatrixEncDev(static_cast<uint16_t>(data.DVRType)))
            continue;
        // Observers get these lists: a row goes out with its key, name and address only, never
        // with the device's account.
        tagDeviceData listed;
        listed.LSH = data.LSH;
        std::memcpy(listed.Name, data.Name, sizeof listed.Name);
        std::memcpy(listed.Address, data.Address, sizeof listed.Address);
        (handle->CheckTime() ? succeeded : failed).push_back(listed);
    }
    return failed.empty();
}

} // namespace Dizid

#include "module/InfoMgr/DeviceMgr/Device/DeviceMgr.h"

#include "module/Audio/VoiceIntercom.h"
#include "module/InfoMgr/CapabilitySet/Ability/DeviceAbilityMgr.h"
#include "module/InfoMgr/NVRMgr/NVR/NVRMgr.h"
#include "module/Public/ErrorMgr.h"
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

void DeleteRow(CDevice& device)
{
    CDeviceDataProcess::DeleteByLSH(device.GetLSH());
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
    std::vector<tagDeviceData> rows;
    CDeviceDataProcess::SelectAll(rows);
    m_devices.Load(rows);
}

void CDeviceMgr::UninitDeviceMgr()
{
    ClearWithoutDB();
}

void CDeviceMgr::ClearWithoutDB()
{
    m_devices.DestroyAll();
}

CHandle<CDevice> CDeviceMgr::CreateDeviceByIP(const std::string& name, const std::string& address,
                                              uint16_t port, const std::string& userName,
                                              const std::string& password, const std::string& multicastAddr)
{
    const auto lock = m_devices.HoldExclusive();
    return CreateDeviceByIPOrDomain(name, address, port, userName, password, multicastAddr, true);
}

CHandle<CDevice> CDeviceMgr::CreateDeviceByCommonDomain(const std::string& name, const std::string& address,
                                                        uint16_t port, const std::string& userName,
                                                        const std::string& password,
                                                        const std::string& multicastAddr)
{
    const auto lock = m_devices.HoldExclusive();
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
    for (const auto& handle : m_devices.Held())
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
    return m_devices.AppendHeld(data, CDeviceDataProcess::InsertInto);
}

CHandle<CDevice> CDeviceMgr::CreateDeviceByPrivateDomain(const std::string& name, const std::string& userName,
                                                         const std::string& password,
                                                         const std::string& ipServerAddr, uint16_t serverPort,
                                                         const std::string& deviceID,
                                                         LoginType::Type loginType,
                                                         const std::string& multicastAddr)
{
    const auto lock = m_devices.HoldExclusive();
    if (name.empty() || ipServerAddr.empty() || userName.empty() || deviceID.empty() ||
        (loginType != LoginType::Type(2) && loginType != LoginType::Type(3)))
    {
        SetError(ErrFieldEmpty);
        return CHandle<CDevice>();
    }
    const std::string wantedName = name.substr(0, 64);
    for (const auto& handle : m_devices.Held())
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
    return m_devices.AppendHeld(data, CDeviceDataProcess::InsertInto);
}

CHandle<CDevice> CDeviceMgr::CreateDevice(tagDeviceData& data)
{
    const auto lock = m_devices.HoldExclusive();
    return m_devices.AppendHeld(data, CDeviceDataProcess::InsertInto);
}

// The row goes and the device leaves the list under the exclusive hold; it is destroyed (logged
// out, its observers told) after the hold ends, so its observers may still read the list.
void CDeviceMgr::Delete(unsigned int index)
{
    if (!m_devices.RemoveAt(index, DeleteRow))
        SetError(ErrNoSuchIndex);
}

void CDeviceMgr::Delete(const CHandle<CDevice>& device)
{
    if (!m_devices.Remove(device, DeleteRow))
        SetError(ErrNoSuchIndex);
}

void CDeviceMgr::DeleteAll()
{
    ClearWithoutDB();
    CDeviceDataProcess::DeleteAll();
}

CHandle<CDevice> CDeviceMgr::GetDevice(unsigned int index)
{
    CHandle<CDevice> device = m_devices.At(index);
    if (device.Empty())
        SetError(ErrNoSuchIndex);
    return device;
}

void CDeviceMgr::GetAllDevices(std::vector<CHandle<CDevice>>& devices) const
{
    m_devices.GetAll(devices);
}

int CDeviceMgr::FindDeviceIndex(const CHandle<CDevice>& device) const
{
    return m_devices.IndexOf(device);
}

CHandle<CDevice> CDeviceMgr::FindDevice(uint32_t lsh) const
{
    return m_devices.FirstWhere([lsh](const tagDeviceData& data) { return data.LSH == lsh; });
}

CHandle<CDevice> CDeviceMgr::FindDevice(const std::string& name) const
{
    return m_devices.FirstWhere([&name](const tagDeviceData& data) { return GetText(data.Name) == name; });
}

CHandle<CDevice> CDeviceMgr::FindDevice(const std::string& address, uint16_t port) const
{
    if (address.empty())
        return CHandle<CDevice>();
    const std::string wanted = address.substr(0, 64);
    return m_devices.FirstWhere([&](const tagDeviceData& data)
                                { return GetText(data.Address) == wanted && data.Port == port; });
}

CHandle<CDevice> CDeviceMgr::FindDevice(const CHandle<CChannel>& channel) const
{
    return m_devices.FirstThat([&channel](const CHandle<CDevice>& device)
                               { return device->FindChannelIndex(channel) != CDevice::s_uNPOS; });
}

CHandle<CDevice> CDeviceMgr::FindDeviceBySN(const std::string& serial) const
{
    const std::string wanted = serial.substr(0, 256);
    return m_devices.FirstWhere([&](const tagDeviceData& data)
                                { return GetText(data.Identifier) == wanted; });
}

CHandle<CDevice> CDeviceMgr::FindDeviceByUserID(int userID) const
{
    return m_devices.FirstThat(HasUserID(userID));
}

bool CDeviceMgr::FindDeviceAndChannel(CHandle<CDevice>& device, CHandle<CChannel>& channel,
                                      uint32_t channelLSH) const
{
    CHandle<CChannel> found;
    const auto hasChannel = [&](const CHandle<CDevice>& candidate)
    {
        found = candidate->FindChannel(channelLSH);
        return !found.Empty();
    };
    if (m_devices.UseFirst(hasChannel, [&](const CHandle<CDevice>& owner) { device = owner; }))
    {
        channel = found;
        return true;
    }
    device = CHandle<CDevice>();
    channel = CHandle<CChannel>();
    return false;
}

bool CDeviceMgr::IsNameExist(const std::string& name) const
{
    const std::string wanted = name.substr(0, 64);
    return !m_devices.FirstWhere([&](const tagDeviceData& data) { return GetText(data.Name) == wanted; })
                .Empty();
}

bool CDeviceMgr::LogoutByUserID(int userID, std::string* name)
{
    return m_devices.UseFirst(HasUserID(userID),
                              [name](const CHandle<CDevice>& device)
                              {
                                  device->Logout();
                                  if (name != nullptr)
                                      *name = device->GetName();
                              });
}

bool CDeviceMgr::ReadByUserID(int userID, const std::function<void(CDevice&)>& reader) const
{
    return m_devices.UseFirst(HasUserID(userID),
                              [&](const CHandle<CDevice>& device) { reader(*device.operator->()); });
}

bool CDeviceMgr::ReadByLSH(uint32_t lsh, const std::function<void(CDevice&)>& reader) const
{
    return m_devices.UseFirst([lsh](const CHandle<CDevice>& device) { return device->GetLSH() == lsh; },
                              [&](const CHandle<CDevice>& device) { reader(*device.operator->()); });
}

bool CDeviceMgr::LoginAll()
{
    const bool all = m_devices.AllSucceed([](const CHandle<CDevice>& device) { return device->Login(); });
    if (!all)
        SetError(ErrLoginFailed);
    return all;
}

void CDeviceMgr::LogoutAll()
{
    m_devices.ForEach([](const CHandle<CDevice>& device) { device->Logout(); });
}

bool CDeviceMgr::CheckTimeAll(std::vector<tagDeviceData>& succeeded, std::vector<tagDeviceData>& failed)
{
    succeeded.clear();
    failed.clear();
    m_devices.ForEach(
        [&](const CHandle<CDevice>& device)
        {
            const tagDeviceData data = device->GetData();
            if (CSingleton<CDeviceAbilityMgr>::Instance()->IsMatrixEncDev(
                    static_cast<uint16_t>(data.DVRType)))
                return;
            // Observers get these lists: a row goes out with its key, name and address only, never
            // with the device's account.
            tagDeviceData listed;
            listed.LSH = data.LSH;
            std::memcpy(listed.Name, data.Name, sizeof listed.Name);
            std::memcpy(listed.Address, data.Address, sizeof listed.Address);
            (device->CheckTime() ? succeeded : failed).push_back(listed);
        });
    return failed.empty();
}

} // namespace Dizid

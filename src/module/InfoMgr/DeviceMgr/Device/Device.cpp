#include "module/InfoMgr/DeviceMgr/Device/Device.h"

#include "module/InfoMgr/SessionCloser.h"

#include "module/Audio/VoiceIntercom.h"
#include "module/InfoMgr/CapabilitySet/Ability/DeviceAbilityMgr.h"
#include "module/InfoMgr/DataProcess/BaseProcess.h"
#include "module/InfoMgr/DeviceClock.h"
#include "module/Log/logmodule/LogModule.h"
#include "module/Public/ErrorMgr.h"
#include "module/Public/HostResolver.h"
#include "module/Public/Singleton.h"
#include "platform/DOD/DOD.h"

#include <cstring>
#include <memory>
#include <sys/socket.h>

namespace Dizid
{

namespace
{

std::string SerialOf(const DEZ_DEVICEINFO_V30& info)
{
    return std::string(info.serialNumber, strnlen(info.serialNumber, sizeof info.serialNumber));
}

bool IsThroughIPServer(LoginType::Type type)
{
    return type == LoginType::Type(2) || type == LoginType::Type(3);
}

} // namespace

CDevice::CDevice(const tagDeviceData& data) : m_data(data)
{
    InitChannelsFromDB();
}

CDevice::~CDevice()
{
    Logout();
    while (m_refreshCount.load() > 0)
        DOD_Sleep(1);
    ExclusiveLock lock(m_lock);
    ClearWithoutDB(lock);
}

void CDevice::SetError(uint32_t subModule, uint32_t number)
{
    SetLastErrorCode(CErrorMgr::CreateErrorCode(
        CErrorMgr::MainInfoModel, static_cast<CErrorMgr::ErrorMgrSubModule>(subModule), number));
}

// ---- log-in --------------------------------------------------------------------------------------

bool CDevice::IsAccountRefusal(uint64_t error)
{
    const auto number = static_cast<uint32_t>(error & 0xFFFFFFFFu);
    const bool fromSdk =
        error >> 32 == CErrorMgr::CreateModuleCode(CErrorMgr::MainInfoModel, CErrorMgr::SubDeviceSdk);
    return fromSdk && CIdentityPin::IsAccountRefusal(number);
}

bool CDevice::Login()
{
    std::unique_lock<DOD_SharedMutex> loginLock(m_loginLock);
    ExclusiveLock lock(m_lock);
    if (m_online.load())
        return true;
    DEZ_DEVICEINFO_V30 info;
    std::memset(&info, 0, sizeof info);
    std::string resolvedAddress;
    unsigned int resolvedPort = 0;
    m_pin.ClearAccountRefused();
    if (!ConnectThroughSdk(lock, info, resolvedAddress, resolvedPort))
    {
        if (GetLastErrorCode() == CErrorMgr::CreateErrorCode(CErrorMgr::MainInfoModel,
                                                             CErrorMgr::SubDeviceSdk,
                                                             DEZ_ERR_CERTIFICATE_CHANGED))
            return RefuseOtherIdentity(lock);
        return false;
    }
    // The channel records hold DEZ_MAX_CHANNELS entries whatever the device claims.
    info.analogChannelCount = static_cast<uint8_t>(ClampChannelCount(info.analogChannelCount, "analog"));
    info.ipChannelCount = static_cast<uint8_t>(ClampChannelCount(info.ipChannelCount, "IP"));
    if (!CSingleton<CDeviceAbilityMgr>::Instance()->IsEncodeDevice(info.deviceType))
        return RefuseAfterLogin(ErrNotEncoder);
    const std::string serial = SerialOf(info);
    if (IsOtherIdentity(serial, info.deviceType))
    {
        m_pin.RefuseReported(serial, info.deviceType);
        return RefuseOtherIdentity(lock);
    }
    if (!serial.empty() && CDeviceDataProcess::IsIdentifierExistWithoutLSH(serial, m_data.LSH))
        return RefuseAfterLogin(ErrSerialExists);
    if (!m_pin.Passed())
        return RefuseAfterLogin(ErrPinNotStored);
    StoreLoginResult(lock, info, resolvedAddress, resolvedPort);
    const int userID = m_userID.load();
    GetDiskInfoFormSDK(userID, lock);
    OnlineChannels(userID, info.analogChannelCount, info.ipChannelCount, info.firstChannelNo, lock);
    m_notAnswering = false;
    m_online = true;
    const std::string name = GetText(m_data.Name);
    lock.unlock();
    NotifyObservers(DeviceLoggedIn);
    WriteLog(LOG_LEVEL_INF, __FILE__, __LINE__, "[qa][CDevice]Login Device successful, device name: '%s'",
             name.c_str());
    return true;
}

// Reaches the device by its log-in type and logs in; m_userID holds the id on success, so the
// exception handling can find a device whose link drops while the log-in is still completing.
bool CDevice::ConnectThroughSdk(ExclusiveLock& lock, DEZ_DEVICEINFO_V30& info, std::string& resolvedAddress,
                                unsigned int& resolvedPort)
{
    std::string address;
    uint16_t port = m_data.Port;
    switch (static_cast<int>(m_data.LoginType))
    {
    case 0:
        address = GetText(m_data.Address);
        break;
    case 1:
    {
        std::vector<std::string> found = ResolveHostName(GetText(m_data.Address));
        if (found.empty())
        {
            SetError(CErrorMgr::SubOwn, ErrDnsFailed);
            return false;
        }
        address = found.front().substr(0, DEZ_ADDRESS_BUFFER - 1);
        break;
    }
    case 2:
    case 3:
        if (!ResolveThroughIPServer(resolvedAddress, resolvedPort))
            return false;
        address = resolvedAddress;
        port = static_cast<uint16_t>(resolvedPort & 0xFFFFu);
        break;
    default:
        LogLoginFailure();
        SetError(CErrorMgr::SubDeviceSdk, DEZ_GetLastError());
        return false;
    }
    const std::string userName = GetText(m_data.UserName);
    const std::string password = GetText(m_data.UserPwd);
    lock.unlock();
    unsigned int error = 0;
    const int id = m_pin.Login(address, port, userName, password, info, error);
    lock.lock();
    m_loginAddress = address;
    if (id < 0)
    {
        LogLoginFailure();
        SetError(CErrorMgr::SubDeviceSdk, error);
        return false;
    }
    m_userID = id;
    return true;
}

bool CDevice::ResolveThroughIPServer(std::string& address, unsigned int& port)
{
    std::string server = GetText(m_data.IPServerAddr);
    unsigned char probe[16];
    if (DOD_InetPton(AF_INET, server.c_str(), probe) != 1)
    {
        std::vector<std::string> found = ResolveHostName(server);
        if (found.empty())
        {
            SetError(CErrorMgr::SubOwn, ErrDnsFailed);
            return false;
        }
        server = found.front().substr(0, DEZ_ADDRESS_BUFFER - 1);
    }
    const std::string id = GetText(m_data.IDForLoginIPServer);
    const uint16_t length = static_cast<uint16_t>(id.size());
    char buffer[DEZ_ADDRESS_BUFFER] = {};
    // Registered by serial first; some IP servers know the device only by its name.
    if (!DEZ_GetDVRIPByResolveSvr_EX(server.c_str(), m_data.ServerPort, "", 0, id.c_str(), length, buffer,
                                     &port) &&
        !DEZ_GetDVRIPByResolveSvr_EX(server.c_str(), m_data.ServerPort, id.c_str(), length, "", 0, buffer,
                                     &port))
    {
        const unsigned int error = DEZ_GetLastError();
        LogLoginFailure();
        SetError(CErrorMgr::SubDeviceSdk, error);
        return false;
    }
    address = buffer;
    return true;
}

void CDevice::LogLoginFailure()
{
    const unsigned int error = DEZ_GetLastError();
    WriteLog(LOG_LEVEL_ERR, __FILE__, __LINE__,
             "[qa][CDevice]Login device failed, device name: '%s', error code: %d, error message: '%s'",
             m_data.Name, static_cast<int>(error), DEZ_GetErrorText(error));
}

bool CDevice::RefuseAfterLogin(uint32_t number)
{
    // The close waits on the device: not under the lock the device's readers take.
    CSingleton<CSessionCloser>::Instance()->Close(m_userID.exchange(-1));
    SetError(CErrorMgr::SubOwn, number);
    return false;
}

// The serial and type a device is registered with are those of its first log-in (or the serial
// the network announced for it); a device answering at its address later with others is another
// device, which the user may take in its place (AcceptReplacement), never the log-in by itself.
bool CDevice::IsOtherIdentity(const std::string& serial, int32_t type) const
{
    return CIdentityPin::IsOther(GetText(m_data.Identifier), m_data.DVRType, serial, type);
}

bool CDevice::RefuseOtherIdentity(ExclusiveLock& lock)
{
    const tagAnsweredIdentity answered = m_pin.Refused();
    const std::string name = GetText(m_data.Name);
    const std::string registered = GetText(m_data.Identifier);
    const int32_t registeredType = m_data.DVRType;
    RefuseAfterLogin(ErrIdentityChanged);
    lock.unlock();
    WriteLog(
        LOG_LEVEL_ERR, __FILE__, __LINE__,
        "[qa][CDevice]Login refused: the device answering is another one, device name: '%s', "
        "registered serial '%s' type %d certificate '%s', answering serial '%s' type %d certificate '%s'",
        name.c_str(), registered.c_str(), static_cast<int>(registeredType), m_pin.Fingerprint().c_str(),
        answered.serial.c_str(), static_cast<int>(answered.type),
        answered.fingerprint.empty() ? "the pinned one" : answered.fingerprint.c_str());
    NotifyObservers(DeviceIdentityRefused);
    return false;
}

bool CDevice::AcceptReplacement()
{
    std::unique_lock<DOD_SharedMutex> loginLock(m_loginLock);
    ExclusiveLock lock(m_lock);
    const tagAnsweredIdentity answered = m_pin.Refused();
    if (!answered.refused)
        return true; // nothing to take: a log-in succeeded meanwhile
    if (!answered.serial.empty() &&
        CDeviceDataProcess::IsIdentifierExistWithoutLSH(answered.serial, m_data.LSH))
    {
        SetError(CErrorMgr::SubOwn, ErrSerialExists);
        return false;
    }
    const tagDeviceData before = m_data;
    SetText(m_data.Identifier, answered.serial);
    m_data.DVRType = answered.type;
    if (!m_pin.AcceptCertificate(answered))
    {
        SetError(CErrorMgr::SubOwn, ErrNotStored);
        return false;
    }
    if (!StoreChange(before))
        return false;
    m_pin.Forget();
    return true;
}

void CDevice::StoreLoginResult(ExclusiveLock& lock, const DEZ_DEVICEINFO_V30& info,
                               const std::string& resolvedAddress, unsigned int resolvedPort)
{
    m_support = info.supportFlags;
    m_data.DVRType = info.deviceType;
    bool changed = false;
    if (IsThroughIPServer(m_data.LoginType))
    {
        SetText(m_data.Address, resolvedAddress);
        if (m_data.Port != static_cast<uint16_t>(resolvedPort))
        {
            m_data.Port = static_cast<uint16_t>(resolvedPort);
            changed = true;
        }
    }
    const std::string serial = SerialOf(info);
    if (GetText(m_data.Identifier) != serial)
    {
        SetText(m_data.Identifier, serial);
        changed = true;
    }
    if (m_data.RealChanNum != info.analogChannelCount || m_data.RealIpChanNum != info.ipChannelCount ||
        m_data.ZeroChanNum != info.zeroChannelCount)
    {
        m_data.RealChanNum = info.analogChannelCount;
        m_data.RealIpChanNum = info.ipChannelCount;
        m_data.ZeroChanNum = info.zeroChannelCount;
        RecreateChannels(lock);
        changed = true;
    }
    if (changed)
        CDeviceDataProcess::Update(m_data);
}

void CDevice::GetDiskInfoFormSDK(int userID, ExclusiveLock& lock)
{
    auto disks = std::make_unique<tagDEZ_NET_DISKCFG>();
    std::memset(disks.get(), 0, sizeof *disks);
    // The log-in lock keeps other log-ins and log-outs away meanwhile.
    lock.unlock();
    const bool read =
        DEZ_GetDVRConfig(userID, DEZ_GET_NET_DISKCFG, 0, disks.get(), sizeof *disks, nullptr) != 0;
    lock.lock();
    m_netDisks.clear();
    if (!read)
        return;
    for (unsigned int i = 0; i < DEZ_MAX_NET_DISKS; ++i)
    {
        if (disks->disks[i].serverAddress[0] != '\0')
            m_netDisks[i] = disks->disks[i];
    }
}

void CDevice::Logout()
{
    std::unique_lock<DOD_SharedMutex> loginLock(m_loginLock);
    NotifyObservers(DeviceLoggingOut);
    if (!m_online.load())
        return;
    // The talk engine notifies its own observers: not under this device's lock.
    CSingleton<CVoiceIntercom>::Instance()->StopVoice(m_userID.load(), false);
    ExclusiveLock lock(m_lock);
    DisableChannels(lock);
    m_netDisks.clear();
    // The session is this device's no more; closing it waits on the device, which its caller
    // (the UI thread removing the device, the shutdown) must not.
    CSingleton<CSessionCloser>::Instance()->Close(m_userID.exchange(-1));
    m_online = false;
    m_notAnswering = false;
    lock.unlock();
    NotifyObservers(DeviceLoggedOut);
}

void CDevice::SetNotAnswering(int userID, bool notAnswering)
{
    if (userID < 0 || userID != m_userID.load() || m_notAnswering.exchange(notAnswering) == notAnswering)
        return;
    WriteLog(LOG_LEVEL_INF, __FILE__, __LINE__, "[qa][CDevice]Device '%s' %s", GetName().c_str(),
             notAnswering ? "does not answer in time (still connected)" : "answers again");
    NotifyObservers(DeviceAnsweringChanged);
}

// ---- modify ------------------------------------------------------------------------------------------

bool CDevice::ModifyInIPMode(const std::string& name, const std::string& address, uint16_t port,
                             const std::string& userName, const std::string& password,
                             const std::string& multicastAddr)
{
    return ModifyInIPOrComDomain(name, address, port, userName, password, multicastAddr, LoginType::Type(0));
}

bool CDevice::ModifyInCommonDomainMode(const std::string& name, const std::string& address, uint16_t port,
                                       const std::string& userName, const std::string& password,
                                       const std::string& multicastAddr)
{
    return ModifyInIPOrComDomain(name, address, port, userName, password, multicastAddr, LoginType::Type(1));
}

bool CDevice::ModifyInIPOrComDomain(const std::string& name, const std::string& address, uint16_t port,
                                    const std::string& userName, const std::string& password,
                                    const std::string& multicastAddr, LoginType::Type loginType)
{
    std::unique_lock<DOD_SharedMutex> loginLock(m_loginLock);
    ExclusiveLock lock(m_lock);
    if (m_online.load() || name.empty() || address.empty() || userName.empty() ||
        CDeviceDataProcess::IsNameExistWithoutLSH(name.substr(0, 64), m_data.LSH) ||
        CDeviceDataProcess::IsAddressPortExistWithoutLSH(address.substr(0, 64), port, m_data.LSH))
        return false;
    const tagDeviceData before = m_data;
    std::memset(m_data.IPServerAddr, 0, sizeof m_data.IPServerAddr);
    SetText(m_data.Name, name);
    SetText(m_data.Address, address);
    m_data.Port = port;
    SetText(m_data.UserName, userName);
    SetText(m_data.UserPwd, password);
    SetText(m_data.MulticastAddr, multicastAddr);
    m_data.LoginType = loginType;
    return StoreChange(before);
}

bool CDevice::ModifyInPrivateDomainMode(const std::string& name, const std::string& userName,
                                        const std::string& password, const std::string& ipServerAddr,
                                        uint16_t serverPort, const std::string& deviceID,
                                        LoginType::Type loginType, const std::string& multicastAddr)
{
    std::unique_lock<DOD_SharedMutex> loginLock(m_loginLock);
    ExclusiveLock lock(m_lock);
    if (name.empty() || userName.empty() || ipServerAddr.empty() || deviceID.empty() ||
        !IsThroughIPServer(loginType) ||
        CDeviceDataProcess::IsNameExistWithoutLSH(name.substr(0, 64), m_data.LSH))
        return false;
    const tagDeviceData before = m_data;
    std::memset(m_data.Address, 0, sizeof m_data.Address);
    SetText(m_data.Name, name);
    SetText(m_data.UserName, userName);
    SetText(m_data.UserPwd, password);
    SetText(m_data.IPServerAddr, ipServerAddr);
    SetText(m_data.MulticastAddr, multicastAddr);
    m_data.LoginType = loginType;
    SetText(m_data.IDForLoginIPServer, deviceID);
    m_data.ServerPort = serverPort;
    return StoreChange(before);
}

bool CDevice::StoreChange(const tagDeviceData& before)
{
    if (CDeviceDataProcess::Update(m_data))
    {
        m_pin.ClearAccountRefused();
        return true;
    }
    m_data = before;
    SetError(CErrorMgr::SubOwn, CBaseProcess::GetKeyProblem().empty() ? ErrNotStored : ErrKeyUnusable);
    return false;
}

// ---- clock, work state, talk ----------------------------------------------------------------------

bool CDevice::CheckTime()
{
    if (!m_online.load())
        return false;
    DEZ_TIME now = LocalDeviceTime();
    if (!DEZ_SetDVRConfig(m_userID.load(), DEZ_SET_TIMECFG, 0, &now, sizeof now))
    {
        SetError(CErrorMgr::SubDeviceSdk, DEZ_GetLastError());
        return false;
    }
    return true;
}

bool CDevice::GetWorkState(DEZ_CHANNELSTATE_V30& state, const CHandle<CChannel>& channel) const
{
    std::shared_lock<DOD_SharedMutex> lock(m_lock);
    try
    {
        if (channel.Empty() || channel->GetChannelType() == 2 || !m_online.load())
            return false;
        bool mine = false;
        for (const auto& own : m_channels)
            mine = mine || own == channel;
        if (!mine)
            return false;
        auto workState = std::make_unique<DEZ_WORKSTATE_V30>();
        if (!DEZ_GetDVRWorkState_V30(m_userID.load(), workState.get()))
            return false;
        const int64_t entry = static_cast<int64_t>(channel->GetChannelNo()) - m_channelStartNo;
        if (entry < 0 || entry >= DEZ_MAX_CHANNELS)
            return false;
        state = workState->channels[entry];
        return true;
    }
    catch (const CHandleException&)
    {
        return false;
    }
}

bool CDevice::StartVoice()
{
    CVoiceIntercom* voice = CSingleton<CVoiceIntercom>::Instance();
    if (voice->StartVoice(m_userID.load()))
        return true;
    SetLastErrorCode(voice->GetLastErrorCode());
    return false;
}

void CDevice::StopVoice() const
{
    CSingleton<CVoiceIntercom>::Instance()->StopVoice(m_userID.load(), false);
}

bool CDevice::IsVoice() const
{
    return CSingleton<CVoiceIntercom>::Instance()->IsVoiceWith(m_userID.load());
}

// ---- readers -------------------------------------------------------------------------------------------

tagDeviceData CDevice::GetData() const
{
    std::shared_lock<DOD_SharedMutex> lock(m_lock);
    return m_data;
}

std::string CDevice::GetName() const
{
    std::shared_lock<DOD_SharedMutex> lock(m_lock);
    return GetText(m_data.Name);
}

uint32_t CDevice::GetLSH() const
{
    std::shared_lock<DOD_SharedMutex> lock(m_lock);
    return m_data.LSH;
}

uint32_t CDevice::GetChannelStartNo() const
{
    std::shared_lock<DOD_SharedMutex> lock(m_lock);
    return m_channelStartNo;
}

std::string CDevice::GetLoginAddress() const
{
    std::shared_lock<DOD_SharedMutex> lock(m_lock);
    return m_loginAddress;
}

std::map<unsigned int, tagDEZ_SINGLE_NET_DISK_INFO> CDevice::GetNetDisks() const
{
    std::shared_lock<DOD_SharedMutex> lock(m_lock);
    return m_netDisks;
}

} // namespace Dizid

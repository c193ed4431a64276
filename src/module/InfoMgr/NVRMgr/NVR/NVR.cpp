#include "module/InfoMgr/NVRMgr/NVR/NVR.h"

#include "module/InfoMgr/CapabilitySet/Ability/DeviceAbilityMgr.h"
#include "module/InfoMgr/DataProcess/BaseProcess.h"
#include "module/InfoMgr/DeviceClock.h"
#include "module/InfoMgr/NVRMgr/NVR/NVRMgr.h"
#include "module/InfoMgr/SessionCloser.h"
#include "module/Log/logmodule/LogModule.h"
#include "module/Public/Error.h"
#include "module/Public/ErrorMgr.h"
#include "module/Public/HostResolver.h"
#include "module/Public/Singleton.h"

#include <cstring>
#include <memory>

namespace Dizid
{

namespace
{

// "Unknown log-in type" (GBK).
const char kUnknownLoginType[] = "\xce\xb4\xd6\xaa\xb5\xc4\xb5\xc7\xc2\xbc\xc0\xe0\xd0\xcd";

std::string SerialOf(const DEZ_DEVICEINFO_V30& info)
{
    return std::string(info.serialNumber, strnlen(info.serialNumber, sizeof info.serialNumber));
}

bool AskIPServer(const tagNVRData& data, char (&address)[DEZ_ADDRESS_BUFFER])
{
    const std::string id = GetText(data.IDForLoginIPServer);
    const uint16_t length = static_cast<uint16_t>(id.size());
    // Registered by serial first; some IP servers know the recorder only by its name.
    return DEZ_GetDVRIPByResolveSvr(data.IPServerAddr, CNVR::kIPServerPort, "", 0, id.c_str(), length,
                                    address) ||
           DEZ_GetDVRIPByResolveSvr(data.IPServerAddr, CNVR::kIPServerPort, id.c_str(), length, "", 0,
                                    address);
}

} // namespace

CNVR::CNVR(const tagNVRData& data) : m_data(data) {}

CNVR::~CNVR()
{
    Logout();
}

tagNVRData CNVR::GetData() const
{
    std::lock_guard<std::mutex> guard(m_dataMutex);
    return m_data;
}

std::string CNVR::GetName() const
{
    std::lock_guard<std::mutex> guard(m_dataMutex);
    return GetText(m_data.Name);
}

void CNVR::SetError(uint32_t subModule, uint32_t number)
{
    SetLastErrorCode(CErrorMgr::CreateErrorCode(
        CErrorMgr::MainInfoModel, static_cast<CErrorMgr::ErrorMgrSubModule>(subModule), number));
}

// address gets where the NVR was reached.
int CNVR::LoginBySdk(const tagNVRData& data, std::string& address, bool& otherIdentity)
{
    DEZ_DEVICEINFO_V30 info;
    std::memset(&info, 0, sizeof info);
    char buffer[DEZ_ADDRESS_BUFFER] = {};
    switch (static_cast<int>(data.LoginType))
    {
    case 0:
        address = GetText(data.Address);
        break;
    case 1:
    {
        std::vector<std::string> found = ResolveHostName(GetText(data.Address));
        if (found.empty())
        {
            SetError(CErrorMgr::SubOwn, ErrDnsFailed);
            return kRefused;
        }
        address = found.front().substr(0, DEZ_ADDRESS_BUFFER - 1);
        break;
    }
    case 2:
        if (!AskIPServer(data, buffer))
            return kNotReached;
        address = buffer;
        break;
    default:
        throw CError(CError::UnknownEnumValue, kUnknownLoginType, 0);
    }
    unsigned int error = 0;
    const int id =
        m_pin.Login(address, data.Port, GetText(data.UserName), GetText(data.UserPwd), info, error);
    if (id < 0 && error == DEZ_ERR_CERTIFICATE_CHANGED)
    {
        SetError(CErrorMgr::SubOwn, ErrIdentityChanged);
        otherIdentity = true;
        return kRefused;
    }
    if (id >= 0)
    {
        m_userID = id;
        if (!CheckLoggedInDevice(info, data, otherIdentity))
            return kRefused;
    }
    return id;
}

bool CNVR::CheckLoggedInDevice(const DEZ_DEVICEINFO_V30& info, const tagNVRData& data, bool& otherIdentity)
{
    if (!CSingleton<CDeviceAbilityMgr>::Instance()->IsPCNVR(info.deviceType))
    {
        FailAfterLogin(CErrorMgr::CreateErrorCode(CErrorMgr::MainInfoModel, CErrorMgr::SubOwn, ErrNotNVR));
        return false;
    }
    // The serial the registered NVR reported first stays its own: another one answering is refused.
    const std::string serial = SerialOf(info);
    if (CIdentityPin::IsOther(GetText(data.Identifier), -1, serial, info.deviceType))
    {
        m_pin.RefuseReported(serial, info.deviceType);
        FailAfterLogin(
            CErrorMgr::CreateErrorCode(CErrorMgr::MainInfoModel, CErrorMgr::SubOwn, ErrIdentityChanged));
        otherIdentity = true;
        return false;
    }
    if (!serial.empty() && CNVRDataProcess::IsIdentifierExistWithoutLSH(serial, data.LSH))
    {
        FailAfterLogin(
            CErrorMgr::CreateErrorCode(CErrorMgr::MainInfoModel, CErrorMgr::SubOwn, ErrSerialExists));
        return false;
    }
    if (!ReadDeviceParameters(m_userID.load()))
    {
        FailAfterLogin(CErrorMgr::CreateErrorCode(CErrorMgr::MainInfoModel, CErrorMgr::SubDeviceSdk,
                                                  DEZ_GetLastError()));
        return false;
    }
    if (!m_pin.Passed())
    {
        FailAfterLogin(
            CErrorMgr::CreateErrorCode(CErrorMgr::MainInfoModel, CErrorMgr::SubOwn, ErrPinNotStored));
        return false;
    }
    std::lock_guard<std::mutex> guard(m_dataMutex);
    if (GetText(m_data.Identifier) != serial) // the first log-in: nothing registered yet
    {
        SetText(m_data.Identifier, serial);
        m_pendingRowWrite = true;
    }
    return true;
}

void CNVR::LogOtherIdentity(const tagNVRData& data) const
{
    const CIdentityPin::tagAnswered answered = m_pin.Refused();
    WriteLog(LOG_LEVEL_ERR, __FILE__, __LINE__,
             "[qa][CNVR]Login refused: the NVR answering is another one, NVR name: '%s', registered serial "
             "'%s' certificate '%s', answering serial '%s' certificate '%s'",
             data.Name, data.Identifier, m_pin.Fingerprint().c_str(), answered.serial.c_str(),
             answered.fingerprint.empty() ? "the pinned one" : answered.fingerprint.c_str());
}

bool CNVR::ReadDeviceParameters(int userID)
{
    DEZ_DEVICECFG parameters;
    std::memset(&parameters, 0, sizeof parameters);
    parameters.devCfgSize = sizeof parameters;
    if (!DEZ_GetDVRConfig(userID, DEZ_GET_DEVICECFG, 0, &parameters, sizeof parameters, nullptr))
        return false;
    // The flag is the low 16 bits of the software version.
    const auto version = static_cast<uint16_t>(parameters.devSoftwareVersion[0] & 0xFFFF);
    m_versionFlag = version != 0;
    auto ipPara = std::make_unique<tagDEZ_IPPARACFG_V40>();
    return DEZ_GetDVRConfig(userID, DEZ_GET_IPPARACFG_V40, 0, ipPara.get(), sizeof *ipPara, nullptr) != 0;
}

void CNVR::FailAfterLogin(uint64_t error)
{
    DEZ_Logout_V30(m_userID.exchange(-1));
    SetLastErrorCode(error);
}

bool CNVR::Login()
{
    bool otherIdentity = false;
    {
        DOD_MutexGuard guard(m_mutex);
        if (m_userID.load() >= 0)
            return true;
        const tagNVRData data = GetData();
        std::string address;
        m_pendingRowWrite = false;
        m_pin.ClearAccountRefused();
        int id = LoginBySdk(data, address, otherIdentity);
        if (otherIdentity)
            LogOtherIdentity(data);
        if (id == kRefused && !otherIdentity)
            return false;
        if (id < 0 && !otherIdentity)
        {
            unsigned int number = DEZ_GetLastError();
            WriteLog(LOG_LEVEL_ERR, __FILE__, __LINE__,
                     "[qa][CNVR]Login NVR failed, NVR name: '%s', error code: %d, error message: '%s'",
                     data.Name, static_cast<int>(number), DEZ_GetErrorText(number));
            SetError(CErrorMgr::SubDeviceSdk, number);
            return false;
        }
        if (!otherIdentity)
        {
            tagNVRData row;
            {
                std::lock_guard<std::mutex> dataGuard(m_dataMutex);
                if (data.LoginType == LoginType::Type(2))
                    SetText(m_data.Address, address);
                row = m_data;
            }
            if (m_pendingRowWrite)
                CNVRDataProcess::Update(row);
        }
    }
    if (otherIdentity)
    {
        NotifyObservers(NVRIdentityRefused);
        return false;
    }
    NotifyObservers(NVRLoggedIn);
    WriteLog(LOG_LEVEL_INF, __FILE__, __LINE__, "[qa][CNVR]Login NVR successful, NVR name: '%s'",
             GetName().c_str());
    return true;
}

bool CNVR::AcceptReplacement()
{
    DOD_MutexGuard guard(m_mutex);
    const CIdentityPin::tagAnswered answered = m_pin.Refused();
    if (!answered.refused)
        return true; // nothing to take: a log-in succeeded meanwhile
    const tagNVRData before = GetData();
    if (!answered.serial.empty() && CNVRDataProcess::IsIdentifierExistWithoutLSH(answered.serial, before.LSH))
    {
        SetError(CErrorMgr::SubOwn, ErrSerialExists);
        return false;
    }
    if (!m_pin.AcceptCertificate(answered))
    {
        SetError(CErrorMgr::SubOwn, ErrNotStored);
        return false;
    }
    tagNVRData row;
    {
        std::lock_guard<std::mutex> dataGuard(m_dataMutex);
        SetText(m_data.Identifier, answered.serial);
        row = m_data;
    }
    if (!StoreChange(row, before))
        return false;
    m_pin.Forget();
    return true;
}

void CNVR::Logout()
{
    NotifyObservers(NVRLoggingOut);
    bool loggedOut = false;
    {
        DOD_MutexGuard guard(m_mutex);
        int id = m_userID.exchange(-1);
        if (id >= 0)
        {
            // Closing the session waits on the NVR, which the caller (the UI thread removing
            // it, the shutdown) must not.
            CSingleton<CSessionCloser>::Instance()->Close(id);
            loggedOut = true;
        }
    }
    if (loggedOut)
        NotifyObservers(NVRLoggedOut);
}

bool CNVR::IsTakenByOther(const std::string& name, const std::string& address, uint16_t port,
                          bool nameOnly) const
{
    const std::string wantedName = name.substr(0, 64);
    const std::string wantedAddress = address.substr(0, 64);
    auto sameName = [&](const tagNVRData& other) { return GetText(other.Name) == wantedName; };
    auto sameNameOrPlace = [&](const tagNVRData& other)
    { return sameName(other) || (GetText(other.Address) == wantedAddress && other.Port == port); };
    const uint32_t self = GetData().LSH;
    CNVRMgr* manager = CSingleton<CNVRMgr>::Instance();
    return nameOnly ? manager->IsCondition(sameName, self) : manager->IsCondition(sameNameOrPlace, self);
}

bool CNVR::ModifyInIPMode(const std::string& name, const std::string& address, uint16_t port,
                          const std::string& userName, const std::string& password)
{
    DOD_MutexGuard guard(m_mutex);
    return ModifyInIPOrComDomain(name, address, port, userName, password, LoginType::Type(0));
}

bool CNVR::ModifyInCommonDomainMode(const std::string& name, const std::string& address, uint16_t port,
                                    const std::string& userName, const std::string& password)
{
    DOD_MutexGuard guard(m_mutex);
    return ModifyInIPOrComDomain(name, address, port, userName, password, LoginType::Type(1));
}

bool CNVR::ModifyInIPOrComDomain(const std::string& name, const std::string& address, uint16_t port,
                                 const std::string& userName, const std::string& password,
                                 LoginType::Type type)
{
    DOD_MutexGuard guard(m_mutex);
    if (IsOnline() || name.empty() || address.empty() || userName.empty() ||
        IsTakenByOther(name, address, port, false))
        return false;
    tagNVRData row;
    tagNVRData before;
    {
        std::lock_guard<std::mutex> dataGuard(m_dataMutex);
        before = m_data;
        SetText(m_data.Name, name);
        SetText(m_data.Address, address);
        SetText(m_data.UserName, userName);
        SetText(m_data.UserPwd, password);
        m_data.Port = port;
        m_data.LoginType = type;
        row = m_data;
    }
    return StoreChange(row, before);
}

bool CNVR::ModifyInPrivateDomainMode(const std::string& name, uint16_t port, const std::string& userName,
                                     const std::string& password, const std::string& ipServerAddr,
                                     const std::string& deviceID)
{
    DOD_MutexGuard guard(m_mutex);
    if (name.empty() || userName.empty() || ipServerAddr.empty() || deviceID.empty() ||
        IsTakenByOther(name, std::string(), 0, true))
        return false;
    tagNVRData row;
    tagNVRData before;
    {
        std::lock_guard<std::mutex> dataGuard(m_dataMutex);
        before = m_data;
        SetText(m_data.Name, name);
        m_data.Port = port;
        SetText(m_data.UserName, userName);
        SetText(m_data.UserPwd, password);
        SetText(m_data.IPServerAddr, ipServerAddr);
        m_data.LoginType = LoginType::Type(2);
        SetText(m_data.IDForLoginIPServer, deviceID);
        row = m_data;
    }
    return StoreChange(row, before);
}

bool CNVR::StoreChange(const tagNVRData& row, const tagNVRData& before)
{
    if (CNVRDataProcess::Update(row))
    {
        m_pin.ClearAccountRefused();
        return true;
    }
    {
        std::lock_guard<std::mutex> dataGuard(m_dataMutex);
        m_data = before;
    }
    SetError(CErrorMgr::SubOwn, CBaseProcess::GetKeyProblem().empty() ? ErrNotStored : ErrKeyUnusable);
    return false;
}

bool CNVR::CheckTime()
{
    DOD_MutexGuard guard(m_mutex);
    if (!IsOnline())
        return false;
    DEZ_TIME now = LocalDeviceTime();
    return DEZ_SetDVRConfig(GetUserID(), DEZ_SET_TIMECFG, 0, &now, sizeof now) != 0;
}

} // namespace Dizid

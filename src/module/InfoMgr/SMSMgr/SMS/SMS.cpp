#include "module/InfoMgr/SMSMgr/SMS/SMS.h"

#include "module/InfoMgr/SMSMgr/SMS/SMSMgr.h"
#include "module/Public/ErrorMgr.h"
#include "module/Public/Singleton.h"
#include "platform/StreamLink/StreamLink.h"
#include "platform/StreamLink/TlsLink.h"

namespace Dizid
{

namespace
{

// The error catalogue files the servers' numbers under main module 3.
constexpr CErrorMgr::ErrorMgrMainModule kSMSMainModule = CErrorMgr::MainPlayback;

// Closes a stream client when the exchange ends, whichever way.
class CClient
{
public:
    CClient(const std::string& address, uint16_t port) : m_handle(MF_ClientInit(address.c_str(), port)) {}
    ~CClient()
    {
        if (m_handle != 0)
            MF_ClientDestroy(m_handle);
    }
    CClient(const CClient&) = delete;
    CClient& operator=(const CClient&) = delete;

    MF_HANDLE Handle() const { return m_handle; }

private:
    MF_HANDLE m_handle;
};

} // namespace

CSMS::CSMS(const tagSMSData& data)
    : m_data(data), m_linkState(data.CertFingerprint[0] != '\0' ? LinkTls : LinkNotPinned)
{
}

CSMS::~CSMS() = default;

tagSMSData CSMS::GetData() const
{
    std::lock_guard<std::mutex> guard(m_dataMutex);
    return m_data;
}

uint32_t CSMS::GetLSH() const
{
    std::lock_guard<std::mutex> guard(m_dataMutex);
    return m_data.LSH;
}

std::string CSMS::GetName() const
{
    std::lock_guard<std::mutex> guard(m_dataMutex);
    return GetText(m_data.Name);
}

std::string CSMS::GetAddress() const
{
    std::lock_guard<std::mutex> guard(m_dataMutex);
    return GetText(m_data.Address);
}

uint16_t CSMS::GetPort() const
{
    std::lock_guard<std::mutex> guard(m_dataMutex);
    return m_data.Port;
}

void CSMS::SetError(uint32_t subModule, uint32_t number)
{
    SetLastErrorCode(CErrorMgr::CreateErrorCode(
        kSMSMainModule, static_cast<CErrorMgr::ErrorMgrSubModule>(subModule), number));
}

void CSMS::WriteRow()
{
    CSMSDataProcess::Update(GetData());
}

bool CSMS::SetAddrAndPort(const std::string& address, uint16_t port)
{
    DOD_MutexGuard guard(m_mutex);
    if (address.empty())
    {
        SetError(CErrorMgr::SubOwn, ErrFieldEmpty);
        return false;
    }
    if (CSingleton<CSMSMgr>::Instance()->IsCondition(CSMSMgr::SamePlace(address, port), GetLSH()))
    {
        SetError(CErrorMgr::SubOwn, ErrInUse);
        return false;
    }
    {
        std::lock_guard<std::mutex> dataGuard(m_dataMutex);
        const std::string wanted = address.substr(0, 64);
        if (GetText(m_data.Address) == wanted && m_data.Port == port)
            return true;
        SetText(m_data.Address, wanted);
        m_data.Port = port;
    }
    WriteRow();
    NotifyObservers(SMSPlaceChanged);
    return true;
}

bool CSMS::SetName(const std::string& name)
{
    {
        DOD_MutexGuard guard(m_mutex);
        if (name.empty())
        {
            SetError(CErrorMgr::SubOwn, ErrFieldEmpty);
            return false;
        }
        if (CSingleton<CSMSMgr>::Instance()->IsCondition(CSMSMgr::SameName(name), GetLSH()))
        {
            SetError(CErrorMgr::SubOwn, ErrInUse);
            return false;
        }
        std::lock_guard<std::mutex> dataGuard(m_dataMutex);
        const std::string wanted = name.substr(0, 64);
        if (GetText(m_data.Name) == wanted)
            return true;
        SetText(m_data.Name, wanted);
    }
    WriteRow();
    NotifyObservers(SMSPlaceChanged);
    return true;
}

CSMS::LinkState CSMS::ReadCertificate(const std::string& address, uint16_t port, std::string& fingerprint)
{
    char found[VTLS_FINGERPRINT_SIZE] = {};
    const bool read = VTLS_ProbeServer(address.c_str(), port, found) == 0;
    fingerprint = read ? found : "";
    if (read)
        return LinkTls;
    return VTLS_GetLastError() == VTLS_ERR_PLAIN_ONLY ? LinkPlainOnly : LinkUnreachable;
}

void CSMS::SetSecurity(const std::string& fingerprint, bool plainRtsp, LinkState state)
{
    {
        DOD_MutexGuard guard(m_mutex);
        std::lock_guard<std::mutex> dataGuard(m_dataMutex);
        SetText(m_data.CertFingerprint, fingerprint.substr(0, 64));
        m_data.PlainRtsp = plainRtsp ? 1 : 0;
        m_linkState = state;
        m_seenFingerprint.clear();
    }
    WriteRow();
    NotifyObservers(SMSSecurityChanged);
}

void CSMS::SetLinkState(LinkState state, const std::string& seen)
{
    {
        std::lock_guard<std::mutex> dataGuard(m_dataMutex);
        if (m_linkState == state && m_seenFingerprint == seen)
            return;
        m_linkState = state;
        m_seenFingerprint = seen;
    }
    NotifyObservers(SMSSecurityChanged);
}

std::string CSMS::ShownFingerprint(const std::string& fingerprint)
{
    return StreamLink::ShownFingerprint(fingerprint);
}

CSMS::LinkState CSMS::GetLinkState() const
{
    std::lock_guard<std::mutex> guard(m_dataMutex);
    return m_linkState;
}

std::string CSMS::GetSeenFingerprint() const
{
    std::lock_guard<std::mutex> guard(m_dataMutex);
    return m_seenFingerprint;
}

void CSMS::SetProtocolType(tagSMSData::ProtocolType type)
{
    {
        DOD_MutexGuard guard(m_mutex);
        std::lock_guard<std::mutex> dataGuard(m_dataMutex);
        if (m_data.Protocol == type)
            return;
        m_data.Protocol = type;
    }
    WriteRow();
    NotifyObservers(SMSProtocolChanged);
}

bool CSMS::SetRemoteConfig(uint16_t rtspPort, uint16_t poolLower, uint16_t poolUpper, uint16_t privatePort)
{
    DOD_MutexGuard guard(m_mutex);
    const std::string address = GetAddress();
    {
        CClient client(address, privatePort);
        if (client.Handle() == 0)
        {
            SetError(CErrorMgr::SubStreamClient, ErrClientInit);
            return false;
        }
        int error = 0;
        if (MF_ClientRemoteConfig(client.Handle(), rtspPort, privatePort, poolUpper, poolLower, &error) != 0)
        {
            SetError(CErrorMgr::SubStreamClient, static_cast<uint32_t>(error));
            return false;
        }
    }
    return SetAddrAndPort(address, rtspPort);
}

bool CSMS::GetRemoteConfig(uint16_t& poolLower, uint16_t& poolUpper, uint16_t& rtspPort)
{
    CClient client(GetAddress(), s_nPrivatePort);
    if (client.Handle() == 0)
    {
        SetError(CErrorMgr::SubStreamClient, ErrClientInit);
        return false;
    }
    int error = 0;
    if (MF_StateQuery(client.Handle(), nullptr, nullptr, &poolLower, &poolUpper, &rtspPort, &error) != 0)
    {
        SetError(CErrorMgr::SubStreamClient, static_cast<uint32_t>(error));
        return false;
    }
    return true;
}

} // namespace Dizid

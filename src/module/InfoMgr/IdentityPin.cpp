#include "module/InfoMgr/IdentityPin.h"

namespace Dizid
{

CIdentityPin::CIdentityPin(EPinOwner owner, uint32_t lsh)
    : m_owner(owner), m_lsh(lsh), m_fingerprint(CIdentityPinDataProcess::Select(owner, lsh))
{
}

bool CIdentityPin::IsAccountRefusal(unsigned int sdkError)
{
    return sdkError == DEZ_ERR_PASSWORD || sdkError == DEZ_ERR_USER_LOCKED || sdkError == DEZ_ERR_USER_ID;
}

int CIdentityPin::Login(const std::string& address, uint16_t port, const std::string& userName,
                        const std::string& password, DEZ_DEVICEINFO_V30& info, unsigned int& error)
{
    const std::string pinned = Fingerprint();
    char shown[DEZ_FINGERPRINT_BUFFER] = {};
    const int id = DEZ_Login_Pinned(address.c_str(), port, userName.c_str(), password.c_str(), pinned.c_str(),
                                    shown, &info);
    error = id < 0 ? DEZ_GetLastError() : 0;
    m_accountRefused = id < 0 && IsAccountRefusal(error);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_shown = shown;
    if (id < 0 && error == DEZ_ERR_CERTIFICATE_CHANGED)
        m_refused = tagAnswered{true, std::string(), -1, m_shown};
    return id;
}

bool CIdentityPin::IsOther(const std::string& registeredSerial, int32_t registeredType,
                           const std::string& serial, int32_t type)
{
    return (!registeredSerial.empty() && registeredSerial != serial) ||
           (registeredType >= 0 && registeredType != type);
}

void CIdentityPin::RefuseReported(const std::string& serial, int32_t type)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_refused = tagAnswered{true, serial, type, std::string()};
}

bool CIdentityPin::Passed()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_refused = tagAnswered();
    if (!m_fingerprint.empty() || m_shown.empty())
        return true;
    if (!CIdentityPinDataProcess::Store(m_owner, m_lsh, m_shown))
        return false;
    m_fingerprint = m_shown;
    return true;
}

CIdentityPin::tagAnswered CIdentityPin::Refused() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_refused;
}

bool CIdentityPin::AcceptCertificate(const tagAnswered& answered)
{
    if (answered.fingerprint.empty())
        return true;
    if (!CIdentityPinDataProcess::Store(m_owner, m_lsh, answered.fingerprint))
        return false;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_fingerprint = answered.fingerprint;
    return true;
}

void CIdentityPin::Forget()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_refused = tagAnswered();
    m_accountRefused = false;
}

std::string CIdentityPin::Fingerprint() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_fingerprint;
}

} // namespace Dizid

// Opening and closing a guarded object's alarm channel.
#include "module/Alarm/Core/Arming/AlarmGuard.h"

#include "module/Log/logmodule/LogModule.h"
#include "module/Public/HandleException.h"

#include <cstdio>
#include <vector>

namespace Dizid
{
namespace
{
// The conversion letters of a format, "%%" skipped; false on a conversion with flags,
// width or length (anything but a plain letter after %).
bool Conversions(const char* format, std::string& letters)
{
    for (const char* at = format; *at != '\0'; ++at)
    {
        if (*at != '%')
        {
            continue;
        }
        ++at;
        if (*at == '%')
        {
            continue;
        }
        if (*at != 's' && *at != 'd')
        {
            return false;
        }
        letters += *at;
    }
    return true;
}
} // namespace

std::string FormatGuardFailure(const char* format, const char* fallback, const std::string& name,
                               unsigned int error)
{
    std::string letters;
    const char* chosen =
        format != nullptr && Conversions(format, letters) && letters == "sd" ? format : fallback;
    const int size = std::snprintf(nullptr, 0, chosen, name.c_str(), static_cast<int>(error));
    if (size < 0)
    {
        return std::string();
    }
    std::vector<char> text(static_cast<size_t>(size) + 1);
    std::snprintf(text.data(), text.size(), chosen, name.c_str(), static_cast<int>(error));
    return std::string(text.data(), static_cast<size_t>(size));
}

CAlarmGuard::CAlarmGuard(std::shared_ptr<CAlarmGuardTarget> target, bool observe, tagGuardServices services,
                         const char* failureFormat, const char* defaultFormat, const char* logTag)
    : m_Target(std::move(target)), m_bObserve(observe), m_Services(std::move(services)),
      m_FailureFormat(failureFormat), m_DefaultFormat(defaultFormat), m_LogTag(logTag)
{
    if (m_bObserve && m_Target && m_Target->Exists())
    {
        RegisterWith(m_Target->GetObservable());
    }
}

CAlarmGuard::~CAlarmGuard()
{
    // No notification of the object may reach a guard being destroyed.
    UnregisterWithAll();
    OffGuard();
}

bool CAlarmGuard::OnGuard()
{
    std::string failure;
    {
        DOD_MutexGuard guard(m_Mutex);
        try
        {
            if (!m_Target->Exists() || !m_Target->IsReady())
            {
                return false;
            }
            const int loginId = m_Target->GetLoginId();
            if (m_AlarmHandle != -1 && m_ArmedLoginId == loginId)
            {
                return true;
            }
            if (m_AlarmHandle != -1)
            {
                CloseLocked(); // the channel went with the earlier log-in
            }
            m_AlarmHandle = m_Services.sdk->SetupAlarmChan(loginId);
            if (m_AlarmHandle != -1)
            {
                m_ArmedLoginId = loginId;
                m_Services.armedLinks->Add(loginId);
            }
            else
            {
                failure = FailureText(m_Services.sdk->LastError());
                WriteLog(LOG_LEVEL_DBG, __FILE__, __LINE__, "[qa][%s::OnGuard]%s", m_LogTag, failure.c_str());
            }
        }
        catch (const CHandleException&)
        {
            return false;
        }
    }
    if (failure.empty())
    {
        NotifyObservers(AlarmGuardState::Armed);
        return true;
    }
    if (m_Services.reportFailure)
    {
        m_Services.reportFailure(failure);
    }
    return false;
}

void CAlarmGuard::OffGuard()
{
    {
        DOD_MutexGuard guard(m_Mutex);
        if (m_AlarmHandle == -1)
        {
            return;
        }
        CloseLocked();
    }
    NotifyObservers(AlarmGuardState::Disarmed);
}

void CAlarmGuard::Update()
{
    try
    {
        switch (m_Target->ReadEvent())
        {
        case CAlarmGuardTarget::Event::LoggedIn:
            OnGuard();
            break;
        case CAlarmGuardTarget::Event::LoggingOut:
            OffGuard();
            break;
        case CAlarmGuardTarget::Event::Other:
            break;
        }
    }
    catch (const CHandleException&)
    {
        // The object went while it notified: nothing to follow any more.
    }
}

bool CAlarmGuard::IsArmed() const
{
    DOD_MutexGuard guard(m_Mutex);
    return m_AlarmHandle != -1;
}

int CAlarmGuard::GetAlarmHandle() const
{
    DOD_MutexGuard guard(m_Mutex);
    return m_AlarmHandle;
}

void CAlarmGuard::CloseLocked()
{
    // The result does not matter: the SDK forgets the channel either way (and has
    // closed it already when its log-in ended).
    m_Services.sdk->CloseAlarmChan(m_AlarmHandle);
    m_Services.armedLinks->Remove(m_ArmedLoginId);
    m_AlarmHandle = -1;
    m_ArmedLoginId = -1;
}

std::string CAlarmGuard::FailureText(unsigned int error) const
{
    std::string name;
    try
    {
        name = m_Target->GetName();
    }
    catch (const CHandleException&)
    {
    }
    return FormatGuardFailure(m_FailureFormat, m_DefaultFormat, name, error);
}

} // namespace Dizid

#include "module/InfoMgr/SystemCfgMgr/SystemCfg/EmailCfg.h"

#include "module/Log/logmodule/LogModule.h"
#include "module/Public/Error.h"

namespace Dizid
{

CEmailCfg::CEmailCfg(const tagEmailData& record) : m_data(record) {}

CEmailCfg::~CEmailCfg()
{
    try
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!SaveLocked())
        {
            DIZID_LOG_ERR("[qa][CEmailCfg::~CEmailCfg]Pending e-mail settings could not be saved");
        }
    }
    catch (const CError& error)
    {
        DIZID_LOG_ERR("[qa][CEmailCfg::~CEmailCfg]Pending e-mail settings could not be saved: [%d] %s",
                      error.GetErrorLevel2(), error.GetErrorMsg().c_str());
    }
}

tagEmailData CEmailCfg::GetData() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_data;
}

bool CEmailCfg::IsModified() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_bModified;
}

template <class T>
bool CEmailCfg::SetValue(T& field, T value)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (field != value)
    {
        field = value;
        m_bModified = true;
    }
    return true;
}

template <size_t N>
bool CEmailCfg::SetTextField(char (&field)[N], const std::string& text)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (GetText(field) != text.substr(0, N - 1))
    {
        SetText(field, text);
        m_bModified = true;
    }
    return true;
}

bool CEmailCfg::SetSMTPAddr(const std::string& address)
{
    return SetTextField(m_data.SMTPAddr, address);
}

bool CEmailCfg::SetSMTPPort(uint16_t port)
{
    return SetValue(m_data.SMTPPort, port);
}

bool CEmailCfg::SetSMTPUserName(const std::string& name)
{
    return SetTextField(m_data.SMTPUserName, name);
}

bool CEmailCfg::SetSMTPPwd(const std::string& password)
{
    return SetTextField(m_data.SMTPPwd, password);
}

bool CEmailCfg::SetEmailFrom(const std::string& address)
{
    return SetTextField(m_data.EmailFrom, address);
}

bool CEmailCfg::SetEmailTo(const std::string& address)
{
    return SetTextField(m_data.EmailTo, address);
}

bool CEmailCfg::SetSSL(bool on)
{
    return SetValue(m_data.IsSSL, on);
}

bool CEmailCfg::Save()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return SaveLocked();
}

bool CEmailCfg::SaveLocked()
{
    if (!m_bModified)
    {
        return true;
    }
    if (!CEmailDataProcess::Update(m_data))
    {
        return false;
    }
    m_bModified = false;
    return true;
}

bool CEmailCfg::SaveRecord(const tagEmailData& record)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!CEmailDataProcess::Update(record))
    {
        return false;
    }
    m_data = record;
    m_bModified = false;
    return true;
}

bool CEmailCfg::Clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!CEmailDataProcess::DeleteAll())
    {
        return false;
    }
    m_data = tagEmailData();
    m_data.SMTPPort = s_nDefaultPort;
    m_data.IsSSL = false;
    m_bModified = false;
    return true;
}

} // namespace Dizid

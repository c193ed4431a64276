#include "module/InfoMgr/SystemCfgMgr/SystemCfg/SystemCfgMgr.h"

#include "module/Public/Error.h"

namespace Dizid
{

namespace
{

// GBK: "数据库数据异常，" (the database data is abnormal), then the failed read.
const char kNoSettingsRow[] = "\xca\xfd\xbe\xdd\xbf\xe2\xca\xfd\xbe\xdd\xd2\xec\xb3\xa3\xa3\xac"
                              "CSystemParamDataProcess::Select(struSysParamData, "
                              "SYSTEM_PARAM_DATA::Default)";

std::unique_ptr<CSystemCfg> LoadSystemCfg()
{
    tagSystemParamData record;
    if (CSystemParamDataProcess::Select(record, tagSystemParamData::CustomizeConfig))
    {
        return std::unique_ptr<CSystemCfg>(new CSystemCfg(record, false));
    }
    if (CSystemParamDataProcess::Select(record, tagSystemParamData::FactoryConfig))
    {
        return std::unique_ptr<CSystemCfg>(new CSystemCfg(record, true));
    }
    throw CError(CError::DataInconsistent, kNoSettingsRow, 0);
}

std::unique_ptr<CEmailCfg> LoadEmailCfg()
{
    tagEmailData record;
    record.SMTPPort = CEmailCfg::s_nDefaultPort;
    CEmailDataProcess::Select(record);
    return std::unique_ptr<CEmailCfg>(new CEmailCfg(record));
}

} // namespace

CSystemCfgMgr::CSystemCfgMgr() = default;

CSystemCfgMgr::~CSystemCfgMgr()
{
    UninitSystemMgr();
}

void CSystemCfgMgr::InitSystemMgr()
{
    // Read both before publishing either, so a failed start leaves nothing half made.
    std::unique_ptr<CSystemCfg> systemCfg = LoadSystemCfg();
    std::unique_ptr<CEmailCfg> emailCfg = LoadEmailCfg();
    UninitSystemMgr();
    std::lock_guard<std::mutex> lock(m_mutex);
    m_pSystemCfg = std::move(systemCfg);
    m_pEmailCfg = std::move(emailCfg);
}

void CSystemCfgMgr::UninitSystemMgr()
{
    std::unique_ptr<CSystemCfg> systemCfg;
    std::unique_ptr<CEmailCfg> emailCfg;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        systemCfg = std::move(m_pSystemCfg);
        emailCfg = std::move(m_pEmailCfg);
    }
    // Destroyed outside the lock: their destructors write pending changes.
    systemCfg.reset();
    emailCfg.reset();
}

CSystemCfg* CSystemCfgMgr::GetSystemCfg() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_pSystemCfg.get();
}

CEmailCfg* CSystemCfgMgr::GetEmailCfg() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_pEmailCfg.get();
}

bool CSystemCfgMgr::GetSystemParam(tagSystemParamData& out) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_pSystemCfg)
    {
        return false;
    }
    out = m_pSystemCfg->GetData();
    return true;
}

bool CSystemCfgMgr::GetEmail(tagEmailData& out) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_pEmailCfg)
    {
        return false;
    }
    out = m_pEmailCfg->GetData();
    return true;
}

} // namespace Dizid

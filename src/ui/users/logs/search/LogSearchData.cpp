#include "ui/users/logs/search/LogSearchData.h"

#include "module/InfoMgr/DataProcess/AlarmLogDataProcess.h"
#include "module/InfoMgr/DataProcess/OperationLogDataProcess.h"
#include "module/InfoMgr/DataProcess/SystemLogDataProcess.h"
#include "module/InfoMgr/UserMgr/User/UserMgr.h"
#include "module/Public/Singleton.h"
#include "ui/users/logs/search/AlarmLogSearchData.h"
#include "ui/users/logs/search/OperatorLogSearchData.h"
#include "ui/users/logs/search/SystemLogSearchData.h"

void CLogSearchData::ResolveUserName(uint32_t userLSH)
{
    const Dizid::CUser* user = Dizid::CSingleton<Dizid::CUserMgr>::Instance()->FindUserByLSH(userLSH);
    if (user != nullptr)
        m_strUserName = user->GetName();
}

std::vector<CLogSearchData*> TransformLogs(const std::vector<Dizid::tagALarmLog>& alarms,
                                           const std::vector<Dizid::tagOperationLog>& operations,
                                           const std::vector<Dizid::tagSystemLog>& systems)
{
    std::vector<CLogSearchData*> adapters;
    adapters.reserve(alarms.size() + operations.size() + systems.size());
    auto position = [&adapters] { return static_cast<int>(adapters.size()); };
    for (const Dizid::tagALarmLog& row : alarms)
        adapters.push_back(new CAlarmLogSearchData(&row, position()));
    for (const Dizid::tagOperationLog& row : operations)
        adapters.push_back(new COperatorLogSearchData(&row, position()));
    for (const Dizid::tagSystemLog& row : systems)
        adapters.push_back(new CSystemLogSearchData(&row, position()));
    return adapters;
}

#include "ui/users/logs/search/SystemLogSearchData.h"

#include "module/InfoMgr/DataProcess/SystemLogDataProcess.h"

CSystemLogSearchData::CSystemLogSearchData(const Dizid::tagSystemLog* row, int position)
    : m_pRow(row), m_nPosition(position)
{
    ResolveUserName(row->CurrentUserLSH);
}

time_t CSystemLogSearchData::GetHappenTime() const
{
    return m_pRow->HappenTime;
}

std::string CSystemLogSearchData::GetContent() const
{
    return m_pRow->Content;
}

uint32_t CSystemLogSearchData::GetUserLSH() const
{
    return m_pRow->CurrentUserLSH;
}

int32_t CSystemLogSearchData::GetLogType() const
{
    return m_pRow->LogType;
}

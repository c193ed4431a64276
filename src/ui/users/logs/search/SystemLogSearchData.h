// A system-log row (log-in, log-out, lock, unlock): only the user's name is resolved.
#pragma once

#include "module/InfoMgr/DataProcess/SystemLogDataProcess.h"
#include "ui/users/logs/search/LogSearchData.h"

class CSystemLogSearchData : public CRecordLogSearchData<Dizid::tagSystemLog>
{
public:
    CSystemLogSearchData(const Dizid::tagSystemLog* row, int position) : CRecordLogSearchData(row, position)
    {
    }

    int32_t GetID() const override { return 0; }
    uint32_t GetChannelLSH() const override { return Dizid::INVALID_LSH; }
    std::string GetComment() const override { return std::string(); }
};

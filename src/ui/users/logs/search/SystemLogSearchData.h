// A system-log row (log-in, log-out, lock, unlock): only the user's name is resolved.
#pragma once

#include "ui/users/logs/search/LogSearchData.h"

class CSystemLogSearchData : public CLogSearchData
{
public:
    CSystemLogSearchData(const Dizid::tagSystemLog* row, int position);

    int32_t GetID() const override { return 0; }
    int32_t GetMaxNum() const override { return m_nPosition; }
    time_t GetHappenTime() const override;
    std::string GetContent() const override;
    uint32_t GetUserLSH() const override;
    uint32_t GetChannelLSH() const override { return s_nNone; }
    int32_t GetLogType() const override;
    std::string GetComment() const override { return std::string(); }

private:
    const Dizid::tagSystemLog* m_pRow;
    int m_nPosition;
};

// An alarm-log row: names of its device and of the channel on that device; never an action.
#pragma once

#include "ui/users/logs/search/LogSearchData.h"

class CAlarmLogSearchData : public CLogSearchData
{
public:
    CAlarmLogSearchData(const Dizid::tagALarmLog* row, int position);

    int32_t GetID() const override { return 1; }
    int32_t GetMaxNum() const override { return m_nPosition; }
    time_t GetHappenTime() const override;
    std::string GetContent() const override;
    uint32_t GetUserLSH() const override;
    // -1 for an alarm of the device itself.
    uint32_t GetChannelLSH() const override;
    int32_t GetLogType() const override;
    std::string GetComment() const override;
    std::string GetAlarmDetail() const override;

private:
    const Dizid::tagALarmLog* m_pRow;
    int m_nPosition;
};

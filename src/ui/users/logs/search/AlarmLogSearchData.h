// An alarm-log row: names of its device and of the channel on that device; never an action.
#pragma once

#include "module/InfoMgr/DataProcess/AlarmLogDataProcess.h"
#include "ui/users/logs/search/LogSearchData.h"

class CAlarmLogSearchData : public CRecordLogSearchData<Dizid::tagALarmLog>
{
public:
    CAlarmLogSearchData(const Dizid::tagALarmLog* row, int position);

    int32_t GetID() const override { return 1; }
    // -1 for an alarm of the device itself.
    uint32_t GetChannelLSH() const override { return m_pRow->ChannelLSH; }
    std::string GetComment() const override { return m_pRow->Comment; }
    std::string GetAlarmDetail() const override { return m_pRow->Details; }
};

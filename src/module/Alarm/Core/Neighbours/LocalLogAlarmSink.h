// The alarm log writer's sink on the information model: the user manager's current
// user and the local-log manager's queue.
#pragma once

#include "module/Alarm/Core/Neighbours/AlarmLogSink.h"

namespace Dizid
{

class CUserMgr;
class CLocalLogMgr;

// Threads: any thread; both managers guard themselves.  Neither manager is owned;
// both must outlive the sink's users.
class CLocalLogAlarmSink : public CAlarmLogSink
{
public:
    CLocalLogAlarmSink(const CUserMgr& users, CLocalLogMgr& logs);

    bool GetCurrentUserLSH(uint32_t& userLSH) const override;
    void AddAlarmLog(uint32_t deviceLSH, uint32_t channelLSH, uint32_t nvrLSH, uint32_t decoderLSH,
                     time_t happenTime, int32_t type, const std::string& content, const std::string& details,
                     uint32_t userLSH) override;

private:
    const CUserMgr& m_Users;
    CLocalLogMgr& m_Logs;
};

// The sink on the process-wide managers (CSingleton<CUserMgr>, CSingleton<CLocalLogMgr>),
// for the application's alarm log writer.
CAlarmLogSink& LocalLogAlarmSink();

} // namespace Dizid

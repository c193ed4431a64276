#include "module/Alarm/Core/Neighbours/LocalLogAlarmSink.h"

#include "module/InfoMgr/LocalLogMgr/LocalLogMgr/LocalLogMgr.h"
#include "module/InfoMgr/UserMgr/User/UserMgr.h"
#include "module/Public/Singleton.h"

namespace Dizid
{

CLocalLogAlarmSink::CLocalLogAlarmSink(const CUserMgr& users, CLocalLogMgr& logs)
    : m_Users(users), m_Logs(logs)
{
}

bool CLocalLogAlarmSink::GetCurrentUserLSH(uint32_t& userLSH) const
{
    tagUserData user;
    if (!m_Users.GetCurrentUserData(user))
    {
        return false;
    }
    userLSH = user.LSH;
    return true;
}

void CLocalLogAlarmSink::AddAlarmLog(uint32_t deviceLSH, uint32_t channelLSH, uint32_t nvrLSH,
                                     uint32_t decoderLSH, time_t happenTime, int32_t type,
                                     const std::string& content, const std::string& details, uint32_t userLSH)
{
    // The alarm-log types are the alarm kind numbers.
    m_Logs.AddAlarmLog(deviceLSH, channelLSH, nvrLSH, decoderLSH, happenTime,
                       static_cast<tagALarmLog::LogTypes>(type), content, details, userLSH);
}

CAlarmLogSink& LocalLogAlarmSink()
{
    static CLocalLogAlarmSink sink(*CSingleton<CUserMgr>::Instance(), *CSingleton<CLocalLogMgr>::Instance());
    return sink;
}

} // namespace Dizid

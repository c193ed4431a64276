#include "module/InfoMgr/LocalLogMgr/LocalLogMgr/LocalLogMgr.h"

#include <chrono>
#include <exception>
#include <utility>

#include "module/InfoMgr/DataProcess/BaseProcess.h"
#include "module/InfoMgr/SystemCfgMgr/SystemCfg/SystemCfgMgr.h"
#include "module/Log/logmodule/LogModule.h"
#include "module/Public/Error.h"
#include "module/Public/HandleException.h"

namespace Dizid
{

namespace
{

class CAlarmLogInsertCmd : public CLocalLogCmd
{
public:
    explicit CAlarmLogInsertCmd(const tagALarmLog& log) : m_log(log) {}
    bool Execute() override { return CAlarmLogDataProcess::InsertInto(m_log); }

private:
    tagALarmLog m_log;
};

class CAlarmLogUpdateCommentCmd : public CLocalLogCmd
{
public:
    CAlarmLogUpdateCommentCmd(const std::string& comment, const tagALarmLog& key)
        : m_strComment(comment), m_key(key)
    {
    }
    bool Execute() override
    {
        return CAlarmLogDataProcess::Update(m_strComment, m_key.DeviceLSH, m_key.ChannelLSH, m_key.NVRLSH,
                                            m_key.DecoderLSH, m_key.HappenTime, m_key.LogType,
                                            GetText(m_key.Details), m_key.CurrentUserLSH);
    }

private:
    std::string m_strComment;
    tagALarmLog m_key;
};

class COperationLogInsertCmd : public CLocalLogCmd
{
public:
    explicit COperationLogInsertCmd(const tagOperationLog& log) : m_log(log) {}
    bool Execute() override { return COperationLogDataProcess::InsertInto(m_log); }

private:
    tagOperationLog m_log;
};

class CSystemLogInsertCmd : public CLocalLogCmd
{
public:
    explicit CSystemLogInsertCmd(const tagSystemLog& log) : m_log(log) {}
    bool Execute() override { return CSystemLogDataProcess::InsertInto(m_log); }

private:
    tagSystemLog m_log;
};

uint32_t RetentionFromSettings()
{
    tagSystemParamData settings;
    if (!CSingleton<CSystemCfgMgr>::Instance()->GetSystemParam(settings))
    {
        return 0;
    }
    return settings.LogRetentionTime;
}

tagLocalLogMgrOptions DefaultOptions()
{
    tagLocalLogMgrOptions options;
    options.clock = [] { return time(nullptr); };
    options.retentionDays = RetentionFromSettings;
    return options;
}

tagALarmLog AlarmRecord(uint32_t deviceLSH, uint32_t channelLSH, uint32_t nvrLSH, uint32_t decoderLSH,
                        time_t time, tagALarmLog::LogTypes type, const std::string& details, uint32_t userLSH)
{
    tagALarmLog log;
    log.DeviceLSH = deviceLSH;
    log.ChannelLSH = channelLSH;
    log.NVRLSH = nvrLSH;
    log.DecoderLSH = decoderLSH;
    log.HappenTime = time;
    log.LogType = type;
    SetText(log.Details, details);
    log.CurrentUserLSH = userLSH;
    return log;
}

// Whose alarm an entry is, for the queue's cap per source: the device, else the NVR, else the
// decoder (each key kind apart).
int64_t AlarmSource(const tagALarmLog& log)
{
    const uint32_t keys[] = {log.DeviceLSH, log.NVRLSH, log.DecoderLSH};
    for (int64_t kind = 0; kind < 3; ++kind)
    {
        if (keys[kind] != INVALID_LSH)
            return (kind << 32) | keys[kind];
    }
    return CFloodGate::kNoLink;
}

// Runs one step of a pass; a failure is logged and the pass goes on.
template <class Step>
bool RunGuarded(const char* what, Step step)
{
    try
    {
        return step();
    }
    catch (const CError& error)
    {
        DIZID_LOG_ERR("[qa][CLocalLogMgr::ExecuteCmd]%s failed: [%d][%d] %s", what, error.GetErrorLevel1(),
                      error.GetErrorLevel2(), error.GetErrorMsg().c_str());
    }
    catch (const std::exception& error)
    {
        DIZID_LOG_ERR("[qa][CLocalLogMgr::ExecuteCmd]%s failed: %s", what, error.what());
    }
    return false;
}

} // namespace

CLocalLogMgr::CLocalLogMgr() : CLocalLogMgr(DefaultOptions()) {}

CLocalLogMgr::CLocalLogMgr(const tagLocalLogMgrOptions& options) : m_options(options)
{
    tagLocalLogMgrOptions defaults = DefaultOptions();
    if (!m_options.clock)
    {
        m_options.clock = defaults.clock;
    }
    if (!m_options.retentionDays)
    {
        m_options.retentionDays = defaults.retentionDays;
    }
    m_tmNextClearDay = m_options.clock();
}

CLocalLogMgr::~CLocalLogMgr()
{
    m_Pause.Stop();
    EndThread();
}

void CLocalLogMgr::InitLocalLogMgr()
{
    RunGuarded("Expiry at start",
               [this]
               {
                   ClearExpiredLog();
                   return true;
               });
    m_Pause.Arm();
    BeginThread();
}

void CLocalLogMgr::UninitLocalLogMgr()
{
    // The stop stays set, so a worker between its pause and the exit check cannot start
    // another full pause.
    m_Pause.Stop();
    EndThread();
    ExecuteCmd();
}

bool CLocalLogMgr::InitInstance()
{
    // "Thread started" (GBK).
    DIZID_LOG_INF("[qa][CLocalLogMgr::InitInstance]\xbf\xaa\xca\xbc\xcf\xdf\xb3\xcc");
    return true;
}

void CLocalLogMgr::ExitInstance()
{
    // "Thread ended" (GBK).
    DIZID_LOG_INF("[qa][CLocalLogMgr::ExitInstance]\xbd\xe1\xca\xf8\xcf\xdf\xb3\xcc");
}

bool CLocalLogMgr::Run()
{
    if (HasQueued())
    {
        ExecuteCmd();
    }
    // Drops of the last second of a burst get their line here.
    ReportDropped();
    // Cut short only to stop.
    m_Pause.Wait(std::chrono::milliseconds(m_options.passIntervalMs));
    return true;
}

void CLocalLogMgr::Enqueue(std::unique_ptr<CLocalLogCmd> command, int64_t source)
{
    {
        DOD_MutexGuard guard(m_queueMutex);
        if (m_gate.Admit(source))
        {
            m_queue.push_back(std::move(command));
            return;
        }
    }
    ReportDropped();
}

void CLocalLogMgr::ReportDropped()
{
    uint64_t dropped = 0;
    uint64_t recent = 0;
    if (m_gate.TakeReport(static_cast<int64_t>(m_options.clock()), dropped, recent))
    {
        DIZID_LOG_ERR("[qa][CLocalLogMgr::Enqueue]log queue full: %llu entries dropped, %llu so far",
                      static_cast<unsigned long long>(recent), static_cast<unsigned long long>(dropped));
    }
}

bool CLocalLogMgr::HasQueued() const
{
    DOD_MutexGuard guard(m_queueMutex);
    return !m_queue.empty();
}

size_t CLocalLogMgr::GetQueuedCount() const
{
    DOD_MutexGuard guard(m_queueMutex);
    return m_queue.size();
}

void CLocalLogMgr::AddAlarmLog(uint32_t deviceLSH, uint32_t channelLSH, uint32_t nvrLSH, uint32_t decoderLSH,
                               time_t time, tagALarmLog::LogTypes type, const std::string& content,
                               const std::string& details, uint32_t userLSH)
{
    tagALarmLog log = AlarmRecord(deviceLSH, channelLSH, nvrLSH, decoderLSH, time, type, details, userLSH);
    SetText(log.Content, content);
    Enqueue(std::unique_ptr<CLocalLogCmd>(new CAlarmLogInsertCmd(log)), AlarmSource(log));
}

void CLocalLogMgr::SetAlarmLogComment(const std::string& comment, uint32_t deviceLSH, uint32_t channelLSH,
                                      uint32_t nvrLSH, uint32_t decoderLSH, time_t time,
                                      tagALarmLog::LogTypes type, const std::string& details,
                                      uint32_t userLSH)
{
    tagALarmLog key = AlarmRecord(deviceLSH, channelLSH, nvrLSH, decoderLSH, time, type, details, userLSH);
    Enqueue(std::unique_ptr<CLocalLogCmd>(new CAlarmLogUpdateCommentCmd(comment, key)));
}

void CLocalLogMgr::AddOperationLog(uint32_t deviceLSH, uint32_t groupLSH, uint32_t streamLSH, time_t time,
                                   tagOperationLog::LogTypes type, const std::string& content,
                                   uint32_t userLSH, bool isSnapshot, uint32_t snapshotFileLSH, bool isClip,
                                   uint32_t clipFileLSH)
{
    tagOperationLog log;
    log.DeviceLSH = deviceLSH;
    log.GroupLSH = groupLSH;
    log.StreamLSH = streamLSH;
    log.HappenTime = time;
    log.LogType = type;
    SetText(log.Content, content);
    log.CurrentUserLSH = userLSH;
    log.IsSnapshot = isSnapshot;
    log.SnapShotFileLSH = snapshotFileLSH;
    log.IsClip = isClip;
    log.ClipFileLSH = clipFileLSH;
    Enqueue(std::unique_ptr<CLocalLogCmd>(new COperationLogInsertCmd(log)));
}

void CLocalLogMgr::AddSystemLog(time_t time, tagSystemLog::LogTypes type, const std::string& content,
                                uint32_t userLSH)
{
    tagSystemLog log;
    log.HappenTime = time;
    log.LogType = type;
    SetText(log.Content, content);
    log.CurrentUserLSH = userLSH;
    Enqueue(std::unique_ptr<CLocalLogCmd>(new CSystemLogInsertCmd(log)));
}

void CLocalLogMgr::AddLogCmd(CLocalLogCmd* command)
{
    if (command != nullptr)
    {
        Enqueue(std::unique_ptr<CLocalLogCmd>(command));
    }
}

void CLocalLogMgr::SetAlarmLogScope(const CAlarmLogScope* scope)
{
    m_pScope.store(scope);
}

void CLocalLogMgr::FindAlarmLogs(std::vector<tagALarmLog>& out, tagALarmLog::LogTypes type,
                                 const std::vector<uint32_t>& users, uint32_t groupLSH, uint32_t streamLSH,
                                 time_t begin, time_t end, uint32_t limit) const
{
    out.clear();
    const CAlarmLogScope* scope = m_pScope.load();
    if (scope == nullptr)
    {
        return;
    }
    try
    {
        std::vector<uint32_t> devices;
        std::vector<uint32_t> channels;
        if (scope->GetAlarmSearchScope(groupLSH, streamLSH, devices, channels))
        {
            CAlarmLogDataProcess::Select(out, type, users, devices, channels, begin, end, limit);
        }
    }
    catch (const CHandleException&)
    {
        // A group or camera was deleted during the search: what was found stands.
    }
}

void CLocalLogMgr::FindDecoderAlarmLogs(std::vector<tagALarmLog>& out, tagALarmLog::LogTypes type,
                                        const std::vector<uint32_t>& users, time_t begin, time_t end,
                                        uint32_t limit) const
{
    CAlarmLogDataProcess::SelectDecoderLog(out, type, users, begin, end, limit);
}

void CLocalLogMgr::FindOperationLogs(std::vector<tagOperationLog>& out,
                                     tagOperationLog::LogCategories category,
                                     const std::vector<uint32_t>& users, uint32_t groupLSH,
                                     uint32_t streamLSH, time_t begin, time_t end, uint32_t limit) const
{
    COperationLogDataProcess::Select(out, category, users, groupLSH, streamLSH, begin, end, limit);
    if (groupLSH != INVALID_LSH)
    {
        std::vector<tagOperationLog> withoutGroup;
        COperationLogDataProcess::SelectWithoutGroup(withoutGroup, category, users, begin, end, limit);
        out.insert(out.end(), withoutGroup.begin(), withoutGroup.end());
    }
}

void CLocalLogMgr::FindSystemLogs(std::vector<tagSystemLog>& out, tagSystemLog::LogTypes type,
                                  const std::vector<uint32_t>& users, time_t begin, time_t end) const
{
    CSystemLogDataProcess::Select(out, type, users, begin, end);
}

bool CLocalLogMgr::DeleteAll()
{
    bool alarms = CAlarmLogDataProcess::DeleteAll();
    bool operations = COperationLogDataProcess::DeleteAll();
    bool system = CSystemLogDataProcess::DeleteAll();
    return alarms && operations && system;
}

uint32_t CLocalLogMgr::EffectiveRetentionDays(uint32_t configured)
{
    return configured == 7 || configured == 15 || configured == 30 ? configured : s_nDefaultRetentionDays;
}

time_t CLocalLogMgr::LocalMidnight(time_t now, int dayOffset)
{
    struct tm local = {};
    if (localtime_r(&now, &local) != nullptr)
    {
        // Calendar days, not multiples of 86400 s: a day with a daylight-saving
        // change lasts 23 or 25 hours.
        local.tm_mday += dayOffset;
        local.tm_hour = 0;
        local.tm_min = 0;
        local.tm_sec = 0;
        local.tm_isdst = -1;
        time_t midnight = mktime(&local);
        if (midnight != static_cast<time_t>(-1))
        {
            return midnight;
        }
    }
    int64_t day = 86400;
    return static_cast<time_t>(static_cast<int64_t>(now) - static_cast<int64_t>(now) % day + dayOffset * day);
}

void CLocalLogMgr::ClearExpiredLog()
{
    DOD_MutexGuard pass(m_passMutex);
    DeleteExpired(m_options.clock(), m_options.retentionDays());
}

void CLocalLogMgr::DeleteExpired(time_t now, uint32_t configuredDays)
{
    uint32_t days = EffectiveRetentionDays(configuredDays);
    time_t cutOff = LocalMidnight(now, -static_cast<int>(days));
    // The next clearing time moves on first, so a failing delete is not retried every second.
    m_tmNextClearDay = LocalMidnight(now, 1);
    RunGuarded("Deleting expired alarm logs", [cutOff] { return CAlarmLogDataProcess::DeleteBefor(cutOff); });
    RunGuarded("Deleting expired operation logs",
               [cutOff] { return COperationLogDataProcess::DeleteBefor(cutOff); });
    RunGuarded("Deleting expired system logs",
               [cutOff] { return CSystemLogDataProcess::DeleteBefor(cutOff); });
}

void CLocalLogMgr::ExecuteAll(std::deque<std::unique_ptr<CLocalLogCmd>>& commands)
{
    for (std::unique_ptr<CLocalLogCmd>& command : commands)
    {
        if (!RunGuarded("A log command", [&command] { return command->Execute(); }))
        {
            DIZID_LOG_ERR("[qa][CLocalLogMgr::ExecuteCmd]A log command was dropped");
        }
        command.reset();
    }
    commands.clear();
}

bool CLocalLogMgr::ExecuteCmd()
{
    DOD_MutexGuard pass(m_passMutex);
    std::deque<std::unique_ptr<CLocalLogCmd>> commands;
    {
        DOD_MutexGuard guard(m_queueMutex);
        commands.swap(m_queue);
        m_gate.ReleaseAll();
    }
    size_t taken = commands.size();
    // Read before the transaction takes the database: the settings' lock is held by
    // their own writes to the database, so it is never taken the other way round.
    time_t now = m_options.clock();
    bool expiryDue = m_tmNextClearDay <= now;
    uint32_t retention = expiryDue ? m_options.retentionDays() : 0;
    bool committed = RunGuarded("The write pass",
                                [&]
                                {
                                    CDbTransaction transaction;
                                    // Without a transaction each statement stands alone; the entries
                                    // still go in.
                                    transaction.Begin();
                                    ExecuteAll(commands);
                                    if (expiryDue)
                                    {
                                        DeleteExpired(now, retention);
                                    }
                                    return transaction.Commit();
                                });
    // Left behind only when the connection itself could not be had.
    ExecuteAll(commands);
    // Counted once the pass has ended, so a reader of the counts finds the rows there.
    m_nWrittenCommands += taken;
    ++m_nWritePasses;
    return committed;
}

} // namespace Dizid

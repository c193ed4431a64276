// The one writer of the local logs (alarm, operation and system entries).
//
// Every entry is queued as a command; the writer thread takes everything queued and
// writes it in one transaction about once a second, and the first write pass after
// each local midnight also deletes the rows older than the retention time (7, 15 or
// 30 days).  The searches of the log pages run directly against the tables.
//
// Reached through CSingleton<CLocalLogMgr>::Instance().  The core initialisation
// calls InitLocalLogMgr() after the settings and users, and UninitLocalLogMgr() at
// shut-down, which writes whatever is still queued.  Entries added after that are
// never written.
//
// The queue is bounded: at most s_nMaxQueuedPerSource alarm entries of one device, NVR or
// decoder and s_nMaxQueued entries in all wait for a pass; beyond that an entry is dropped,
// counted (GetDroppedCount) and logged at most once a second, so a device that floods
// alarms cannot exhaust memory nor crowd out the other sources' entries.
//
// Threads: the Add... calls may come from any thread; each holds the queue lock
// only to append (the writer takes the whole queue in one swap and writes outside
// it), so adding never waits for the database.  The searches run on the caller's
// thread.  Only one write pass runs at a time.
// Errors: a command that fails or throws is logged and dropped; the pass goes on,
// commits what succeeded and the thread keeps running.  The searches let the table
// layer's CError pass to the caller; the alarm search ends quietly on
// CHandleException.
#pragma once

#include <atomic>
#include <cstdint>
#include <ctime>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "module/InfoMgr/DataProcess/AlarmLogDataProcess.h"
#include "module/InfoMgr/DataProcess/OperationLogDataProcess.h"
#include "module/InfoMgr/DataProcess/SystemLogDataProcess.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogMgr/AlarmLogScope.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogMgr/LocalLogCmd.h"
#include "module/Public/BaseThread.h"
#include "module/Public/FloodGate.h"
#include "module/Public/Singleton.h"
#include "module/Public/WorkerPause.h"
#include "platform/DOD/DOD.h"

namespace Dizid
{

// What the writer takes from outside; the defaults are the system clock, a pass
// every 1000 ms and the retention time of the system settings.
struct tagLocalLogMgrOptions
{
    std::function<time_t()> clock;
    unsigned passIntervalMs = 1000;
    // Configured retention in days (checked by the writer).
    std::function<uint32_t()> retentionDays;
};

class CLocalLogMgr : public CSingleton<CLocalLogMgr>, public CBaseThread
{
public:
    // Retention used when the setting is none of 7, 15 and 30.
    static constexpr uint32_t s_nDefaultRetentionDays = 30;
    static constexpr size_t s_nMaxQueuedPerSource = 1000;
    static constexpr size_t s_nMaxQueued = 10000;

    CLocalLogMgr();
    explicit CLocalLogMgr(const tagLocalLogMgrOptions& options);
    // Stops the thread; queued commands are dropped unwritten.
    ~CLocalLogMgr() override;

    // One expiry pass, then the writer thread starts.
    void InitLocalLogMgr();
    // Stops the thread (its pause is cut short, so this waits at most for a pass under
    // way), then runs one last write pass on the caller's thread (also with nothing queued).
    void UninitLocalLogMgr();

    // Content and details are cut to 256 characters; the comment starts empty.
    void AddAlarmLog(uint32_t deviceLSH, uint32_t channelLSH, uint32_t nvrLSH, uint32_t decoderLSH,
                     time_t time, tagALarmLog::LogTypes type, const std::string& content,
                     const std::string& details, uint32_t userLSH);
    // Sets the comment of the alarm rows matching the eight values as they were logged.
    void SetAlarmLogComment(const std::string& comment, uint32_t deviceLSH, uint32_t channelLSH,
                            uint32_t nvrLSH, uint32_t decoderLSH, time_t time, tagALarmLog::LogTypes type,
                            const std::string& details, uint32_t userLSH);
    void AddOperationLog(uint32_t deviceLSH, uint32_t groupLSH, uint32_t streamLSH, time_t time,
                         tagOperationLog::LogTypes type, const std::string& content, uint32_t userLSH,
                         bool isSnapshot, uint32_t snapshotFileLSH, bool isClip, uint32_t clipFileLSH);
    void AddSystemLog(time_t time, tagSystemLog::LogTypes type, const std::string& content, uint32_t userLSH);
    // Queues a command made by the caller; the manager owns it from here (null is ignored).
    void AddLogCmd(CLocalLogCmd* command);

    // The group side of the alarm search; not owned, null for none (then the alarm
    // search finds nothing, as with no groups).
    void SetAlarmLogScope(const CAlarmLogScope* scope);

    void FindAlarmLogs(std::vector<tagALarmLog>& out, tagALarmLog::LogTypes type,
                       const std::vector<uint32_t>& users, uint32_t groupLSH, uint32_t streamLSH,
                       time_t begin, time_t end, uint32_t limit) const;
    // Appends to out.
    void FindDecoderAlarmLogs(std::vector<tagALarmLog>& out, tagALarmLog::LogTypes type,
                              const std::vector<uint32_t>& users, time_t begin, time_t end,
                              uint32_t limit = CSystemLogDataProcess::s_nDefaultLimit) const;
    // With a group, the group's entries are followed by the entries of no group,
    // each part up to limit rows.
    void FindOperationLogs(std::vector<tagOperationLog>& out, tagOperationLog::LogCategories category,
                           const std::vector<uint32_t>& users, uint32_t groupLSH, uint32_t streamLSH,
                           time_t begin, time_t end, uint32_t limit) const;
    void FindSystemLogs(std::vector<tagSystemLog>& out, tagSystemLog::LogTypes type,
                        const std::vector<uint32_t>& users, time_t begin, time_t end) const;

    // Deletes every row of the three log tables, outside the queue.
    bool DeleteAll();
    // Deletes the rows older than local midnight of the day the retention time lies
    // back, and sets the next clearing time to the next local midnight.
    void ClearExpiredLog();
    // One write pass: every queued command in one transaction, then the expiry pass
    // when the clearing time has come.  True when the transaction was committed.
    bool ExecuteCmd();

    // Write passes run so far, and commands they took (for diagnostics and benchmarks).
    uint64_t GetWritePassCount() const { return m_nWritePasses.load(); }
    uint64_t GetWrittenCommandCount() const { return m_nWrittenCommands.load(); }
    // Commands waiting for the next pass.
    size_t GetQueuedCount() const;
    // Entries dropped by the full queue since construction (a figure for the status display).
    uint64_t GetDroppedCount() const { return m_gate.Dropped(); }

    // 7, 15 and 30 stand; anything else gives s_nDefaultRetentionDays.
    static uint32_t EffectiveRetentionDays(uint32_t configured);
    // Local midnight at the start of the day that lies dayOffset calendar days from
    // the day of now (daylight-saving time decided by the conversion).
    static time_t LocalMidnight(time_t now, int dayOffset);

protected:
    bool InitInstance() override;
    void ExitInstance() override;
    bool Run() override;

private:
    // Queues the command unless the queue is full for its source (an alarm's device, NVR or
    // decoder; CFloodGate::kNoLink for none).
    void Enqueue(std::unique_ptr<CLocalLogCmd> command, int64_t source = CFloodGate::kNoLink);
    // The log line about dropped entries, when one is due.
    void ReportDropped();
    void ExecuteAll(std::deque<std::unique_ptr<CLocalLogCmd>>& commands);
    // The expiry pass for a time and a configured retention; with the pass lock held.
    void DeleteExpired(time_t now, uint32_t configuredDays);
    bool HasQueued() const;

    tagLocalLogMgrOptions m_options;
    mutable DOD_Mutex m_queueMutex;
    std::deque<std::unique_ptr<CLocalLogCmd>> m_queue;
    CFloodGate m_gate{s_nMaxQueuedPerSource, s_nMaxQueued}; // under m_queueMutex
    // Held for a whole write or expiry pass; recursive, as a write pass runs the expiry pass.
    DOD_Mutex m_passMutex;
    time_t m_tmNextClearDay;
    CWorkerPause m_Pause;
    std::atomic<const CAlarmLogScope*> m_pScope{nullptr};
    std::atomic<uint64_t> m_nWritePasses{0};
    std::atomic<uint64_t> m_nWrittenCommands{0};
};

} // namespace Dizid

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <thread>

#include "module/InfoMgr/DataProcess/BaseProcess.h"
#include "module/InfoMgr/LocalLogMgr/LocalLogMgr/LocalLogMgr.h"
#include "module/Public/Error.h"
#include "module/Public/HandleException.h"
#include "support/LocalTime.h"
#include "support/LogCapture.h"
#include "support/TestDatabase.h"

using namespace Dizid;
using DizidTest::CTestDatabase;
using DizidTest::QueryColumn;

namespace
{

const uint32_t kNone = INVALID_LSH;

time_t Local(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
{
    return DizidTest::LocalTime(year, month, day, hour, minute, second);
}

// Runs in a zone with daylight-saving time, on a fresh database, with the clock and
// the retention time in the test's hands.
class LocalLogMgr : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const char* zone = getenv("TZ");
        m_hadZone = zone != nullptr;
        m_oldZone = m_hadZone ? zone : "";
        setenv("TZ", "Europe/Berlin", 1);
        tzset();
        m_now = Local(2024, 6, 12, 15, 0, 0);
    }
    void TearDown() override
    {
        if (m_hadZone)
            setenv("TZ", m_oldZone.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

    tagLocalLogMgrOptions Options(unsigned intervalMs = 60000)
    {
        tagLocalLogMgrOptions options;
        options.clock = [this] { return m_now.load(); };
        options.retentionDays = [this] { return m_retention.load(); };
        options.passIntervalMs = intervalMs;
        return options;
    }

    std::string Count(const char* table) const
    {
        return QueryColumn(m_db.Path(), std::string("SELECT COUNT(*) FROM ") + table).at(0);
    }
    std::vector<std::string> Contents(const char* table) const
    {
        return QueryColumn(m_db.Path(), std::string("SELECT Content FROM ") + table + " ORDER BY LSH");
    }

    // One row in each log table at the given time.
    static void SeedAt(time_t when, const std::string& content)
    {
        tagALarmLog alarm;
        alarm.DeviceLSH = 1;
        alarm.HappenTime = when;
        alarm.LogType = tagALarmLog::LogTypes(3);
        SetText(alarm.Content, content);
        ASSERT_TRUE(CAlarmLogDataProcess::InsertInto(alarm));
        tagOperationLog operation;
        operation.HappenTime = when;
        SetText(operation.Content, content);
        ASSERT_TRUE(COperationLogDataProcess::InsertInto(operation));
        tagSystemLog system;
        system.HappenTime = when;
        system.LogType = tagSystemLog::UserLogin;
        SetText(system.Content, content);
        ASSERT_TRUE(CSystemLogDataProcess::InsertInto(system));
    }

    // Waits (bounded) for the writer thread to reach a count of written commands.
    static bool WaitForWritten(const CLocalLogMgr& mgr, uint64_t count)
    {
        for (int i = 0; i < 1000 && mgr.GetWrittenCommandCount() < count; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return mgr.GetWrittenCommandCount() >= count;
    }

    CTestDatabase m_db;
    std::atomic<time_t> m_now{0};
    std::atomic<uint32_t> m_retention{30};
    bool m_hadZone = false;
    std::string m_oldZone;
};

class CThrowingCmd : public CLocalLogCmd
{
public:
    bool Execute() override { throw std::runtime_error("broken command"); }
};

// A command whose statement the database refuses (no error sink: thrown as CError).
class CRefusedCmd : public CLocalLogCmd
{
public:
    bool Execute() override
    {
        return CBaseProcess::Execute(CSqlStatement("INSERT INTO NoSuchTable VALUES (1);"));
    }
};

class CFakeScope : public CAlarmLogScope
{
public:
    enum Mode
    {
        Found,
        Missing,
        Deleted,
    };
    Mode m_mode = Found;
    bool GetAlarmSearchScope(uint32_t, uint32_t, std::vector<uint32_t>& devices,
                             std::vector<uint32_t>& channels) const override
    {
        if (m_mode == Deleted)
            throw CHandleException("group deleted");
        devices = {5};
        channels = {9};
        return m_mode == Found;
    }
};

} // namespace

// Entries added together reach the tables in one pass, in the order they were added;
// a comment set right after its alarm updates that row in the same pass.
TEST_F(LocalLogMgr, BurstIsWrittenInOnePassInOrder)
{
    CLocalLogMgr mgr(Options());
    mgr.AddAlarmLog(1, 2, kNone, kNone, m_now, tagALarmLog::LogTypes(3), "alarm", "details", 7);
    mgr.SetAlarmLogComment("seen", 1, 2, kNone, kNone, m_now, tagALarmLog::LogTypes(3), "details", 7);
    for (int i = 0; i < 8; ++i)
    {
        mgr.AddOperationLog(1, kNone, kNone, m_now, tagOperationLog::LogTypes(204), "op" + std::to_string(i),
                            7, true, 11, false, kNone);
    }
    mgr.AddSystemLog(m_now, tagSystemLog::UserLogin, std::string(300, 's'), 7);
    EXPECT_EQ(Count("TLog_Operation"), "0");
    EXPECT_EQ(mgr.GetQueuedCount(), 11u);

    ASSERT_TRUE(mgr.ExecuteCmd());
    EXPECT_EQ(mgr.GetWritePassCount(), 1u);
    EXPECT_EQ(mgr.GetQueuedCount(), 0u);
    EXPECT_EQ(Contents("TLog_Operation"),
              (std::vector<std::string>{"op0", "op1", "op2", "op3", "op4", "op5", "op6", "op7"}));
    EXPECT_EQ(QueryColumn(m_db.Path(), "SELECT Comment FROM TLog_Alarm").at(0), "seen");
    EXPECT_EQ(Contents("TLog_System").at(0), std::string(256, 's'));
    EXPECT_EQ(QueryColumn(m_db.Path(), "SELECT SnapShotFileLSH FROM TLog_Operation LIMIT 1").at(0), "11");
}

// A source flooding alarm entries loses its surplus over its cap, others still get in until
// the cap in all; drops are counted and logged at most once a second; a pass makes room.
TEST_F(LocalLogMgr, FloodsAreCappedPerSourceAndInAll)
{
    CLocalLogMgr mgr(Options());
    const size_t perSource = CLocalLogMgr::s_nMaxQueuedPerSource;
    const auto alarm = [&](uint32_t device, uint32_t nvr)
    { mgr.AddAlarmLog(device, 2, nvr, kNone, m_now, tagALarmLog::LogTypes(3), "alarm", "", 7); };
    const std::string line = "[qa][CLocalLogMgr::Enqueue]log queue full";
    DizidTest::CLogCapture log;
    for (size_t i = 0; i < perSource + 5; ++i)
        alarm(1, kNone);
    EXPECT_EQ(mgr.GetQueuedCount(), perSource);
    EXPECT_EQ(mgr.GetDroppedCount(), 5u);
    ++m_now; // a second later the next drop is logged again
    alarm(1, kNone);
    alarm(kNone, 1); // an NVR with the same key is another source
    alarm(2, kNone);
    EXPECT_EQ(mgr.GetQueuedCount(), perSource + 2);
    for (size_t i = mgr.GetQueuedCount(); i < CLocalLogMgr::s_nMaxQueued + 3; ++i)
        mgr.AddSystemLog(m_now, tagSystemLog::UserLogin, "login", 7);
    EXPECT_EQ(mgr.GetQueuedCount(), CLocalLogMgr::s_nMaxQueued);
    EXPECT_EQ(mgr.GetDroppedCount(), 9u);
    const std::string text = log.Text();
    EXPECT_NE(text.find(line + ": 1 entries dropped, 1 so far"), std::string::npos);
    EXPECT_NE(text.find(line + ": 5 entries dropped, 6 so far"), std::string::npos);
    EXPECT_EQ(text.find(line, text.find(line + ": 5 entries dropped, 6 so far") + 1), std::string::npos);

    ASSERT_TRUE(mgr.ExecuteCmd());
    alarm(1, kNone);
    EXPECT_EQ(mgr.GetQueuedCount(), 1u);
}

// Failing commands are logged and dropped; the others are committed, and the writer
// thread goes on writing later entries.
TEST_F(LocalLogMgr, FailingCommandsDoNotStopTheWriter)
{
    CLocalLogMgr mgr(Options(5));
    mgr.InitLocalLogMgr();
    mgr.AddSystemLog(m_now, tagSystemLog::UserLogin, "before", 1);
    mgr.AddLogCmd(new CThrowingCmd());
    mgr.AddLogCmd(new CRefusedCmd());
    mgr.AddLogCmd(nullptr);
    mgr.AddSystemLog(m_now, tagSystemLog::UserLogout, "after", 1);
    ASSERT_TRUE(WaitForWritten(mgr, 4));
    EXPECT_EQ(Contents("TLog_System"), (std::vector<std::string>{"before", "after"}));

    mgr.AddSystemLog(m_now, tagSystemLog::Lock, "later", 1);
    ASSERT_TRUE(WaitForWritten(mgr, 5));
    EXPECT_EQ(Count("TLog_System"), "3");
    mgr.UninitLocalLogMgr();
}

// Shutting down writes what is still queued, on the caller's thread.  The writer's start and end
// lines are the core's GBK texts, which the log writes as UTF-8.
TEST_F(LocalLogMgr, UninitWritesTheRest)
{
    CLocalLogMgr mgr(Options(60000));
    DizidTest::CLogCapture log;
    mgr.InitLocalLogMgr();
    mgr.AddSystemLog(m_now, tagSystemLog::UserLogout, "User Logout", 1);
    mgr.UninitLocalLogMgr();
    const std::string lines = log.Text();
    EXPECT_NE(
        lines.find(DizidTest::AsLogged("[qa][CLocalLogMgr::InitInstance]\xbf\xaa\xca\xbc\xcf\xdf\xb3\xcc")),
        std::string::npos)
        << lines;
    EXPECT_NE(
        lines.find(DizidTest::AsLogged("[qa][CLocalLogMgr::ExitInstance]\xbd\xe1\xca\xf8\xcf\xdf\xb3\xcc")),
        std::string::npos)
        << lines;
    EXPECT_EQ(Contents("TLog_System"), (std::vector<std::string>{"User Logout"}));
    EXPECT_EQ(mgr.GetQueuedCount(), 0u);
    // Another stop with nothing queued still runs a pass.
    uint64_t passes = mgr.GetWritePassCount();
    mgr.UninitLocalLogMgr();
    EXPECT_EQ(mgr.GetWritePassCount(), passes + 1);
}

// Stopping cuts the writer's pause short, also when the stop meets the writer just waking from
// it: no stop waits for the next pass (a minute here).
TEST_F(LocalLogMgr, StopNeverWaitsForTheNextPass)
{
    using Clock = std::chrono::steady_clock;
    CLocalLogMgr mgr(Options(60000));
    for (int cycle = 0; cycle < 100; ++cycle)
    {
        mgr.InitLocalLogMgr();
        mgr.AddSystemLog(m_now, tagSystemLog::UserLogout, "cycle", 1);
        const Clock::time_point start = Clock::now();
        mgr.UninitLocalLogMgr();
        ASSERT_LT(Clock::now() - start, std::chrono::seconds(30)) << "cycle " << cycle;
    }
    EXPECT_EQ(Count("TLog_System"), "100");
}

// Local midnights over calendar days, also on the days that last 23 and 25 hours.
TEST_F(LocalLogMgr, LocalMidnights)
{
    struct Case
    {
        time_t now;
        int offset;
        time_t midnight;
    };
    const Case cases[] = {
        {Local(2024, 5, 31, 15), -30, Local(2024, 5, 1)},      {Local(2024, 5, 31, 15), 1, Local(2024, 6, 1)},
        {Local(2024, 10, 27, 0, 30), 1, Local(2024, 10, 28)},  // 25-hour day
        {Local(2024, 10, 27, 23, 30), 1, Local(2024, 10, 28)}, // 25-hour day
        {Local(2024, 3, 31, 0, 30), 1, Local(2024, 4, 1)},     // 23-hour day
        {Local(2024, 3, 31, 23, 30), 1, Local(2024, 4, 1)},    // 23-hour day
        {Local(2024, 4, 6, 12), -7, Local(2024, 3, 30)},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(CLocalLogMgr::LocalMidnight(c.now, c.offset), c.midnight) << c.now << " " << c.offset;
    }
    for (uint32_t days : {0u, 1u, 6u, 8u, 31u, 365u, 0xFFFFFFFFu})
    {
        EXPECT_EQ(CLocalLogMgr::EffectiveRetentionDays(days), 30u) << days;
    }
    for (uint32_t days : {7u, 15u, 30u})
    {
        EXPECT_EQ(CLocalLogMgr::EffectiveRetentionDays(days), days);
    }
}

// Expiry runs at start and then in the first write pass after each local midnight,
// on ordinary days as on the days the clocks change; the retention time is read at
// each expiry.
TEST_F(LocalLogMgr, ExpiresAtTheFirstPassAfterMidnight)
{
    struct Day
    {
        int year, month, day;
    };
    for (Day changeDay : {Day{2024, 10, 27}, Day{2024, 3, 31}, Day{2024, 6, 12}})
    {
        DizidTest::RunSql(m_db.Path(),
                          "DELETE FROM TLog_Alarm; DELETE FROM TLog_Operation; DELETE FROM TLog_System;");
        auto at = [&](int dayOffset, int hour, int minute = 0, int second = 0)
        { return Local(changeDay.year, changeDay.month, changeDay.day + dayOffset, hour, minute, second); };
        SeedAt(at(-16, 23, 59, 59), "too old");
        SeedAt(at(-15, 0), "kept at start");
        SeedAt(at(-7, 12), "a week old");
        SeedAt(at(-6, 12), "six days old");

        m_retention = 15;
        m_now = at(0, 0, 30);
        CLocalLogMgr mgr(Options());
        mgr.ClearExpiredLog();
        EXPECT_EQ(Contents("TLog_Operation"),
                  (std::vector<std::string>{"kept at start", "a week old", "six days old"}));

        // A shorter retention takes effect at the next midnight, not before.
        m_retention = 7;
        m_now = at(0, 23, 59, 59);
        mgr.AddSystemLog(m_now, tagSystemLog::Lock, "before midnight", 1);
        ASSERT_TRUE(mgr.ExecuteCmd());
        EXPECT_EQ(Count("TLog_Alarm"), "3");

        m_now = at(1, 0, 0, 1);
        mgr.AddSystemLog(m_now, tagSystemLog::UnLock, "after midnight", 1);
        ASSERT_TRUE(mgr.ExecuteCmd());
        EXPECT_EQ(Contents("TLog_Operation"), (std::vector<std::string>{"six days old"}));
        EXPECT_EQ(Count("TLog_Alarm"), "1");
        EXPECT_EQ(Contents("TLog_System"),
                  (std::vector<std::string>{"six days old", "before midnight", "after midnight"}));
    }
}

// No setting deletes every row: an unknown retention time means 30 days.
TEST_F(LocalLogMgr, UnknownRetentionKeepsThirtyDays)
{
    SeedAt(m_now - 10 * 86400, "ten days");
    SeedAt(m_now - 40 * 86400, "forty days");
    for (uint32_t days : {0u, 0xFFFFFFFFu, 0x80000000u})
    {
        m_retention = days;
        CLocalLogMgr mgr(Options());
        mgr.ClearExpiredLog();
        EXPECT_EQ(Contents("TLog_Operation"), (std::vector<std::string>{"ten days"})) << days;
    }
}

// The alarm search asks the group side for devices and channels; a missing or deleted
// group or camera finds nothing and raises nothing.
TEST_F(LocalLogMgr, AlarmSearchThroughTheGroupScope)
{
    CLocalLogMgr mgr(Options());
    mgr.AddAlarmLog(5, 9, kNone, kNone, m_now, tagALarmLog::LogTypes(3), "camera", "", 1);
    mgr.AddAlarmLog(5, kNone, kNone, kNone, m_now, tagALarmLog::LogTypes(3), "device", "", 1);
    mgr.AddAlarmLog(5, 10, kNone, kNone, m_now, tagALarmLog::LogTypes(3), "other camera", "", 1);
    mgr.AddAlarmLog(6, 9, kNone, kNone, m_now, tagALarmLog::LogTypes(3), "other device", "", 1);
    ASSERT_TRUE(mgr.ExecuteCmd());

    std::vector<tagALarmLog> found(1);
    mgr.FindAlarmLogs(found, tagALarmLog::AnyAlarm, {1}, kNone, kNone, m_now - 10, m_now + 10, 100);
    EXPECT_TRUE(found.empty()); // no group side: no groups

    CFakeScope scope;
    mgr.SetAlarmLogScope(&scope);
    mgr.FindAlarmLogs(found, tagALarmLog::AnyAlarm, {1}, 3, 4, m_now - 10, m_now + 10, 100);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(GetText(found[0].Content), "camera");
    EXPECT_EQ(GetText(found[1].Content), "device");

    for (CFakeScope::Mode mode : {CFakeScope::Missing, CFakeScope::Deleted})
    {
        scope.m_mode = mode;
        EXPECT_NO_THROW(
            mgr.FindAlarmLogs(found, tagALarmLog::AnyAlarm, {1}, 3, 4, m_now - 10, m_now + 10, 100));
        EXPECT_TRUE(found.empty());
    }
    mgr.SetAlarmLogScope(nullptr);
}

// A search within a group shows the group's entries, then those of no group, each
// part up to the limit.
TEST_F(LocalLogMgr, OperationSearchWithinAGroup)
{
    CLocalLogMgr mgr(Options());
    for (int i = 0; i < 3; ++i)
    {
        mgr.AddOperationLog(1, 4, kNone, m_now, tagOperationLog::LogTypes(204), "group" + std::to_string(i),
                            1, false, kNone, false, kNone);
        mgr.AddOperationLog(1, kNone, kNone, m_now, tagOperationLog::LogTypes(204),
                            "none" + std::to_string(i), 1, false, kNone, false, kNone);
    }
    mgr.AddOperationLog(1, 5, kNone, m_now, tagOperationLog::LogTypes(204), "elsewhere", 1, false, kNone,
                        false, kNone);
    ASSERT_TRUE(mgr.ExecuteCmd());

    std::vector<tagOperationLog> found;
    mgr.FindOperationLogs(found, tagOperationLog::AllCategories, {1}, 4, kNone, m_now - 10, m_now + 10, 2);
    std::vector<std::string> contents;
    for (const tagOperationLog& log : found)
        contents.push_back(GetText(log.Content));
    EXPECT_EQ(contents, (std::vector<std::string>{"group0", "group1", "none0", "none1"}));

    mgr.FindOperationLogs(found, tagOperationLog::AllCategories, {1}, kNone, kNone, m_now - 10, m_now + 10,
                          100);
    EXPECT_EQ(found.size(), 7u);
}

// Daily time synchronisation: when the configured time falls due (a late check does not skip
// the day, nothing fires twice a day), the worker with its clock in the test's hand, and against
// the simulator a device whose clock is off set right.
#include "module/InfoMgr/DeviceMgr/SimInfoModelTest.h"
#include "module/InfoMgr/SystemCfgMgr/SystemCfg/SystemCfgMgr.h"
#include "module/SyncTimeMgr/DailyTrigger.h"
#include "module/SyncTimeMgr/SyncTimeMgr.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>

namespace DizidTest
{
using namespace Dizid;
using namespace std::chrono_literals;

namespace
{
// A local time of the test's own (mid-June: no daylight-saving change near it).
std::time_t Local(int day, int hour, int minute, int second)
{
    std::tm fields{};
    fields.tm_year = 2024 - 1900;
    fields.tm_mon = 5;
    fields.tm_mday = day;
    fields.tm_hour = hour;
    fields.tm_min = minute;
    fields.tm_sec = second;
    fields.tm_isdst = -1;
    return std::mktime(&fields);
}

std::string TimeOfDay(std::time_t at)
{
    std::tm fields{};
    localtime_r(&at, &fields);
    char text[20];
    std::strftime(text, sizeof text, "%H:%M:%S", &fields);
    return text;
}

// Counts the manager's notifications.
class CPassCounter : public CObserver
{
public:
    CPassCounter() { RegisterWith(CSingleton<CSyncTimeMgr>::Instance()); }
    ~CPassCounter() override { UnregisterWithAll(); }
    void Update() override
    {
        if (CSingleton<CSyncTimeMgr>::Instance()->GetState() == CSyncTimeMgr::SyncTimeFinished)
            ++m_passes;
    }
    int Passes() const { return m_passes; }

private:
    std::atomic<int> m_passes{0};
};
} // namespace

// Only exactly "HH:MM:SS" of a real time of day is a time of day.
TEST(DailyTrigger, ReadsOnlyExactTimesOfDay)
{
    const struct
    {
        const char* text;
        int seconds; // -1: refused
    } cases[] = {{"00:00:00", 0},  {"23:59:59", 86399}, {"12:34:56", 45296}, {"9:00:00", -1},  {"09:00", -1},
                 {"24:00:00", -1}, {"12:60:00", -1},    {"12:00:60", -1},    {"12-00-00", -1}, {"", -1},
                 {"12:00:0a", -1}, {"12:00:000", -1}};
    for (const auto& c : cases)
    {
        int seconds = -7;
        EXPECT_EQ(CDailyTrigger::ParseTimeOfDay(c.text, seconds), c.seconds >= 0) << c.text;
        if (c.seconds >= 0)
        {
            EXPECT_EQ(seconds, c.seconds) << c.text;
        }
    }
}

// The moment fires at the first check at or after it, even when no check fell on the second
// itself; once per day, also when the clock is set back over it; a long gap fires once.
TEST(DailyTrigger, FiresOncePerDayAcrossSkippedSeconds)
{
    const struct
    {
        std::time_t now;
        bool due;
        const char* why;
    } checks[] = {
        {Local(10, 11, 59, 58), false, "before"},
        {Local(10, 11, 59, 59), false, "a second before"},
        {Local(10, 12, 0, 1), true, "12:00:00 itself was skipped"},
        {Local(10, 12, 0, 2), false, "already fired today"},
        {Local(10, 11, 0, 0), false, "the clock was set back an hour"},
        {Local(10, 12, 0, 5), false, "passed again the same day"},
        {Local(11, 12, 0, 0), true, "the next day, on the second"},
        {Local(14, 18, 0, 0), true, "three days later: once"},
        {Local(14, 18, 0, 1), false, "not again"},
        {Local(15, 0, 0, 3), false, "after midnight"},
    };
    CDailyTrigger trigger;
    trigger.Reset(Local(10, 11, 0, 0));
    for (const auto& check : checks)
        EXPECT_EQ(trigger.IsDue("12:00:00", check.now), check.due) << check.why;

    CDailyTrigger exact;
    exact.Reset(Local(10, 12, 0, 0));
    EXPECT_TRUE(exact.IsDue("12:00:00", Local(10, 12, 0, 0))) << "a start on the second itself";
    CDailyTrigger malformed;
    malformed.Reset(Local(10, 8, 59, 0));
    EXPECT_FALSE(malformed.IsDue("9:00:00", Local(10, 9, 1, 0)));
}

class CSyncTimeMgrTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Settings().InitSystemMgr();
        ASSERT_TRUE(Settings().GetSystemCfg()->SetSyncTime("12:00:00"));
        Manager().SetClock([this] { return m_now.load(); });
        Manager().SetPassIntervalMs(5);
    }
    void TearDown() override
    {
        Manager().StopSyncTime();
        Manager().SetClock(nullptr);
        Manager().SetPassIntervalMs(1000);
        Settings().UninitSystemMgr();
    }
    static CSyncTimeMgr& Manager() { return *CSingleton<CSyncTimeMgr>::Instance(); }
    static CSystemCfgMgr& Settings() { return *CSingleton<CSystemCfgMgr>::Instance(); }
    // Lets the worker make a few passes at the present time.
    static void Passes() { std::this_thread::sleep_for(50ms); }

    CTestDatabase m_database;
    std::atomic<std::time_t> m_now{Local(10, 11, 59, 59)};
};

// The worker fires once when the clock jumps over the configured second, and again the next day.
TEST_F(CSyncTimeMgrTest, WorkerFiresOncePerDayOverASkippedSecond)
{
    CPassCounter counter;
    ASSERT_TRUE(Manager().StartSyncTime());
    EXPECT_FALSE(Manager().StartSyncTime());
    Passes();
    EXPECT_EQ(counter.Passes(), 0);
    m_now = Local(10, 12, 0, 1);
    EXPECT_TRUE(WaitFor([&] { return counter.Passes() == 1; }, 2s));
    m_now = Local(10, 12, 0, 2);
    Passes();
    EXPECT_EQ(counter.Passes(), 1);
    m_now = Local(11, 12, 0, 3);
    EXPECT_TRUE(WaitFor([&] { return counter.Passes() == 2; }, 2s));
    Manager().StopSyncTime();
    EXPECT_TRUE(Manager().GetLastSuccDeviceDatas().empty());
    EXPECT_TRUE(Manager().GetLastFailDeviceDatas().empty());
}

// Automatic synchronisation switched off: the start-up leaves the worker stopped.
TEST_F(CSyncTimeMgrTest, StartUpFollowsTheOption)
{
    Settings().GetSystemCfg()->SetIsAutoSyncTime(false);
    Manager().InitSyncTimeMgr();
    EXPECT_TRUE(Manager().StartSyncTime()) << "was not running";
    Manager().StopSyncTime();
    Settings().GetSystemCfg()->SetIsAutoSyncTime(true);
    Manager().InitSyncTimeMgr();
    EXPECT_FALSE(Manager().StartSyncTime()) << "runs already";
    Manager().UninitSyncTimeMgr();
}

class CSyncTimeSimTest : public CSimInfoModelTest
{
protected:
    void TearDown() override
    {
        CSingleton<CSyncTimeMgr>::Instance()->StopSyncTime();
        CSingleton<CSyncTimeMgr>::Instance()->SetPassIntervalMs(1000);
        CSingleton<CSystemCfgMgr>::Instance()->UninitSystemMgr();
        Sim().Command("clock dvrA 0");
        CSimInfoModelTest::TearDown();
    }
};

// A device five minutes ahead is set right by the daily pass a few seconds from now; a device
// that is not logged in lands in the failure list; the lists carry no account.
TEST_F(CSyncTimeSimTest, DailyPassSetsADeviceClockRight)
{
    CSystemCfgMgr& settings = *CSingleton<CSystemCfgMgr>::Instance();
    settings.InitSystemMgr();
    CSyncTimeMgr& manager = *CSingleton<CSyncTimeMgr>::Instance();
    const CHandle<CDevice> online = AddDevice("dvrA");
    const CHandle<CDevice> offline = AddDevice("dvrB");
    ASSERT_TRUE(online->Login());
    ASSERT_EQ(Sim().Command("clock dvrA 300"), "ok");

    CPassCounter counter;
    ASSERT_TRUE(settings.GetSystemCfg()->SetSyncTime(TimeOfDay(std::time(nullptr) + 3)));
    manager.SetPassIntervalMs(200);
    ASSERT_TRUE(manager.StartSyncTime());
    ASSERT_TRUE(WaitFor([&] { return counter.Passes() == 1; }, 10s));
    manager.StopSyncTime();

    const std::string lead = Sim().Command("clock dvrA");
    EXPECT_LE(std::abs(std::atoll(lead.substr(3).c_str())), 2) << lead;
    const auto succeeded = manager.GetLastSuccDeviceDatas();
    const auto failed = manager.GetLastFailDeviceDatas();
    ASSERT_EQ(succeeded.size(), 1u);
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_EQ(GetText(succeeded[0].Name), "dvrA");
    EXPECT_EQ(GetText(succeeded[0].Address), Endpoint("dvrA").address);
    EXPECT_EQ(succeeded[0].LSH, online->GetLSH());
    EXPECT_EQ(GetText(failed[0].Name), "dvrB");
    for (const auto& row : {succeeded[0], failed[0]})
    {
        EXPECT_EQ(GetText(row.UserName), "");
        EXPECT_EQ(GetText(row.UserPwd), "");
    }
    EXPECT_EQ(counter.Passes(), 1);
}

} // namespace DizidTest

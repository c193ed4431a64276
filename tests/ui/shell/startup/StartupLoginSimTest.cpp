// The start-up log-in of 64 simulated DVRs and two NVRs through the real managers and
// alarm guards: refusing and stalled devices, the caps, the re-pass a minute later on
// the test's clock, the UI thread's freedom meanwhile, and the stop at exit.
#include "EventLoopStall.h"
#include "StartupTestSupport.h"

#include "AlarmTestSupport.h"
#include "module/Alarm/Core/Arming/AlarmMgr.h"
#include "module/Alarm/Core/Neighbours/InfoModelAlarmSources.h"
#include "module/InfoMgr/DeviceMgr/Device/DeviceMgr.h"
#include "module/InfoMgr/NVRMgr/NVR/NVRMgr.h"
#include "module/Public/Singleton.h"
#include "support/DevSimTestSuite.h"
#include "support/TestDatabase.h"
#include "support/TimeLimits.h"
#include "support/WaitFor.h"
#include "ui/shell/startup/LoginAllDevice.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <future>

using namespace StartupTest;
using namespace std::chrono_literals;

namespace
{
std::string StartupProfile()
{
    return Dizid::Test::CDevSimProcess::TestProfile("startup-site.xml");
}

Dizid::CDeviceMgr& Devices()
{
    return *Dizid::CSingleton<Dizid::CDeviceMgr>::Instance();
}

Dizid::CNVRMgr& NVRs()
{
    return *Dizid::CSingleton<Dizid::CNVRMgr>::Instance();
}

Dizid::CAlarmMgr& Alarms()
{
    return *Dizid::CSingleton<Dizid::CAlarmMgr>::Instance();
}

std::string DeviceName(int i)
{
    return (i < 10 ? "dvr0" : "dvr") + std::to_string(i);
}

class StartupLoginSim : public Dizid::Test::CDevSimSuiteOn<Dizid::Test::tagProfileSite<&StartupProfile>>
{
protected:
    static constexpr int kDevices = 64;

    void SetUp() override
    {
        ASSERT_TRUE(DEZ_Init());
        DEZ_SetConnectTime(3000, 0);
        for (int i = 0; i < kDevices; ++i)
        {
            const auto& end = Sim().Device(DeviceName(i));
            m_devices.push_back(Devices().CreateDeviceByIP(DeviceName(i), end.address, end.port, "admin",
                                                           DeviceName(i) + "-admin", ""));
            ASSERT_FALSE(m_devices.back().Empty());
        }
        for (const char* name : {"nvr1", "nvr2"})
        {
            const auto& end = Sim().Device(name);
            m_nvrs.push_back(
                NVRs().CreateNVRByIP(name, end.address, end.port, "admin", std::string(name) + "-admin"));
            ASSERT_FALSE(m_nvrs.back().Empty());
        }
        Alarms().InitAlarmMgr(Dizid::InfoModelAlarmSources(), m_cameras);
        for (const auto& device : m_devices)
            ASSERT_FALSE(Alarms().OnGuardDevice(Dizid::DeviceGuardTarget(device)).Empty());
        for (const auto& nvr : m_nvrs)
            ASSERT_FALSE(Alarms().OnGuardNVR(Dizid::NVRGuardTarget(nvr)).Empty());
    }
    void TearDown() override
    {
        m_login.reset();
        for (int i = 0; i < kDevices; ++i)
        {
            Sim().RefuseLogins(DeviceName(i), 0);
            Sim().Stall(DeviceName(i), 0);
        }
        Alarms().UninitAlarmMgr();
        m_devices.clear();
        m_nvrs.clear();
        Devices().ClearWithoutDB();
        NVRs().ClearWithoutDB();
        DEZ_Cleanup();
    }

    // Starts the log-in with the managers' lists behind counters, on the test's clock.
    void StartLogin()
    {
        m_login = std::make_unique<CLoginAllDevice>(
            [this](CLoginDevice::CDeviceType kind) -> std::unique_ptr<CLoginTargets>
            {
                auto inner = CLoginTargets::ForKind(kind);
                if (!inner)
                    return nullptr;
                return std::make_unique<CCountingTargets>(
                    std::move(inner), kind == CLoginDevice::DeviceType ? m_deviceCounts : m_nvrCounts);
            },
            &m_clock);
        QElapsedTimer started;
        started.start();
        m_login->LoginAll();
        m_loginAllMs = started.elapsed();
    }
    int OnlineCount(const std::set<int>& skip) const
    {
        int online = 0;
        for (int i = 0; i < kDevices; ++i)
            online += skip.count(i) == 0 && m_devices[i]->IsOnline() ? 1 : 0;
        for (const auto& nvr : m_nvrs)
            online += nvr->IsOnline() ? 1 : 0;
        return online;
    }
    bool Armed(const std::string& name) const { return Sim().Command("armed " + name) == "ok 1"; }

    DizidTest::CTestDatabase m_db;
    AlarmTest::CFakeCameraLookup m_cameras;
    std::vector<Dizid::CHandle<Dizid::CDevice>> m_devices;
    std::vector<Dizid::CHandle<Dizid::CNVR>> m_nvrs;
    CManualClock m_clock;
    tagCounts m_deviceCounts;
    tagCounts m_nvrCounts;
    std::unique_ptr<CLoginAllDevice> m_login;
    qint64 m_loginAllMs = -1;
};
} // namespace

// A device that refused the account is not tried again by the next pass (that would only count
// towards locking the account); one that refused for another reason is.
TEST_F(StartupLoginSim, LogsInAndArmsEveryReachableDeviceAndRetriesAMinuteLater)
{
    const int accountRefused = 5;
    const std::set<int> refused{accountRefused, 40};
    const std::set<int> stalled{0, 31, 63};
    ASSERT_TRUE(Sim().RefuseLogins(DeviceName(accountRefused), DEZ_ERR_PASSWORD));
    ASSERT_TRUE(Sim().RefuseLogins(DeviceName(40), DEZ_ERR_TOO_MANY_LINKS));
    for (int i : stalled)
        ASSERT_TRUE(Sim().Stall(DeviceName(i), 20000));
    std::set<int> away = refused;
    away.insert(stalled.begin(), stalled.end());

    StartLogin();
    const int reachable = kDevices - static_cast<int>(away.size()) + 2;
    const auto loop = RunLoopUntil([&] { return OnlineCount(away) == reachable; }, 60s);
    ASSERT_TRUE(loop.done) << OnlineCount(away) << " of " << reachable;
    EXPECT_LT(m_loginAllMs, DizidTest::Stretched(50));
    EXPECT_LT(loop.longestGapMs, 250) << "the UI thread was held up"; // sanitizer build on a shared machine

    // The whole pass ends (stalled log-ins time out) and every worker pauses.
    ASSERT_TRUE(DizidTest::WaitFor([&] { return m_clock.PendingPauses().size() == 3; }, 30s));
    EXPECT_EQ(m_deviceCounts.peak.load(), 3);
    EXPECT_EQ(m_nvrCounts.peak.load(), 1);
    EXPECT_EQ(m_deviceCounts.logins.load(), kDevices);
    for (int i = 0; i < kDevices; ++i)
    {
        EXPECT_EQ(m_devices[i]->IsOnline(), away.count(i) == 0) << DeviceName(i);
        if (away.count(i) == 0)
        {
            EXPECT_TRUE(DizidTest::WaitFor([&] { return Armed(DeviceName(i)); })) << DeviceName(i);
        }
    }
    EXPECT_TRUE(DizidTest::WaitFor([&] { return Armed("nvr1") && Armed("nvr2"); }));

    // A minute later on the clock the next pass logs in the devices that answer again and
    // renews the others; none is logged in twice.
    const std::string askedOnce = Sim().Command("logins " + DeviceName(accountRefused));
    for (int i : refused)
        ASSERT_TRUE(Sim().RefuseLogins(DeviceName(i), 0));
    for (int i : stalled)
        ASSERT_TRUE(Sim().Stall(DeviceName(i), 0));
    m_clock.Advance(60000);
    ASSERT_TRUE(DizidTest::WaitFor([&] { return OnlineCount({accountRefused}) == kDevices + 1; }, 30s));
    ASSERT_TRUE(DizidTest::WaitFor([&] { return m_clock.PendingPauses().size() == 3; }, 30s));
    EXPECT_EQ(m_deviceCounts.passes.load(), 2);
    EXPECT_EQ(m_deviceCounts.logins.load(), 2 * kDevices);
    EXPECT_FALSE(m_devices[accountRefused]->IsOnline());
    EXPECT_EQ(Sim().Command("logins " + DeviceName(accountRefused)), askedOnce);
    // Logged in by hand (on a worker, as the list does) it is taken again.
    EXPECT_TRUE(std::async(std::launch::async, [&] { return m_devices[accountRefused]->Login(); }).get());
    for (int i : away)
        EXPECT_TRUE(DizidTest::WaitFor([&] { return Armed(DeviceName(i)); })) << DeviceName(i);
    EXPECT_EQ(Sim().LinkCount("dvr10"), 2); // one log-in link and one alarm channel, not more
}

// At exit the stop waits for the three stalled log-ins that run, not for the ones queued
// behind them.
TEST_F(StartupLoginSim, StopAtExitWaitsOnlyForTheLogInsRunning)
{
    for (int i = 0; i < 9; ++i)
        ASSERT_TRUE(Sim().Stall(DeviceName(i), 20000));
    StartLogin();
    ASSERT_TRUE(DizidTest::WaitFor([&] { return m_deviceCounts.running.load() == 3; }));
    QElapsedTimer stopping;
    stopping.start();
    m_login->StopAll();
    EXPECT_LT(stopping.elapsed(), 6000);
    EXPECT_EQ(m_deviceCounts.logins.load(), 3);
    EXPECT_EQ(
        OnlineCount(std::set<int>{}) - (m_nvrs[0]->IsOnline() ? 1 : 0) - (m_nvrs[1]->IsOnline() ? 1 : 0), 0);
}

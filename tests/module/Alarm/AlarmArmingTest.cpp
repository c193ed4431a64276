// Arming: guards follow their object's log-in, the table keeps the user's choice.
#include "AlarmTestSupport.h"

#include "module/Alarm/Core/Arming/AlarmMgr.h"
#include "module/InfoMgr/DataProcess/AlarmGuardDataProcess.h"
#include "module/Public/Observer.h"
#include "module/Public/StringResource.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <memory>

using namespace AlarmTest;

namespace
{
// Hears a guard's notifications through its handle.
class CGuardWatcher : public CObserver
{
public:
    template <typename Guard>
    explicit CGuardWatcher(const CHandle<Guard>& guard)
        : m_state([guard] { return guard.Empty() ? 0 : static_cast<int>(guard->GetState()); })
    {
        RegisterWith(guard.GetLink());
    }
    ~CGuardWatcher() override { UnregisterWithAll(); }
    void Update() override { m_heard.push_back(m_state()); }

    std::function<int()> m_state;
    std::vector<int> m_heard;
};

void CollectText(const std::string& text, void* user)
{
    static_cast<std::vector<std::string>*>(user)->push_back(text);
}

class AlarmArmingTest : public ::testing::Test
{
protected:
    void SetUp() override { m_mgr.SetGuardErrorMsgCallBack(&CollectText, &m_failures); }
    void TearDown() override
    {
        m_mgr.UninitAlarmMgr();
        SetResourceText(g_struStrResource.szDeviceGuardFailed,
                        "Failed to setup alarm, device name: %s, error code: %d.");
    }

    static std::vector<std::tuple<uint32_t, uint32_t, uint32_t>> Rows()
    {
        std::vector<tagAlarmGuardData> rows;
        EXPECT_TRUE(CAlarmGuardDataProcess::Select(rows));
        std::vector<std::tuple<uint32_t, uint32_t, uint32_t>> values;
        for (const auto& row : rows)
            values.emplace_back(row.DeviceLSH, row.NVRLSH, row.DecoderLSH);
        return values;
    }

    DizidTest::CTestDatabase m_db;
    CFakeAlarmChannels m_sdk;
    CFakeCameraLookup m_cameras;
    CAlarmCenter m_center{&m_cameras, nullptr};
    CAlarmMgr m_mgr{m_center, m_sdk};
    std::vector<std::string> m_failures;
    std::shared_ptr<CFakeTarget> m_dvr = std::make_shared<CFakeTarget>(1, "dvr1");
    std::shared_ptr<CFakeTarget> m_nvr = std::make_shared<CFakeTarget>(2, "nvr1");
};

const uint32_t kNo = 0xFFFFFFFFu;

// An offline device armed: its row is written, nothing opens; each log-in opens the
// channel (notifying 1), each log-out closes it first (notifying 2).
TEST_F(AlarmArmingTest, ArmingFollowsLogInAndLogOut)
{
    const CHandle<CDeviceGuard> guard = m_mgr.OnGuardDevice(m_dvr);
    ASSERT_FALSE(guard.Empty());
    EXPECT_TRUE(m_sdk.Setups().empty());
    EXPECT_TRUE(m_mgr.IsOnGuardDevice(1));
    EXPECT_EQ(Rows(), (std::vector<std::tuple<uint32_t, uint32_t, uint32_t>>{{1, kNo, kNo}}));
    CGuardWatcher watcher(guard);

    m_dvr->LogIn(3);
    EXPECT_EQ(m_sdk.Setups(), std::vector<int>{3});
    EXPECT_TRUE(m_mgr.ArmedLinks().IsArmed(3));
    m_dvr->LogOut();
    EXPECT_EQ(m_sdk.Closes(), std::vector<int>{100});
    EXPECT_FALSE(m_mgr.ArmedLinks().IsArmed(3));
    m_dvr->LogIn(4);
    EXPECT_EQ(m_sdk.Setups(), (std::vector<int>{3, 4}));
    EXPECT_EQ(watcher.m_heard, (std::vector<int>{1, 2, 1}));
    EXPECT_TRUE(m_failures.empty());
}

// A log-in that follows another without a log-out in between replaces the stale channel.
TEST_F(AlarmArmingTest, NewLogInReplacesAStaleChannel)
{
    m_dvr->LogIn(3);
    m_mgr.OnGuardDevice(m_dvr);
    m_dvr->LogIn(8);
    EXPECT_EQ(m_sdk.Setups(), (std::vector<int>{3, 8}));
    EXPECT_EQ(m_sdk.Closes(), std::vector<int>{100});
    EXPECT_FALSE(m_mgr.ArmedLinks().IsArmed(3));
    EXPECT_TRUE(m_mgr.ArmedLinks().IsArmed(8));
}

// Arming again makes no SDK call and writes no second row; disarming empties every
// copy of the guard's handle and deletes the row; disarming again touches nothing.
TEST_F(AlarmArmingTest, ArmTwiceThenDisarm)
{
    m_dvr->LogIn(3);
    const CHandle<CDeviceGuard> first = m_mgr.OnGuardDevice(m_dvr);
    const CHandle<CDeviceGuard> second = m_mgr.OnGuardDevice(m_dvr);
    EXPECT_TRUE(first == second);
    EXPECT_EQ(m_sdk.Setups().size(), 1u);
    EXPECT_EQ(Rows().size(), 1u);

    CAlarmGuardDataProcess::InsertInto(tagAlarmGuardData{5, kNo, kNo}); // someone else's
    m_mgr.DelGuardDevice(1);
    EXPECT_TRUE(first.Empty());
    EXPECT_FALSE(m_mgr.IsOnGuardDevice(1));
    EXPECT_EQ(m_sdk.Closes(), std::vector<int>{100});
    EXPECT_EQ(Rows(), (std::vector<std::tuple<uint32_t, uint32_t, uint32_t>>{{5, kNo, kNo}}));
    m_mgr.DelGuardDevice(1);
    EXPECT_EQ(Rows().size(), 1u);
    EXPECT_TRUE(m_mgr.OnGuardDevice(nullptr).Empty());
}

// A failed opening reports the translated text with the name and the SDK error; the
// object stays armed and is retried at its next log-in.
TEST_F(AlarmArmingTest, FailureIsReportedAndRetriedAtNextLogIn)
{
    m_sdk.FailWith(7);
    m_dvr->LogIn(3);
    m_nvr->LogIn(4);
    m_mgr.OnGuardDevice(m_dvr);
    m_mgr.OnGuardNVR(m_nvr);
    EXPECT_EQ(m_failures,
              (std::vector<std::string>{"Failed to setup alarm, device name: dvr1, error code: 7.",
                                        "Failed to setup alarm, NVR name: nvr1, error code: 7."}));
    EXPECT_TRUE(m_mgr.IsOnGuardDevice(1));
    EXPECT_FALSE(m_mgr.FindDeviceGuard(1)->IsArmed());

    m_sdk.FailWith(0);
    m_dvr->LogOut();
    m_dvr->LogIn(5);
    EXPECT_TRUE(m_mgr.FindDeviceGuard(1)->IsArmed());
}

// A translated failure text is used only when it takes the name and then the number.
TEST_F(AlarmArmingTest, TranslatedFailureFormatMustFitItsArguments)
{
    EXPECT_EQ(FormatGuardFailure("Alarm %s failed (%d), 100%%", "x", "dvr", 3), "Alarm dvr failed (3), 100%");
    for (const char* bad : {"%s %s %d", "%d %s", "%s %n %d", "%s %08d", "%s", "%s %d%"})
    {
        EXPECT_EQ(FormatGuardFailure(bad, "fallback %s %d", "dvr", 3), "fallback dvr 3") << bad;
    }
    SetResourceText(g_struStrResource.szDeviceGuardFailed, "%s%s%s%s");
    m_sdk.FailWith(9);
    m_dvr->LogIn(3);
    m_mgr.OnGuardDevice(m_dvr);
    EXPECT_EQ(m_failures,
              std::vector<std::string>{"Failed to setup alarm, device name: dvr1, error code: 9."});
}

// Start-up arms the objects that have rows (logged-in ones open at once); shut-down
// closes every channel and keeps the rows, so the next start arms the same again.
TEST_F(AlarmArmingTest, StartUpArmsFromRowsAndShutDownKeepsThem)
{
    CAlarmGuardDataProcess::InsertInto(tagAlarmGuardData{1, kNo, kNo});
    CAlarmGuardDataProcess::InsertInto(tagAlarmGuardData{kNo, 2, kNo});
    CAlarmGuardDataProcess::InsertInto(tagAlarmGuardData{77, kNo, kNo}); // no such device any more
    auto unarmed = std::make_shared<CFakeTarget>(3, "dvr3");
    auto offlineNvr = std::make_shared<CFakeTarget>(4, "nvr2");
    CFakeDirectory directory;
    directory.m_Devices = {m_dvr, unarmed};
    directory.m_NVRs = {m_nvr, offlineNvr};
    m_dvr->LogIn(3);
    unarmed->LogIn(4);
    m_nvr->LogIn(5);

    for (int start = 0; start < 2; ++start)
    {
        m_mgr.InitAlarmMgr(directory, m_cameras);
        EXPECT_TRUE(m_mgr.IsOnGuardDevice(1));
        EXPECT_FALSE(m_mgr.IsOnGuardDevice(3));
        EXPECT_TRUE(m_mgr.IsOnGuardNVR(2));
        EXPECT_FALSE(m_mgr.IsOnGuardNVR(4));
        EXPECT_TRUE(m_mgr.ArmedLinks().IsArmed(3));
        EXPECT_TRUE(m_mgr.ArmedLinks().IsArmed(5));
        m_mgr.UninitAlarmMgr();
        EXPECT_FALSE(m_mgr.IsOnGuardDevice(1));
        EXPECT_FALSE(m_mgr.ArmedLinks().IsArmed(3));
        EXPECT_EQ(Rows().size(), 3u);
    }
    EXPECT_EQ(m_sdk.Setups(), (std::vector<int>{3, 5, 3, 5}));
    EXPECT_EQ(m_sdk.Closes().size(), 4u);
}

// An NVR whose log-in id is -1 is not armed.
TEST_F(AlarmArmingTest, NVRWithoutLogInIsNotArmed)
{
    const CHandle<CNVRGuard> guard = m_mgr.OnGuardNVR(m_nvr);
    EXPECT_FALSE(guard->IsEnable());
    EXPECT_FALSE(guard->IsArmed());
    EXPECT_TRUE(m_sdk.Setups().empty());
    m_nvr->LogIn(6);
    EXPECT_TRUE(guard->IsEnable());
    EXPECT_TRUE(guard->IsArmed());
}
} // namespace

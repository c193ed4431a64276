// The device exception manager against the simulator: dropped links log their device or NVR out,
// failed talks stop, while other devices are logging in.
#include "SimInfoModelTest.h"

#include "module/Audio/VoiceIntercom.h"
#include "module/ExceptionMgr/ExceptionMgr/ExceptionMgr.h"
#include "support/CallBackChecker.h"

#include <atomic>
#include <functional>
#include <thread>

namespace DizidTest
{
using namespace Dizid;

namespace
{
// Records the talk manager's states.
class CVoiceRecorder : public CObserver
{
public:
    CVoiceRecorder() { RegisterWith(CSingleton<CVoiceIntercom>::Instance()); }
    ~CVoiceRecorder() override { UnregisterWithAll(); }
    void Update() override
    {
        const int state = CSingleton<CVoiceIntercom>::Instance()->GetState();
        {
            std::lock_guard<std::mutex> guard(m_mutex);
            m_states.push_back(state);
        }
        if (m_onState)
            m_onState(state);
    }
    // Runs in Update, on the notifying thread; set before the states to watch.
    std::function<void(int)> m_onState;
    std::vector<int> States()
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        return m_states;
    }

private:
    std::mutex m_mutex;
    std::vector<int> m_states;
};
} // namespace

class CExceptionMgrTest : public CSimInfoModelTest
{
protected:
    void SetUp() override
    {
        CSimInfoModelTest::SetUp();
        ASSERT_TRUE(Manager().InitExceptionMgr());
    }
    void TearDown() override
    {
        Manager().UninitExceptionMgr();
        Sim().Stall("dvrC", 0);
        Sim().RefuseLogins("dvrA", 0);
        CSimInfoModelTest::TearDown();
    }
    static CExceptionMgr& Manager() { return *CSingleton<CExceptionMgr>::Instance(); }
};

// A dropped link logs its device, or its NVR, out through the manager's worker, observers hear
// both states, and it happens while a log-in of all devices is still waiting on a slow device.
TEST_F(CExceptionMgrTest, DroppedLinksLogOutWhileOthersLogIn)
{
    CLogCapture log;
    CHandle<CDevice> dvr = AddDevice("dvrA");
    CHandle<CNVR> nvr = AddNVR("nvr1");
    ASSERT_TRUE(dvr->Login());
    ASSERT_TRUE(nvr->Login());
    AddDevice("dvrC");
    // dvrC holds its answers until released, so the log-in of all devices waits on it.
    ASSERT_TRUE(Sim().Stall("dvrC", 60000));
    std::thread loginAll([] { Devices().LoginAll(); });
    ASSERT_TRUE(WaitFor([] { return Sim().LinkCount("dvrC") > 0; }, std::chrono::seconds(5)));

    CStateRecorder<CDevice> dvrStates(dvr);
    CStateRecorder<CNVR> nvrStates(nvr);
    ASSERT_TRUE(Sim().DropLinks("dvrA"));
    ASSERT_TRUE(Sim().DropLinks("nvr1"));
    EXPECT_TRUE(WaitFor([&] { return !dvr->IsOnline() && !nvr->IsOnline(); }, std::chrono::seconds(5)));
    EXPECT_FALSE(Devices().FindDevice("dvrC")->IsOnline()) << "the log-outs did not wait for the log-in";
    ASSERT_TRUE(Sim().Stall("dvrC", 0));
    loginAll.join();
    EXPECT_TRUE(Devices().FindDevice("dvrC")->IsOnline());
    const int firstLogin = Devices().FindDevice("dvrA")->GetUserID();
    // The device answers again at once: it is logged in again by itself, with a new id; the NVR
    // waits for the log-in workers' next pass.
    ASSERT_TRUE(WaitFor([&] { return dvrStates.States().size() >= 3; }, std::chrono::seconds(10)));
    EXPECT_EQ(dvrStates.States(), (std::vector<int>{CDevice::DeviceLoggingOut, CDevice::DeviceLoggedOut,
                                                    CDevice::DeviceLoggedIn}));
    EXPECT_EQ(nvrStates.States(), (std::vector<int>{CNVR::NVRLoggingOut, CNVR::NVRLoggedOut}));
    EXPECT_TRUE(dvr->IsOnline());
    EXPECT_NE(dvr->GetUserID(), firstLogin);
    EXPECT_LT(nvr->GetUserID(), 0);
    EXPECT_EQ(Manager().PendingCount(), 0u);
    EXPECT_TRUE(WaitFor([] { return Manager().ReloginPendingCount() == 0; }, std::chrono::seconds(5)));

    Manager().UninitExceptionMgr();
    const std::string text = log.Text();
    EXPECT_NE(text.find("Receive EXCEPTION_EXCHANGE exception, device name [dvrA]"), std::string::npos);
    EXPECT_NE(text.find("Receive EXCEPTION_EXCHANGE exception, pcnvr name [nvr1]"), std::string::npos);
    EXPECT_NE(text.find("[qa][CExceptionMgr::ExitInstance]"), std::string::npos);
}

// A device that restarts is tried again while it is away and logs in once it answers; failed tries tell
// nothing; a device deleted while it waits is forgotten.
TEST_F(CExceptionMgrTest, ALostDeviceLogsInAgainOnceItAnswers)
{
    CHandle<CDevice> dvr = AddDevice("dvrA");
    CHandle<CDevice> gone = AddDevice("dvrB");
    ASSERT_TRUE(dvr->Login());
    ASSERT_TRUE(gone->Login());
    const int firstLogin = dvr->GetUserID();
    CStateRecorder<CDevice> states(dvr);
    ASSERT_TRUE(Sim().RestartDevice("dvrA", 2500));
    ASSERT_TRUE(Sim().RestartDevice("dvrB", 2500));
    ASSERT_TRUE(WaitFor([&] { return Manager().ReloginPendingCount() == 2; }, std::chrono::seconds(5)));
    Devices().Delete(gone);
    ASSERT_TRUE(WaitFor([&] { return dvr->IsOnline(); }, std::chrono::seconds(15)));
    EXPECT_EQ(states.States(), (std::vector<int>{CDevice::DeviceLoggingOut, CDevice::DeviceLoggedOut,
                                                 CDevice::DeviceLoggedIn}));
    EXPECT_NE(dvr->GetUserID(), firstLogin);
    EXPECT_TRUE(WaitFor([] { return Manager().ReloginPendingCount() == 0; }, std::chrono::seconds(5)));
    EXPECT_TRUE(Devices().FindDevice("dvrB").Empty());
}

// A device that refuses the account after its link dropped is not tried again: each try counts
// towards locking an account others share.  It keeps the refusal as its last error.
TEST_F(CExceptionMgrTest, ARefusedAccountIsNotTriedAgain)
{
    CHandle<CDevice> dvr = AddDevice("dvrA");
    const auto logins = [] { return std::stoi(Sim().Command("logins dvrA").substr(3)); };
    for (const int refusal : {DEZ_ERR_PASSWORD, DEZ_ERR_USER_LOCKED, DEZ_ERR_USER_ID})
    {
        ASSERT_TRUE(Sim().RefuseLogins("dvrA", 0));
        ASSERT_TRUE(dvr->Login());
        const int before = logins();
        ASSERT_TRUE(Sim().RefuseLogins("dvrA", refusal));
        ASSERT_TRUE(Sim().DropLinks("dvrA"));
        ASSERT_TRUE(WaitFor([&] { return logins() > before; }, std::chrono::seconds(10))) << refusal;
        EXPECT_TRUE(WaitFor([] { return Manager().ReloginPendingCount() == 0; }, std::chrono::seconds(5)))
            << refusal << ": still tried";
        EXPECT_EQ(logins(), before + 1) << refusal;
        EXPECT_FALSE(dvr->IsOnline());
        EXPECT_TRUE(CDevice::IsAccountRefusal(dvr->GetLastErrorCode()))
            << std::hex << dvr->GetLastErrorCode();
    }
    // A device that takes no more clients may free a link: it stays listed and is tried again.
    ASSERT_TRUE(Sim().RefuseLogins("dvrA", 0));
    ASSERT_TRUE(dvr->Login());
    const int before = logins();
    ASSERT_TRUE(Sim().RefuseLogins("dvrA", DEZ_ERR_TOO_MANY_LINKS));
    ASSERT_TRUE(Sim().DropLinks("dvrA"));
    ASSERT_TRUE(WaitFor([&] { return logins() >= before + 2; }, std::chrono::seconds(10)));
    EXPECT_EQ(Manager().ReloginPendingCount(), 1u);
    // Read once the worker that writes it has ended: it goes on trying meanwhile.
    Manager().UninitExceptionMgr();
    EXPECT_FALSE(CDevice::IsAccountRefusal(dvr->GetLastErrorCode()));
}

// A device that holds its answers holds only its own re-login: another device that lost its link
// meanwhile is logged in again while the first still waits.
TEST_F(CExceptionMgrTest, AStalledDeviceDoesNotHoldTheOthersRelogin)
{
    CHandle<CDevice> slow = AddDevice("dvrC");
    CHandle<CDevice> dvr = AddDevice("dvrA");
    ASSERT_TRUE(slow->Login());
    ASSERT_TRUE(dvr->Login());
    // The stalled re-login would give up only after 30 s, well past the waits below.
    ASSERT_TRUE(DEZ_SetConnectTime(30000, 0));
    const auto held = [] { return std::stoi(Sim().Command("held dvrC").substr(3)); };
    ASSERT_TRUE(Sim().Stall("dvrC", 60000));
    ASSERT_TRUE(Sim().DropLinks("dvrC"));
    // Listed first, so that a single worker would take it first.
    ASSERT_TRUE(WaitFor([] { return Manager().ReloginPendingCount() == 1; }, std::chrono::seconds(5)));
    ASSERT_TRUE(WaitFor([&] { return held() > 0; }, std::chrono::seconds(10))) << "its re-login reached it";
    CStateRecorder<CDevice> states(dvr);
    ASSERT_TRUE(Sim().DropLinks("dvrA"));
    EXPECT_TRUE(WaitFor([&] { return states.States().size() >= 3; }, std::chrono::seconds(20)));
    EXPECT_EQ(states.States(), (std::vector<int>{CDevice::DeviceLoggingOut, CDevice::DeviceLoggedOut,
                                                 CDevice::DeviceLoggedIn}));
    EXPECT_TRUE(dvr->IsOnline());
    EXPECT_GT(held(), 0) << "the stalled device's re-login ended first";
    EXPECT_FALSE(slow->IsOnline());
    ASSERT_TRUE(Sim().Stall("dvrC", 0));
    EXPECT_TRUE(WaitFor([&] { return slow->IsOnline(); }, std::chrono::seconds(20)));
    EXPECT_TRUE(DEZ_SetConnectTime(3000, 0));
}

// A device slower than the time-out while its link stays connected is marked not answering, never
// logged out (no offline spell, no new log-in); once it answers in time it is marked back, on the
// same log-in.
TEST_F(CExceptionMgrTest, AStalledDeviceIsNotAnsweringAndKeepsItsLogin)
{
    CHandle<CDevice> dvr = AddDevice("dvrA");
    ASSERT_TRUE(dvr->Login());
    const int id = dvr->GetUserID();
    CStateRecorder<CDevice> states(dvr);
    ASSERT_TRUE(Sim().Stall("dvrA", 8000));
    EXPECT_TRUE(WaitFor([&] { return dvr->IsNotAnswering(); }, std::chrono::seconds(15)));
    EXPECT_TRUE(dvr->IsOnline());
    // Two keep-alive rounds of the stall (each answer 8 s late) leave it logged in.
    EXPECT_FALSE(WaitFor([&] { return !dvr->IsOnline(); }, std::chrono::seconds(12)));
    ASSERT_TRUE(Sim().Stall("dvrA", 0));
    EXPECT_TRUE(WaitFor([&] { return !dvr->IsNotAnswering(); }, std::chrono::seconds(15)));
    EXPECT_TRUE(dvr->IsOnline());
    EXPECT_EQ(dvr->GetUserID(), id);
    EXPECT_EQ(states.States(),
              (std::vector<int>{CDevice::DeviceAnsweringChanged, CDevice::DeviceAnsweringChanged}));
}

// Tries of a device that does not answer are spaced further and further apart, up to a longest pause.
TEST(DeviceRelogin, PausesDoubleUpToTheLongest)
{
    const std::pair<unsigned, long> cases[] = {{1, 1000},  {2, 2000},  {3, 4000},
                                               {5, 16000}, {6, 30000}, {60, 30000}};
    for (const auto& [failures, ms] : cases)
        EXPECT_EQ(CDeviceRelogin::PauseAfter(failures).count(), ms) << failures;
}

// Reports for one log-in id cause one log-out; ids nobody holds and other codes change nothing.
TEST_F(CExceptionMgrTest, ReportsAreTakenOncePerLogin)
{
    CHandle<CDevice> dvr = AddDevice("dvrB");
    ASSERT_TRUE(dvr->Login());
    CStateRecorder<CDevice> states(dvr);
    const int id = dvr->GetUserID();
    Manager().UninitExceptionMgr();
    CExceptionMgr::ExceptionCallBack(0x1234, id, -1, &Manager());
    CExceptionMgr::ExceptionCallBack(EXCEPTION_EXCHANGE, 98765, -1, &Manager());
    CExceptionMgr::ExceptionCallBack(EXCEPTION_EXCHANGE, id, -1, &Manager());
    CExceptionMgr::ExceptionCallBack(EXCEPTION_EXCHANGE, id, -1, &Manager());
    EXPECT_EQ(Manager().PendingCount(), 3u);
    ASSERT_TRUE(Manager().InitExceptionMgr());
    EXPECT_TRUE(WaitFor([] { return Manager().PendingCount() == 0; }, std::chrono::seconds(5)));
    EXPECT_EQ(states.States(), (std::vector<int>{CDevice::DeviceLoggingOut, CDevice::DeviceLoggedOut}));
}

// A failed talk stops at once, for its own log-in only; a log-out stops the device's talk too.
TEST_F(CExceptionMgrTest, FailedTalkStops)
{
    CHandle<CDevice> dvr = AddDevice("dvrB");
    ASSERT_TRUE(dvr->Login());
    CVoiceRecorder voice;
    // A UI-side observer that hands the failure to another thread and waits for its answer.
    CCallBackChecker callBack;
    std::atomic<int> answered{0};
    voice.m_onState = [&](int state)
    {
        if (state == CVoiceIntercom::VoiceFailed &&
            callBack.FinishesWhileWaited([] { Manager().PendingCount(); }))
            ++answered;
    };
    ASSERT_TRUE(dvr->StartVoice()) << std::hex << dvr->GetLastErrorCode();
    EXPECT_TRUE(dvr->IsVoice());
    CExceptionMgr::ExceptionCallBack(EXCEPTION_VOICE_EXCHANGE, dvr->GetUserID() + 1, 0, &Manager());
    EXPECT_TRUE(dvr->IsVoice());
    CExceptionMgr::ExceptionCallBack(EXCEPTION_VOICE_EXCHANGE, dvr->GetUserID(), 0, &Manager());
    EXPECT_FALSE(dvr->IsVoice());
    EXPECT_EQ(voice.States(), (std::vector<int>{CVoiceIntercom::VoiceStarted, CVoiceIntercom::VoiceFailed,
                                                CVoiceIntercom::VoiceStopped}));
    EXPECT_EQ(answered.load(), 1);
    // The device frees its talk once it has seen the old link close, which may take a moment.
    ASSERT_TRUE(WaitFor([&] { return dvr->StartVoice(); }, std::chrono::seconds(5)));
    dvr->Logout();
    EXPECT_EQ(CSingleton<CVoiceIntercom>::Instance()->GetVoiceHandle(), -1);
    EXPECT_EQ(voice.States().back(), CVoiceIntercom::VoiceStopped);
}

} // namespace DizidTest

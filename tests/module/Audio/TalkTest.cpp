// Talk rules against the simulator: one talk for the whole program, a camera of the talking
// device takes the talk over without a new SDK talk, a failed talk ends on both layers, and the
// device's echo comes back.
#include "TalkTestSupport.h"

#include "module/ExceptionMgr/ExceptionMgr/ExceptionMgr.h"
#include "support/VoiceTestDevices.h"

namespace DizidTest
{
using namespace Dizid;
using namespace std::chrono_literals;

class CTalkTest : public CSimInfoModelTest
{
protected:
    void SetUp() override
    {
        CSimInfoModelTest::SetUp();
        m_dvrA = AddDevice("dvrA");
        m_dvrB = AddDevice("dvrB");
        ASSERT_TRUE(m_dvrA->Login());
        ASSERT_TRUE(m_dvrB->Login());
    }
    void TearDown() override
    {
        Talk().StopVoice(Talk().GetUserID(), false);
        CSimInfoModelTest::TearDown();
    }

    static CVoiceIntercom& Talk() { return *CSingleton<CVoiceIntercom>::Instance(); }
    static CStreamVoiceIntercom& CameraTalk() { return *CSingleton<CStreamVoiceIntercom>::Instance(); }
    // Whether the simulated device has a talk open, and how many it opened so far.
    static bool SimTalking(const std::string& device)
    {
        return Numbers(Sim().Command("talk " + device)).at(0) == 1;
    }
    static unsigned long long SimTalksOpened(const std::string& device)
    {
        return Numbers(Sim().Command("talk " + device)).at(1);
    }

    CHandle<CDevice> m_dvrA;
    CHandle<CDevice> m_dvrB;
};

// A talk started for a camera ends the talk with another device first; a device-level talk
// with another device, and a device-level stop, end the camera's talk too.
TEST_F(CTalkTest, NewTalkStopsTheOldOne)
{
    CCameraSet cameras;
    const auto a1 = cameras.Add(m_dvrA, 0);
    const auto b1 = cameras.Add(m_dvrB, 0);
    CTalkRecorder log;
    ASSERT_TRUE(CameraTalk().StartVoice(a1)) << std::hex << CameraTalk().GetLastErrorCode();
    ASSERT_TRUE(CameraTalk().StartVoice(b1)) << std::hex << CameraTalk().GetLastErrorCode();
    EXPECT_EQ(log.Device(), "1 2 1");
    EXPECT_EQ(log.Camera(), "1:1 2:1 1:2");
    EXPECT_TRUE(CameraTalk().IsVoice(b1));
    EXPECT_FALSE(CameraTalk().IsVoice(a1));
    EXPECT_TRUE(m_dvrB->IsVoice());
    EXPECT_TRUE(WaitFor([] { return !SimTalking("dvrA") && SimTalking("dvrB"); }, 3s));

    log.Clear();
    ASSERT_TRUE(m_dvrA->StartVoice());
    EXPECT_EQ(log.Device(), "2 1");
    EXPECT_EQ(log.Camera(), "2:2");
    EXPECT_FALSE(CameraTalk().IsVoice(b1));

    ASSERT_TRUE(CameraTalk().StartVoice(a1));
    log.Clear();
    m_dvrA->StopVoice();
    EXPECT_EQ(log.Device(), "2");
    EXPECT_EQ(log.Camera(), "2:1");
    EXPECT_FALSE(CameraTalk().IsVoice(a1));
}

// A second camera of the talking device takes the talk over without a new SDK talk; a stop for
// the camera that no longer talks, or a device-level start for the same device, changes
// nothing; the device's log-out ends the camera's talk.
TEST_F(CTalkTest, SecondCameraOfTheSameDeviceTakesTheTalkOver)
{
    CCameraSet cameras;
    const auto a1 = cameras.Add(m_dvrA, 0);
    const auto a2 = cameras.Add(m_dvrA, 1);
    ASSERT_TRUE(CameraTalk().StartVoice(a1));
    const int handle = Talk().GetVoiceHandle();
    const auto opened = SimTalksOpened("dvrA");
    CTalkRecorder log;
    ASSERT_TRUE(CameraTalk().StartVoice(a2));
    EXPECT_EQ(Talk().GetVoiceHandle(), handle);
    EXPECT_EQ(SimTalksOpened("dvrA"), opened);
    EXPECT_EQ(log.Device(), "");
    EXPECT_EQ(log.Camera(), "2:1 1:2");
    EXPECT_TRUE(CameraTalk().IsVoice(a2));
    EXPECT_FALSE(CameraTalk().IsVoice(a1));

    log.Clear();
    CameraTalk().StopVoice(a1, false);
    ASSERT_TRUE(m_dvrA->StartVoice());
    EXPECT_EQ(log.Device(), "");
    EXPECT_EQ(log.Camera(), "");
    EXPECT_TRUE(CameraTalk().IsVoice(a2));

    m_dvrA->Logout();
    EXPECT_EQ(log.Device(), "2");
    EXPECT_EQ(log.Camera(), "2:2");
    EXPECT_FALSE(CameraTalk().IsVoice(a2));
    EXPECT_EQ(Talk().GetVoiceHandle(), -1);
}

// A talk link that fails is reported by the SDK; the exception manager stops the talk, and both
// the talk manager and the camera talk say so (3, then 2); the device stays logged in.
TEST_F(CTalkTest, FailedTalkLinkStopsBothLayers)
{
    CExceptionMgr& exceptions = *CSingleton<CExceptionMgr>::Instance();
    ASSERT_TRUE(exceptions.InitExceptionMgr());
    CCameraSet cameras;
    const auto a1 = cameras.Add(m_dvrA, 0);
    CTalkRecorder log;
    ASSERT_TRUE(CameraTalk().StartVoice(a1));
    EXPECT_EQ(Sim().Command("droptalk dvrA"), "ok");
    EXPECT_TRUE(WaitFor([&] { return !CameraTalk().IsVoice(a1); }, 3s));
    exceptions.UninitExceptionMgr();
    EXPECT_EQ(log.Device(), "1 3 2");
    EXPECT_EQ(log.Camera(), "1:1 3:1 2:1");
    EXPECT_EQ(Talk().GetVoiceHandle(), -1);
    EXPECT_TRUE(m_dvrA->IsOnline());
}

// A device that refuses the talk leaves the SDK's reason; a camera of a device that is not
// logged in, or a camera gone, fails.
TEST_F(CTalkTest, RefusedTalkKeepsTheReason)
{
    const int other = OwnLogin("dvrB");
    ASSERT_GE(other, 0);
    const int busy = DEZ_StartVoiceCom_V30(other, 1, DEZ_FALSE, nullptr, nullptr);
    ASSERT_GE(busy, 0);
    CCameraSet cameras;
    const auto b1 = cameras.Add(m_dvrB, 0);
    EXPECT_FALSE(CameraTalk().StartVoice(b1));
    EXPECT_EQ(
        CameraTalk().GetLastErrorCode(),
        CErrorMgr::CreateErrorCode(CErrorMgr::MainVoiceTalk, CErrorMgr::SubDeviceSdk, DEZ_ERR_TALK_BUSY));
    EXPECT_FALSE(CameraTalk().IsVoice(b1));
    DEZ_StopVoiceCom(busy);
    DEZ_Logout_V30(other);

    m_dvrB->Logout();
    EXPECT_FALSE(CameraTalk().StartVoice(b1));
    EXPECT_FALSE(CameraTalk().StartVoice(CHandle<CStream>()));
}

// The device's echo of what the PC says comes back and is played.
TEST_F(CTalkTest, TalkPlaysTheDevicesEcho)
{
    Dizid::Test::CVoiceTestDevices devices;
    ASSERT_TRUE(m_dvrB->StartVoice());
    EXPECT_TRUE(
        WaitFor([&] { return devices.Output().Peak() > Dizid::Test::CToneInput::kAmplitude * 9 / 10; }, 5s));
    m_dvrB->StopVoice();
    EXPECT_EQ(devices.Output().State(), Vudove::CAudioOutput::EState::Stopped);
    EXPECT_GT(Numbers(Sim().Command("talk dvrB")).at(3), 0u);
}

} // namespace DizidTest

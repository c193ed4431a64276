// Broadcast against the simulator: the PC's sound reaches every member device, a device not
// logged in is logged in first, refusals keep their reason.
#include "TalkTestSupport.h"

#include "module/Audio/Intercom/BroadcastCtrl.h"
#include "support/VoiceTestDevices.h"

namespace DizidTest
{
using namespace Dizid;
using namespace std::chrono_literals;

class CBroadcastTest : public CSimInfoModelTest
{
protected:
    void TearDown() override
    {
        Broadcast().StopBroadcast();
        CSimInfoModelTest::TearDown();
    }
    static CBroadcastCtrl& Broadcast() { return *CSingleton<CBroadcastCtrl>::Instance(); }
    static unsigned long long Received(const std::string& device)
    {
        return Numbers(Sim().Command("broadcast " + device)).at(1);
    }
    static uint64_t SdkError(uint32_t number)
    {
        return CErrorMgr::CreateErrorCode(CErrorMgr::MainBroadcast, CErrorMgr::SubDeviceSdk, number);
    }
};

// Three devices, one of them not logged in yet, all hear the broadcast; a second start makes no
// second capture; removed members are gone for good.
TEST_F(CBroadcastTest, ReachesEveryDevice)
{
    Dizid::Test::CVoiceTestDevices devices;
    const std::vector<std::string> names = {"dvrA", "dvrB", "ipc1"};
    std::vector<CHandle<CDevice>> members;
    for (const std::string& name : names)
        members.push_back(AddDevice(name));
    ASSERT_TRUE(members[0]->Login());
    ASSERT_TRUE(members[1]->Login());
    ASSERT_TRUE(Broadcast().StartBroadcast());
    ASSERT_TRUE(Broadcast().StartBroadcast());
    EXPECT_EQ(devices.Input().State(), Vudove::CAudioInput::EState::Silent);

    std::vector<int> handles;
    for (const auto& device : members)
    {
        handles.push_back(Broadcast().BroadcastAddDevice(device, 1));
        ASSERT_GE(handles.back(), 0) << std::hex << Broadcast().GetLastErrorCode();
    }
    EXPECT_TRUE(members[2]->IsOnline());
    for (const std::string& name : names)
        EXPECT_TRUE(WaitFor([&] { return Received(name) >= 1600; }, 5s)) << name;

    for (int handle : handles)
        EXPECT_TRUE(Broadcast().BroadcastDelDevice(handle));
    EXPECT_FALSE(Broadcast().BroadcastDelDevice(handles[0]));
    EXPECT_EQ(Broadcast().GetLastErrorCode(), SdkError(DEZ_ERR_USER_ID));
    Broadcast().StopBroadcast();
    EXPECT_FALSE(Broadcast().IsStarted());
    EXPECT_EQ(devices.Input().State(), Vudove::CAudioInput::EState::Stopped);
}

// A device whose log-in is refused gives its own error; a voice channel the device lacks gives
// the SDK's; an empty handle fails without touching the error.
TEST_F(CBroadcastTest, RefusalsKeepTheirReason)
{
    const CHandle<CDevice> refusing = AddDevice("dvrC");
    ASSERT_TRUE(Sim().RefuseLogins("dvrC", DEZ_ERR_TOO_MANY_LINKS));
    EXPECT_EQ(Broadcast().BroadcastAddDevice(refusing, 1), -1);
    Sim().RefuseLogins("dvrC", 0);
    EXPECT_NE(refusing->GetLastErrorCode(), 0u);
    EXPECT_EQ(Broadcast().GetLastErrorCode(), refusing->GetLastErrorCode());

    const CHandle<CDevice> dvrB = AddDevice("dvrB");
    EXPECT_EQ(Broadcast().BroadcastAddDevice(dvrB, 2), -1);
    EXPECT_EQ(Broadcast().GetLastErrorCode(), SdkError(DEZ_ERR_CHANNEL));
    EXPECT_EQ(Broadcast().BroadcastAddDevice(CHandle<CDevice>(), 1), -1);
    EXPECT_EQ(Broadcast().GetLastErrorCode(), SdkError(DEZ_ERR_CHANNEL));
}

} // namespace DizidTest

// PTZ commands of a camera: they reach the simulated head of the camera's channel with the
// device's current log-in, the speed is brought into range, and a camera without a device to
// ask fails with its own reason instead of an old SDK error.
#include "module/InfoMgr/DeviceMgr/SimInfoModelTest.h"
#include "module/InfoMgr/GroupMgr/Group/Stream.h"
#include "module/PreviewEx/PTZCtrlStream.h"
#include "module/Public/RelinkableHandle.h"

#include <gtest/gtest.h>

#include <map>

namespace DizidTest
{
using namespace Dizid;
using namespace std::chrono_literals;

namespace
{
uint64_t PreviewOwnError(uint32_t number)
{
    return CErrorMgr::CreateErrorCode(CErrorMgr::MainPreview, CErrorMgr::SubOwn, number);
}

uint64_t PreviewSdkError(uint32_t number)
{
    return CErrorMgr::CreateErrorCode(CErrorMgr::MainPreview, CErrorMgr::SubDeviceSdk, number);
}

// A target standing for a camera of a device that is not logged in, or for none.
class CFixedTarget : public CPTZCtrlImpl
{
public:
    CFixedTarget(int userID, int channel) : m_userID(userID), m_channel(channel) {}
    int GetUserID() const override { return m_userID; }
    int GetChannelNo() const override { return m_channel; }

private:
    int m_userID;
    int m_channel;
};
} // namespace

// Without a camera, or with a camera whose device is not logged in, no device is asked (the SDK
// is not even started here) and the reason says which.
TEST(PTZCtrl, NoDeviceToAskGivesItsOwnReason)
{
    CPTZCtrlStream ptz;
    EXPECT_FALSE(ptz.Control(DEZ_PTZ_UP, false, 3));
    EXPECT_EQ(ptz.GetLastErrorCode(), PreviewOwnError(CPTZCtrl::ErrChannelUnavailable));
    DEZ_CRUISE_RET route{};
    EXPECT_FALSE(ptz.GetCruise(route, 1));
    EXPECT_EQ(ptz.GetLastSDKErrorCode(), 0u);

    CPTZCtrl generic;
    CFixedTarget offline(-1, 3);
    generic.SetPTZCtrlImpl(&offline);
    EXPECT_FALSE(generic.Preset(DEZ_PTZ_GOTO_PRESET, 1));
    EXPECT_EQ(generic.GetLastErrorCode(), PreviewOwnError(CPTZCtrl::ErrDeviceOffline));
    generic.SetPTZCtrlImpl(nullptr);
    EXPECT_FALSE(generic.Track(DEZ_PTZ_TRACK_RUN));
    EXPECT_EQ(generic.GetLastErrorCode(), PreviewOwnError(CPTZCtrl::ErrChannelUnavailable));
}

class CPTZCtrlSimTest : public CSimInfoModelTest
{
protected:
    void SetUp() override
    {
        CSimInfoModelTest::SetUp();
        m_device = AddDevice("dvrA");
        ASSERT_TRUE(m_device->Login());
        const CHandle<CChannel> channel = m_device->GetChannel(1);
        tagStreamData data;
        data.LSH = 1;
        data.ChannelLSH = channel->GetLSH();
        m_camera = CRelinkableHandle<CStream>(new CStream(data, channel, nullptr), true);
        m_ptz.SetStream(m_camera);
        m_channelNo = static_cast<int>(channel->GetChannelNo());
    }
    void TearDown() override
    {
        DeleteCamera();
        CSimInfoModelTest::TearDown();
    }
    void DeleteCamera()
    {
        if (m_camera.Empty())
            return;
        CStream* stream = m_camera.CurrentLink();
        m_camera.Unlink();
        delete stream;
    }
    // The simulated head of the camera's channel, as "pan", "zoom", ... fields.
    std::map<std::string, std::string> Head() const
    {
        return Dizid::Test::CDevSimProcess::AnswerFields(
            Sim().Command("ptz dvrA " + std::to_string(m_channelNo)));
    }
    int Field(const std::string& name) const { return std::stoi(Head().at(name)); }

    CHandle<CDevice> m_device;
    CRelinkableHandle<CStream> m_camera;
    CPTZCtrlStream m_ptz;
    int m_channelNo = -1;
};

// Moves turn the camera's head; speeds outside 1-7 are brought into range (the head itself
// refuses them); the zoom box zooms.
TEST_F(CPTZCtrlSimTest, MovesChangeTheCamerasPosition)
{
    ASSERT_TRUE(m_ptz.Control(DEZ_PTZ_RIGHT, false, 9)) << std::hex << m_ptz.GetLastErrorCode();
    std::this_thread::sleep_for(300ms);
    ASSERT_TRUE(m_ptz.Control(DEZ_PTZ_RIGHT, true, 9));
    const int pan = Field("pan");
    EXPECT_GE(pan, 200); // at 70 degrees a second
    const auto started = std::chrono::steady_clock::now();
    ASSERT_TRUE(m_ptz.Control(DEZ_PTZ_DOWN, false, 0));
    std::this_thread::sleep_for(200ms);
    ASSERT_TRUE(m_ptz.Control(DEZ_PTZ_DOWN, true, -5));
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    EXPECT_GT(Field("tilt"), 0);
    EXPECT_LE(Field("tilt"), seconds * 100 + 5); // 10 degrees a second: speed 1
    EXPECT_EQ(Field("pan"), pan);

    DEZ_POINT_FRAME box{64, 64, 191, 191, 0};
    ASSERT_TRUE(m_ptz.SelZoomIn(&box));
    EXPECT_EQ(Field("zoom"), 20);
}

// Presets, a patrol route and the pattern reach the head; a refusal keeps the SDK's reason.
TEST_F(CPTZCtrlSimTest, PresetsPatrolAndPatternReachTheCamera)
{
    ASSERT_TRUE(m_ptz.Control(DEZ_PTZ_LEFT, false, 4));
    std::this_thread::sleep_for(100ms);
    ASSERT_TRUE(m_ptz.Control(DEZ_PTZ_LEFT, true, 4));
    ASSERT_TRUE(m_ptz.Preset(DEZ_PTZ_SET_PRESET, 5));
    const int preset = Field("pan");
    ASSERT_TRUE(m_ptz.Control(DEZ_PTZ_UP_RIGHT, false, 4));
    std::this_thread::sleep_for(100ms);
    ASSERT_TRUE(m_ptz.Control(DEZ_PTZ_UP_RIGHT, true, 4));
    ASSERT_TRUE(m_ptz.Preset(DEZ_PTZ_GOTO_PRESET, 5));
    EXPECT_EQ(Field("pan"), preset);

    ASSERT_TRUE(m_ptz.Cruise(DEZ_PTZ_CRUISE_SET_PRESET, 1, 1, 5));
    ASSERT_TRUE(m_ptz.Cruise(DEZ_PTZ_CRUISE_SET_DWELL, 1, 1, 10));
    DEZ_CRUISE_RET route{};
    ASSERT_TRUE(m_ptz.GetCruise(route, 1));
    EXPECT_EQ(route.points[0].presetNo, 5);
    EXPECT_EQ(route.points[0].dwell, 10);
    ASSERT_TRUE(m_ptz.Cruise(DEZ_PTZ_CRUISE_RUN, 1, 0, 0));
    EXPECT_EQ(Field("cruise"), 1);
    ASSERT_TRUE(m_ptz.Cruise(DEZ_PTZ_CRUISE_STOP, 1, 0, 0));
    EXPECT_EQ(Field("cruise"), 0);

    ASSERT_TRUE(m_ptz.Track(DEZ_PTZ_TRACK_RECORD));
    ASSERT_TRUE(m_ptz.Control(DEZ_PTZ_ZOOM_IN, false, 2));
    ASSERT_TRUE(m_ptz.Control(DEZ_PTZ_ZOOM_IN, true, 2));
    ASSERT_TRUE(m_ptz.Track(DEZ_PTZ_TRACK_STOP));
    ASSERT_TRUE(m_ptz.Track(DEZ_PTZ_TRACK_RUN));
    EXPECT_EQ(Head().at("pattern"), "running");
    EXPECT_EQ(Field("steps"), 2);
    ASSERT_TRUE(m_ptz.Track(DEZ_PTZ_TRACK_STOP));

    EXPECT_FALSE(m_ptz.Preset(DEZ_PTZ_GOTO_PRESET, 77));
    EXPECT_EQ(m_ptz.GetLastErrorCode(), PreviewSdkError(DEZ_ERR_OPERATION));
    EXPECT_EQ(m_ptz.GetLastSDKErrorCode(), PreviewSdkError(DEZ_ERR_OPERATION));
}

// A device logged out fails the next command as offline, without asking it (the SDK's last
// refusal stays as it was); logged in again under a new id, the camera is reached again; a
// camera deleted is unavailable.
TEST_F(CPTZCtrlSimTest, FollowsTheDevicesLogIn)
{
    EXPECT_FALSE(m_ptz.Preset(DEZ_PTZ_GOTO_PRESET, 200));
    const uint64_t refusal = m_ptz.GetLastSDKErrorCode();
    const int firstID = m_device->GetUserID();
    m_device->Logout();
    EXPECT_FALSE(m_ptz.Control(DEZ_PTZ_UP, false, 2));
    EXPECT_EQ(m_ptz.GetLastErrorCode(), PreviewOwnError(CPTZCtrl::ErrDeviceOffline));
    EXPECT_EQ(m_ptz.GetLastSDKErrorCode(), refusal);

    ASSERT_TRUE(m_device->Login());
    EXPECT_NE(m_device->GetUserID(), firstID);
    EXPECT_TRUE(m_ptz.Control(DEZ_PTZ_LIGHT, false, 1)) << std::hex << m_ptz.GetLastErrorCode();
    EXPECT_EQ(Field("light"), 1);

    DeleteCamera();
    EXPECT_FALSE(m_ptz.Control(DEZ_PTZ_LIGHT, true, 1));
    EXPECT_EQ(m_ptz.GetLastErrorCode(), PreviewOwnError(CPTZCtrl::ErrChannelUnavailable));
}

} // namespace DizidTest

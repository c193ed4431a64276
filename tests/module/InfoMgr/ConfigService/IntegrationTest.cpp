// The configuration services against the device simulator: records set and read
// back (also after the simulator restarts), settings a device type does not offer,
// the dedicated calls and the maintenance actions.
#include "module/InfoMgr/ConfigService/DeviceCfgBusiness.h"
#include "module/InfoMgr/ConfigService/StreamCfgBusiness.h"

#include "platform/Dudizavu/Dudizavu.h"
#include "support/DevSimTestSuite.h"

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace Dizid::Test
{
namespace
{
template <size_t N>
void PutText(char (&field)[N], const std::string& text)
{
    std::memset(field, 0, N);
    std::memcpy(field, text.data(), std::min(text.size(), N - 1));
}

template <size_t N>
std::string TextOf(const char (&field)[N])
{
    return std::string(field, strnlen(field, N));
}

// The records the round trip sets, filled with the values it expects back.
struct tagRoundTrip
{
    DEZ_NTPPARA ntp;
    DEZ_RECORD_V30 schedule;
    tagDEZ_NAT_CFG upnp;
    std::vector<DEZ_CUSTOM_PROTOCAL> protocols = std::vector<DEZ_CUSTOM_PROTOCAL>(16);
};
} // namespace

class CIntegrationConfigTest : public CDevSimLoginSuite<tagSampleSite>
{
protected:
    // Sets the round trip's records on a device; returns what each should read back.
    void SetRecords(int id, tagRoundTrip& expected)
    {
        ASSERT_EQ(m_device.GetNTPParameters(id, &expected.ntp), 0);
        EXPECT_EQ(TextOf(expected.ntp.server), "ntp.site.invalid");
        PutText(expected.ntp.server, "clock.site.invalid");
        expected.ntp.intervalMinutes = 30;
        expected.ntp.reserved[5] = 0x77; // bytes the client does not read travel unchanged
        ASSERT_EQ(m_device.SetNTPParameters(id, &expected.ntp), 0);

        std::memset(&expected.schedule, 0x3C, sizeof expected.schedule);
        expected.schedule.size = 0;
        ASSERT_EQ(m_stream.SetRecordParameters(id, 2, &expected.schedule), 0);
        EXPECT_EQ(expected.schedule.size, sizeof expected.schedule);

        ASSERT_EQ(m_device.GetUPnPParameters(id, &expected.upnp), 0);
        expected.upnp.natUpnpEnabled = 1;
        expected.upnp.natHttpMapping.mapEnabled = 1;
        expected.upnp.natHttpMapping.mapPort = 18000;
        ASSERT_EQ(m_device.SetUPnPParameters(id, &expected.upnp), 0);

        ASSERT_EQ(m_device.GetCustomProCfg(id, expected.protocols.data()), 0);
        EXPECT_EQ(TextOf(expected.protocols[4].protocolName), "Custom 5");
        PutText(expected.protocols[4].subResourcePath, "/stream/sub");
        expected.protocols[4].subStreamEnabled = 1;
        ASSERT_EQ(m_device.SetCustomProCfg(id, expected.protocols.data()), 0);
    }

    void ReadRecordsBack(int id, const tagRoundTrip& expected)
    {
        DEZ_NTPPARA ntp;
        ASSERT_EQ(m_device.GetNTPParameters(id, &ntp), 0);
        EXPECT_EQ(std::memcmp(&ntp, &expected.ntp, sizeof ntp), 0);
        DEZ_RECORD_V30 schedule;
        ASSERT_EQ(m_stream.GetRecordParameters(id, 2, &schedule), 0);
        EXPECT_EQ(std::memcmp(&schedule, &expected.schedule, sizeof schedule), 0);
        ASSERT_EQ(m_stream.GetRecordParameters(id, 1, &schedule), 0);
        EXPECT_NE(schedule.recordEnabled, expected.schedule.recordEnabled) << "other channels keep their own record";
        tagDEZ_NAT_CFG upnp;
        ASSERT_EQ(m_device.GetUPnPParameters(id, &upnp), 0);
        EXPECT_EQ(std::memcmp(&upnp, &expected.upnp, sizeof upnp), 0);
        DEZ_UPNP_NAT_STATE state;
        ASSERT_EQ(m_device.GetNATStateParameters(id, &state), 0);
        EXPECT_EQ(state.entries[0].stateStatus, 3u);
        EXPECT_EQ(state.entries[0].stateExternalPort, 18000);
        EXPECT_EQ(state.entries[1].stateStatus, 0u);
        std::vector<DEZ_CUSTOM_PROTOCAL> protocols(16);
        ASSERT_EQ(m_device.GetCustomProCfg(id, protocols.data()), 0);
        EXPECT_EQ(std::memcmp(protocols.data(), expected.protocols.data(), 16 * sizeof protocols[0]), 0);
    }

    CDeviceCfgBusiness m_device;
    CStreamCfgBusiness m_stream;
};

// Records set through the services read back whole, on the same log-in and after
// the simulator restarts.
TEST_F(CIntegrationConfigTest, RecordsRoundTripAndSurviveARestart)
{
    tagRoundTrip expected;
    SetRecords(LoggedIn("dvr2"), expected);
    ReadRecordsBack(m_logins.back(), expected);

    std::string error;
    ASSERT_TRUE(Sim().Restart(&error)) << error;
    ReadRecordsBack(LoggedIn("dvr2"), expected);
}

// A display change keeps the rest of the picture record (motion settings, the
// name when asked to) on the device.
TEST_F(CIntegrationConfigTest, DisplayChangeKeepsTheRestOfThePicture)
{
    const int id = LoggedIn("dvr1");
    DEZ_MOTION_V30 motion;
    ASSERT_EQ(m_stream.GetMotionParameters(id, 3, &motion), 0);
    motion.enabled = 1;
    motion.sensitivity = 4;
    motion.cellFlags[10 * DEZ_MOTION_COLUMNS + 20] = 1;
    ASSERT_EQ(m_stream.SetMotionParameters(id, 3, &motion), 0);

    _tagOSDParameters osd;
    ASSERT_EQ(m_stream.GetOSDParameters(id, 3, &osd), 0);
    EXPECT_STREQ(osd.name, "Camera 03");
    std::strcpy(osd.name, "Loading bay");
    osd.osdX = 120;
    osd.fontSize = 2;
    ASSERT_EQ(m_stream.SetOSDParameters(id, 3, &osd, false), 0);
    std::strcpy(osd.name, "Not written");
    osd.osdY = 64;
    ASSERT_EQ(m_stream.SetOSDParameters(id, 3, &osd, true), 0);

    _tagOSDParameters back;
    ASSERT_EQ(m_stream.GetOSDParameters(id, 3, &back), 0);
    EXPECT_STREQ(back.name, "Loading bay");
    EXPECT_EQ(back.osdX, 120);
    EXPECT_EQ(back.osdY, 64);
    EXPECT_EQ(back.fontSize, 2);
    DEZ_MOTION_V30 motionBack;
    ASSERT_EQ(m_stream.GetMotionParameters(id, 3, &motionBack), 0);
    EXPECT_EQ(std::memcmp(&motionBack, &motion, sizeof motion), 0);
}

// Alarm inputs: every input the device has is read (local and IP), one is changed
// and saved, and it reads back changed while the others stay as they were.
TEST_F(CIntegrationConfigTest, AlarmInputsReadAndSaveBack)
{
    const int id = LoggedIn("dvr2"); // 8 local inputs, 2 IP channels with one input each
    std::vector<DEZ_ALARMINCFG_V30> inputs(CDeviceCfgBusiness::kAlarmInputs);
    std::vector<tagDEZ_HOLIDAY_HANDLE> holidays(CDeviceCfgBusiness::kAlarmInputs);
    DEZ_IPALARMINCFG ipInputs;
    ASSERT_EQ(m_device.GetAlarmInputSettings(id, inputs.data(), &ipInputs, holidays.data()), 0);
    for (int number : {0, 7, 32, 33})
    {
        EXPECT_EQ(inputs[number].size, sizeof inputs[number]) << number;
        EXPECT_EQ(holidays[number].size, sizeof holidays[number]) << number;
    }
    EXPECT_EQ(inputs[8].size, 0u);
    EXPECT_EQ(inputs[34].size, 0u);

    PutText(inputs[33].name, "Door contact");
    inputs[33].armed = 1;
    for (int number = 0; number < CDeviceCfgBusiness::kAlarmInputs; ++number)
    {
        ASSERT_EQ(m_device.SetAlarmInputSettings(id, &inputs[number], number), 0) << number;
        ASSERT_EQ(m_device.SetAlarmInHolidaySettings(id, &holidays[number], number), 0) << number;
    }
    std::vector<DEZ_ALARMINCFG_V30> back(CDeviceCfgBusiness::kAlarmInputs);
    ASSERT_EQ(m_device.GetAlarmInputSettings(id, back.data(), &ipInputs, nullptr), 0);
    EXPECT_EQ(TextOf(back[33].name), "Door contact");
    EXPECT_EQ(std::memcmp(back.data(), inputs.data(), back.size() * sizeof back[0]), 0);
}

// What a device type does not offer answers 23: the error-number getters return it,
// the others fail with it as the SDK's last error.
TEST_F(CIntegrationConfigTest, UnsupportedSettingsAnswer23)
{
    const int dvr = LoggedIn("dvr1");
    tagDEZ_WIFI_CFG wifi;
    EXPECT_EQ(m_device.GetWifiParameters(dvr, &wifi), DEZ_ERR_UNSUPPORTED);
    std::memset(&wifi, 0, sizeof wifi);
    EXPECT_EQ(m_device.SetWifiParameters(dvr, &wifi), -1);
    EXPECT_EQ(DEZ_GetLastError(), static_cast<unsigned>(DEZ_ERR_UNSUPPORTED));
    auto disks = std::make_unique<tagDEZ_PHY_DISK_LIST>();
    EXPECT_EQ(m_device.GetArrayPhysicalDiskParameters(dvr, disks.get()), -1);
    EXPECT_EQ(DEZ_GetLastError(), static_cast<unsigned>(DEZ_ERR_UNSUPPORTED));
    tagDEZ_CAMERAPARAMCFG ccd;
    EXPECT_EQ(m_stream.GetCCDParameters(dvr, 1, &ccd), -1);
    EXPECT_EQ(DEZ_GetLastError(), static_cast<unsigned>(DEZ_ERR_UNSUPPORTED));
    tagDEZ_ATM_FRAMEFORMAT_V30 atm;
    EXPECT_EQ(m_device.GetATMConfig(dvr, &atm), 0);

    const int ipc = LoggedIn("ipc1");
    EXPECT_EQ(m_device.GetWifiParameters(ipc, &wifi), 0);
    EXPECT_EQ(m_stream.GetCCDParameters(ipc, 1, &ccd), 0);
    EXPECT_EQ(m_device.GetATMConfig(ipc, &atm), -1);
    EXPECT_EQ(DEZ_GetLastError(), static_cast<unsigned>(DEZ_ERR_UNSUPPORTED));

    const int nvr = LoggedIn("nvr1");
    ASSERT_EQ(m_device.GetArrayPhysicalDiskParameters(nvr, disks.get()), 0);
    EXPECT_EQ(disks->size, sizeof *disks);
    EXPECT_EQ(disks->count, 1u);
    const uint64_t capacityKB =
        uint64_t(disks->entries[0].capacityHigh) << 32 | disks->entries[0].capacityLow;
    EXPECT_EQ(capacityKB, 3815447u * uint64_t(1024));
}

// Picture values by channel and by live view, one value at a time, the default
// effect, RTSP, device information with its version texts, and user accounts that
// never come back with a password.
TEST_F(CIntegrationConfigTest, DedicatedCallsAndDeviceInformation)
{
    const int id = LoggedIn("dvr1");
    _tagPictureColor colors{10, 20, 30, 40};
    ASSERT_EQ(m_stream.SetVideoPictureParameters(id, 2, &colors), 0);
    tagDEZ_VIDEOPARA_V40 one{2, 2, 99, {}};
    ASSERT_EQ(m_stream.SetSingleVideoEffect(id, 2, &one), 0);
    _tagPictureColor back{};
    ASSERT_EQ(m_stream.GetVideoPictureParameters(id, 2, &back), 0);
    EXPECT_EQ(back.brightness, 10);
    EXPECT_EQ(back.saturation, 99);
    colors.hue = 300;
    EXPECT_EQ(m_stream.SetVideoPictureParameters(id, 2, &colors), DEZ_ERR_PARAMETER);

    ASSERT_EQ(m_stream.SetPictureColors(5, &colors), -1);
    colors.hue = 7;
    ASSERT_EQ(m_stream.SetPictureColors(5, &colors), 0);
    ASSERT_EQ(m_stream.GetPictureColors(5, &back), 0);
    EXPECT_EQ(back.hue, 7);

    tagDEZ_DEFAULT_VIDEO_COND condition{sizeof condition, 1, 0, {}};
    tagDEZ_VIDEO_EFFECT effect;
    unsigned int status = 99;
    ASSERT_EQ(m_stream.GetDefaultVideoEffect(id, 1, &condition, &effect, status), 0);
    EXPECT_EQ(status, 0u);
    EXPECT_EQ(effect.brightness, DEZ_VIDEO_EFFECT_MAX / 2u);

    DEZ_RTSPCFG rtsp;
    ASSERT_EQ(m_device.GetRtspParameters(id, &rtsp), 0);
    EXPECT_EQ(rtsp.port, 554);
    rtsp.port = 8554;
    ASSERT_EQ(m_device.SetRtspPatameters(id, &rtsp), 0);
    ASSERT_EQ(m_device.GetRtspParameters(id, &rtsp), 0);
    EXPECT_EQ(rtsp.port, 8554);

    DEZ_DEVICECFG_V40 device;
    ASSERT_EQ(m_device.GetDeviceV40Parameters(id, &device), 0);
    EXPECT_EQ(m_device.GetDeviceSoftwareVersion(device.devSoftwareVersion[0], device.devSoftwareVersion[1]),
              "V3.4.1 build 230115");
    EXPECT_EQ(m_device.GetDeviceDSPVersion(device.devDspVersion[0], device.devDspVersion[1]),
              "V5.2 build 230115");

    auto users = std::make_unique<DEZ_USER_V30>();
    ASSERT_EQ(m_device.GetUserParameters(id, users.get()), 0);
    EXPECT_EQ(TextOf(users->users[1].name), "viewer");
    PutText(users->users[2].name, "guard");
    PutText(users->users[2].password, "guard-secret");
    ASSERT_EQ(m_device.SetUserParameters(id, users.get()), 0);
    ASSERT_EQ(m_device.GetUserParameters(id, users.get()), 0);
    EXPECT_EQ(TextOf(users->users[2].name), "guard");
    EXPECT_EQ(TextOf(users->users[2].password), "");
}

// A log-in the fixture cannot make fails the test with the device's reason, read on the thread that
// logged in (the SDK keeps its last error per thread), never "No error.".
TEST_F(CIntegrationConfigTest, ARefusedLogInNamesItsReason)
{
    ASSERT_TRUE(Sim().RefuseLogins("enc1", DEZ_ERR_TOO_MANY_LINKS));
    testing::TestPartResultArray failures;
    int id = 0;
    {
        testing::ScopedFakeTestPartResultReporter intercept(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        id = LoggedIn("enc1");
    }
    ASSERT_TRUE(Sim().RefuseLogins("enc1", 0));
    EXPECT_LT(id, 0);
    ASSERT_EQ(failures.size(), 1);
    EXPECT_THAT(failures.GetTestPartResult(0).message(),
                testing::HasSubstr("enc1: The device accepts no more clients."));
}

// A restore of the factory settings forgets what was set; a reboot drops the
// log-in and the device answers again once it is back.
TEST_F(CIntegrationConfigTest, RestoreAndReboot)
{
    int id = LoggedIn("enc1");
    DEZ_NTPPARA ntp;
    ASSERT_EQ(m_device.GetNTPParameters(id, &ntp), 0);
    PutText(ntp.server, "changed.site.invalid");
    ASSERT_EQ(m_device.SetNTPParameters(id, &ntp), 0);
    EXPECT_NE(m_device.ResetDevice(id), 0);
    ASSERT_EQ(m_device.GetNTPParameters(id, &ntp), 0);
    EXPECT_EQ(TextOf(ntp.server), "ntp.site.invalid");

    EXPECT_NE(m_device.RebootDevice(id), 0);
    const int afterReboot = m_device.GetNTPParameters(id, &ntp);
    EXPECT_NE(afterReboot, 0) << "the log-in's link went with the reboot";
    EXPECT_EQ(afterReboot, static_cast<int>(DEZ_GetLastError()));
    id = -1;
    for (int attempt = 0; attempt < 50 && id < 0; ++attempt)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        const tagSimEndpoint& endpoint = Sim().Device("enc1");
        id = DEZ_Login_V30(endpoint.address.c_str(), endpoint.port, "admin", "enc1-admin", nullptr);
    }
    ASSERT_GE(id, 0) << "the device did not come back";
    m_logins.push_back(id);
    EXPECT_EQ(m_device.GetNTPParameters(id, &ntp), 0);
}

// The SDK's own checks on the new calls.
TEST_F(CIntegrationConfigTest, SdkRefusesBadActionsAndBuffers)
{
    const int id = LoggedIn("dvr1");
    EXPECT_FALSE(DEZ_RemoteControl(id, 4242, nullptr, 0));
    EXPECT_EQ(DEZ_GetLastError(), static_cast<unsigned>(DEZ_ERR_UNSUPPORTED));
    tagDEZ_REMOTECONTROL_ALARM_PARAM arm{};
    EXPECT_FALSE(DEZ_RemoteControl(id, DEZ_REMOTECONTROL_ALARM, &arm, 12));
    EXPECT_EQ(DEZ_GetLastError(), static_cast<unsigned>(DEZ_ERR_PARAMETER));
    EXPECT_TRUE(DEZ_RemoteControl(id, DEZ_REMOTECONTROL_ALARM, &arm, sizeof arm));
    DEZ_RTSPCFG rtsp;
    EXPECT_FALSE(DEZ_GetRtspConfig(id, 0, &rtsp, sizeof rtsp - 1));
    EXPECT_EQ(DEZ_GetLastError(), static_cast<unsigned>(DEZ_ERR_BUFFER_TOO_SMALL));
    EXPECT_FALSE(DEZ_GetArraySpaceAlloc(id, DEZ_MAX_ARRAYS, nullptr));
    EXPECT_EQ(DEZ_GetLastError(), static_cast<unsigned>(DEZ_ERR_PARAMETER));
    // The last error belongs to the thread that failed.
    std::thread other([] { EXPECT_TRUE(DEZ_SetConnectTime(3000, 0)); });
    other.join();
    EXPECT_EQ(DEZ_GetLastError(), static_cast<unsigned>(DEZ_ERR_PARAMETER));
}
} // namespace Dizid::Test

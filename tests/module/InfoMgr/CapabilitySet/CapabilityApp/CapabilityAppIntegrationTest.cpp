// The capability fetcher against the simulator: every fetch parses each device model's
// documents, requests shape the answers, and what a device does not offer fails with 23.
#include "module/InfoMgr/CapabilitySet/CapabilityApp/CapabilityApp.h"

#include "platform/Dudizavu/Dudizavu.h"
#include "support/DevSimTestSuite.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace Dizid::Test
{
namespace
{
struct tagFetched
{
    bool ok = false;
    unsigned int error = 0;
    bool supported = false;
};

// One fetch of every kind, for a log-in and one of its video channels.
struct tagFetch
{
    const char* name;
    std::function<tagFetched(int user, int channel)> run;
};

// A fetch into a fresh record of its own.
template <class Record, class Call>
tagFetch Fetch(const char* name, Call call)
{
    return {name, [call](int user, int channel)
            {
                Record record;
                unsigned int error = 0;
                const bool ok = call(record, error, user, channel);
                return tagFetched{ok, error, record.supported};
            }};
}

const std::vector<tagFetch>& EveryFetch()
{
    using App = CCapabilityApp;
    static const std::vector<tagFetch> fetches = {
        Fetch<BasicCapability>("Basic", [](auto& r, auto& e, int user, int)
                               { return App::GetBasicCapability(r, e, user); }),
        Fetch<NetworkSetting>("NetworkSetting", [](auto& r, auto& e, int user, int)
                              { return App::GetNetworkSetting(r, e, user); }),
        Fetch<AudioVideoCompressInfo>("Compress", [](auto& r, auto& e, int user, int)
                                      { return App::GetAudioVideoCompressInfo(r, e, user); }),
        Fetch<AudioVideoCompressInfo>(
            "CompressOf", [](auto& r, auto& e, int user, int channel)
            { return App::GetAudioVideoCompressInfo(r, {channel}, {1}, {channel}, e, user); }),
        Fetch<CurrentCompressInfo>("CurrentCompress", [](auto& r, auto& e, int user, int channel)
                                   { return App::GetCurrentCompressInfo(r, channel, 1, 19, e, user); }),
        Fetch<CameraPara>("CameraParam", [](auto& r, auto& e, int user, int channel)
                          { return App::GetCameraParam(r, e, user, {channel}); }),
        Fetch<RAID>("RAID",
                    [](auto& r, auto& e, int user, int) { return App::GetDeviceRAIDParam(r, e, user); }),
        Fetch<AlarmAbility>("Alarm", [](auto& r, auto& e, int user, int channel)
                            { return App::GetAlarmAbility(r, e, user, {channel}); }),
        Fetch<DynChannelAbility>("DynChannel", [](auto& r, auto& e, int user, int channel)
                                 { return App::GetDynChannelAbility(r, e, user, channel); }),
        Fetch<NetAppAbility>("NetApp", [](auto& r, auto& e, int user, int)
                             { return App::GetNetAppAbility(r, e, user, "NTP"); }),
        Fetch<VideoPicAbility>("VideoPic", [](auto& r, auto& e, int user, int channel)
                               { return App::GetVideoPicAbility(r, e, user, channel, ""); }),
        Fetch<JpegCaptureAbility>("JpegCapture", [](auto& r, auto& e, int user, int channel)
                                  { return App::GetJpegCaptureAbility(r, e, user, channel, ""); }),
    };
    return fetches;
}
} // namespace

class CIntegrationCapabilityApp : public CDevSimLoginSuite<tagCapabilitySite>
{
};

// Each model answers the documents it offers with a supported record; everything else, and
// every document of a device without a model, fails with 23.
TEST_F(CIntegrationCapabilityApp, EveryFetchParsesEachModelsDocuments)
{
    const std::set<std::string> all = {"Basic",           "NetworkSetting", "Compress", "CompressOf",
                                       "CurrentCompress", "CameraParam",    "RAID",     "Alarm",
                                       "DynChannel",      "NetApp",         "VideoPic", "JpegCapture"};
    std::set<std::string> camera = all;
    camera.erase("RAID");
    camera.erase("DynChannel");
    const struct
    {
        const char* device;
        std::set<std::string> offered;
    } devices[] = {
        {"dvr194", all},
        {"dvr2301", all},
        {"nvr202", all},
        {"pcnvr203", all},
        {"nvr200", all},
        {"ipc31", camera},
        {"dec201", {"Basic", "NetApp"}},
        {"dec130", {"Basic", "NetApp"}},
        {"enc11", {}},
    };
    for (const auto& device : devices)
    {
        DEZ_DEVICEINFO_V30 info;
        const int user = LoggedIn(device.device, &info);
        const int channel = info.analogChannelCount > 0 ? info.firstChannelNo : info.firstIpChannelNo;
        for (const tagFetch& fetch : EveryFetch())
        {
            SCOPED_TRACE(std::string(device.device) + " " + fetch.name);
            const tagFetched fetched = fetch.run(user, channel);
            if (device.offered.count(fetch.name) != 0)
            {
                EXPECT_TRUE(fetched.ok);
                EXPECT_EQ(fetched.error, 0u);
                EXPECT_TRUE(fetched.supported);
            }
            else
            {
                EXPECT_FALSE(fetched.ok);
                EXPECT_EQ(fetched.error, static_cast<unsigned int>(DEZ_ERR_UNSUPPORTED));
                EXPECT_FALSE(fetched.supported);
            }
        }
    }
}

// The documents the configuration dialogs read carry the codes those dialogs map.
TEST_F(CIntegrationCapabilityApp, ConfigurationDocumentsSpeakTheDialogsCodes)
{
    unsigned int error = 0;
    RAID raid;
    ASSERT_TRUE(CCapabilityApp::GetDeviceRAIDParam(raid, error, LoggedIn("nvr199")));
    EXPECT_EQ(raid.RaidMode.range, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(raid.SpareType.range, (std::vector<int>{1, 2}));
    EXPECT_EQ(raid.ArrayInitType.range, (std::vector<int>{0, 1, 2, 3}));
    const MigrateArrayType& migrate = raid.MigrateArrayType;
    for (const RangeElement* level :
         {&migrate.RAID0, &migrate.RAID1, &migrate.RAID10, &migrate.RAID1E, &migrate.RAID5, &migrate.RAID6,
          &migrate.RAID50, &migrate.JBOD, &migrate.RAID60})
    {
        EXPECT_TRUE(level->supported) << "every level has its targets";
        for (int target : level->range)
        {
            EXPECT_TRUE(target >= 1 && target <= 9) << target << " is no level code";
        }
    }

    NetworkSetting wireless;
    ASSERT_TRUE(CCapabilityApp::GetNetworkSetting(wireless, error, LoggedIn("ipc31")));
    const SecurityMode& security = wireless.WirelessSetting.SecurityMode;
    EXPECT_EQ(security.modeList, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(security.WEP.WEPKeyLength.range, (std::vector<int>{0, 1})) << "64-bit and 128-bit";
    EXPECT_EQ(security.WPA_PSK.WPAEncryptType.range, (std::vector<int>{0, 1})) << "TKIP and AES";
    EXPECT_EQ(security.WPA_PSK.WPAKeyLength.max, 63u);
    EXPECT_EQ(security.WPA_enterprise.AuthType.range, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(security.WPA_enterprise.EAP_TTLS.EapolVersion.range, (std::vector<int>{0, 1}));
    EXPECT_EQ(security.WPA_enterprise.EAP_PEAP.InterAuthType.range, (std::vector<int>{0, 1, 2}));

    DynChannelAbility channel;
    ASSERT_TRUE(CCapabilityApp::GetDynChannelAbility(channel, error, LoggedIn("nvr202"), 33));
    EXPECT_EQ(channel.chanNICConfig.NICType.opt, (std::vector<std::string>{"poe0", "eth0"}));
    // An NVR's first two IP channels sit on its PoE ports; its others and a DVR's offer no choice.
    const std::tuple<const char*, int, bool> choices[] = {
        {"nvr202", 33, true}, {"nvr202", 34, true}, {"nvr202", 35, false}, {"dvr194", 33, false}};
    for (const auto& [device, number, offered] : choices)
    {
        DynChannelAbility ability;
        ASSERT_TRUE(CCapabilityApp::GetDynChannelAbility(ability, error, LoggedIn(device), number)) << device;
        EXPECT_EQ(bool(ability.chanNICConfig.NICSelect), offered) << device << " channel " << number;
    }
}

// The device's counts stand in its basic document.
TEST_F(CIntegrationCapabilityApp, TheBasicDocumentCarriesTheDevicesCounts)
{
    BasicCapability record;
    unsigned int error = 0;
    ASSERT_TRUE(CCapabilityApp::GetBasicCapability(record, error, LoggedIn("dvr194")));
    EXPECT_EQ(record.HardwareCapability.AnalogChannelNum, 4u);
    EXPECT_EQ(record.HardwareCapability.IPChannelNum, 2u);
    EXPECT_EQ(record.HardwareCapability.AlarmInPortNum, 4u);
    EXPECT_EQ(record.HardwareCapability.HardDiskNum, 2u);
    EXPECT_EQ(record.SoftwareCapability.ZeroChanNumber, 1u);
    EXPECT_TRUE(record.SoftwareCapability.NeedReboot.supported);
}

// Per-channel documents hold an entry for each channel asked, or for every channel.
TEST_F(CIntegrationCapabilityApp, ChannelListsSelectTheEntries)
{
    const int user = LoggedIn("dvr194");
    unsigned int error = 0;
    CameraPara camera;
    ASSERT_TRUE(CCapabilityApp::GetCameraParam(camera, error, user, {1, 3}));
    ASSERT_EQ(camera.ChannelList.size(), 2u);
    EXPECT_EQ(camera.ChannelList[1].ChannelNumber, 3u);
    EXPECT_TRUE(camera.ChannelList[1].BrightnessLevel.supported);
    ASSERT_TRUE(CCapabilityApp::GetCameraParam(camera, error, user, {}));
    std::vector<unsigned int> channels;
    for (const auto& entry : camera.ChannelList)
        channels.push_back(entry.ChannelNumber);
    EXPECT_EQ(channels, (std::vector<unsigned int>{1, 2, 3, 4, 33, 34}));

    AudioVideoCompressInfo compress;
    ASSERT_TRUE(CCapabilityApp::GetAudioVideoCompressInfo(compress, {2}, {1}, {33}, error, user));
    ASSERT_EQ(compress.AudioCompressInfo.Audio.ChannelList.size(), 1u);
    EXPECT_EQ(compress.AudioCompressInfo.Audio.ChannelList[0].ChannelNumber, 2u);
    ASSERT_EQ(compress.VideoCompressInfo.ChannelList.size(), 1u);
    EXPECT_EQ(compress.VideoCompressInfo.ChannelList[0].ChannelNumber, 33u);
    EXPECT_EQ(compress.VideoCompressInfo.ChannelList[0].MainChannel.VideoResolutionList.size(), 3u);

    AlarmAbility alarm;
    ASSERT_TRUE(CCapabilityApp::GetAlarmAbility(alarm, error, user, {2}));
    ASSERT_EQ(alarm.channelEntry.size(), 1u);
    EXPECT_EQ(alarm.channelEntry[0].channelID, 2u);

    CurrentCompressInfo current;
    ASSERT_TRUE(CCapabilityApp::GetCurrentCompressInfo(current, 4, 1, 19, error, user));
    EXPECT_EQ(current.ChannelNumber, 4u);
    EXPECT_EQ(current.VideoEncodeType, std::vector<int>{1});
    EXPECT_EQ(current.VideoResolution, std::vector<int>{19});
}

// A named part comes alone; a part or a channel the device does not have is refused.
TEST_F(CIntegrationCapabilityApp, PartsAndChannelsShapeTheAnswer)
{
    const int user = LoggedIn("ipc31");
    unsigned int error = 0;
    VideoPicAbility picture;
    ASSERT_TRUE(CCapabilityApp::GetVideoPicAbility(picture, error, user, 1, "MotionDetection"));
    EXPECT_EQ(picture.channelNO, 1u);
    EXPECT_TRUE(picture.MotionDetection.supported);
    EXPECT_FALSE(picture.OSD.supported);

    NetAppAbility netApp;
    ASSERT_TRUE(CCapabilityApp::GetNetAppAbility(netApp, error, user, "Email"));
    EXPECT_TRUE(netApp.Email.supported);
    EXPECT_FALSE(netApp.NTP.supported);
    EXPECT_FALSE(CCapabilityApp::GetNetAppAbility(netApp, error, user, "Nothing"));
    EXPECT_EQ(error, static_cast<unsigned int>(DEZ_ERR_UNSUPPORTED));

    JpegCaptureAbility jpeg;
    EXPECT_FALSE(CCapabilityApp::GetJpegCaptureAbility(jpeg, error, user, 2, ""));
    EXPECT_EQ(error, static_cast<unsigned int>(DEZ_ERR_CHANNEL));
    // Ability 9 refuses channel 9; the fetch falls back to the whole device's document.
    CameraPara camera;
    ASSERT_TRUE(CCapabilityApp::GetCameraParam(camera, error, user, {1, 9}));
    ASSERT_EQ(camera.ChannelList.size(), 1u);
    EXPECT_EQ(camera.ChannelList[0].ChannelNumber, 1u);
}
} // namespace Dizid::Test

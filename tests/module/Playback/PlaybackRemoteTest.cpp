// The remote playback controller's rules that need no device: the size estimate, the NVR
// channel matching, the motion-hit jumps, the state mapping and the parameter records.
#include "module/Playback/PlaybackRemote.h"
#include "module/Playback/DVRContinuousFile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

using namespace Dizid;

namespace
{

std::vector<CPlaybackFile*> Pointers(const std::vector<std::unique_ptr<CPlaybackFile>>& files)
{
    std::vector<CPlaybackFile*> list;
    for (const auto& file : files)
        list.push_back(file.get());
    return list;
}

std::unique_ptr<CPlaybackFile> Recording(long begin, long end, unsigned int size)
{
    return std::make_unique<CDVRContinuousFile>("f", size, begin, end, 0, false);
}

TEST(CPlaybackRemoteSizeTest, CountsEachSpanOnceInProportion)
{
    std::vector<std::unique_ptr<CPlaybackFile>> one;
    one.push_back(Recording(0, 3599, 3600000));
    EXPECT_EQ(0u, details::CalculateTotalSize(Pointers(one), 10, 9));
    EXPECT_EQ(1800000u, details::CalculateTotalSize(Pointers(one), 0, 1799));
    EXPECT_EQ(3600000u, details::CalculateTotalSize(Pointers(one), 0, 7200));

    // A device copy and an NVR copy overlapping by half: the NVR one counts from 3599 on.
    std::vector<std::unique_ptr<CPlaybackFile>> overlapping;
    overlapping.push_back(Recording(0, 3599, 3600000));
    overlapping.push_back(Recording(1800, 5399, 3600000));
    EXPECT_EQ(5401000u, details::CalculateTotalSize(Pointers(overlapping), 0, 5399));
    // A record wholly inside one counted before adds nothing.
    overlapping.push_back(Recording(2000, 3000, 1000));
    EXPECT_EQ(5401000u, details::CalculateTotalSize(Pointers(overlapping), 0, 5399));
    // A range that begins after every record.
    EXPECT_EQ(0u, details::CalculateTotalSize(Pointers(one), 5000, 6000));
}

// An NVR table whose first IP channel (number 33) takes channel 1 of 10.0.0.9:8000.
struct tagNvrTable
{
    tagNvrTable()
    {
        std::memset(table.get(), 0, sizeof *table);
        table->ipChannelCount = 8;
        table->ipChanStart = 33;
        for (int i = 0; i < 8; ++i)
        {
            table->ipDevices[i].ipDevEnable = 1;
            std::snprintf(table->ipDevices[i].ipDevAddress.ipv4, sizeof table->ipDevices[i].ipDevAddress.ipv4,
                          "10.0.0.%u", static_cast<unsigned char>(i + 2));
            table->ipDevices[i].ipDevPort = 8000;
            table->ipChanSources[i].srcKind = 0;
            table->ipChanSources[i].direct.srcDevIndex = static_cast<uint8_t>(i + 1);
            table->ipChanSources[i].direct.srcDevChannel = 1;
        }
    }
    std::unique_ptr<tagDEZ_IPPARACFG_V40> table = std::make_unique<tagDEZ_IPPARACFG_V40>();
};

TEST(CPlaybackRemoteNvrTest, MatchesTheIpChannelThatTakesTheDeviceChannel)
{
    tagDeviceData device;
    std::strcpy(device.Address, "10.0.0.9");
    device.Port = 8000;
    std::strcpy(device.Identifier, "SERIAL-9");

    struct tagCase
    {
        const char* what;
        void (*change)(tagDEZ_IPPARACFG_V40&);
        bool found;
        unsigned int channel;
    };
    const tagCase cases[] = {
        {"as set up", [](tagDEZ_IPPARACFG_V40&) {}, true, 40},
        {"device entry disabled", [](tagDEZ_IPPARACFG_V40& t) { t.ipDevices[7].ipDevEnable = 0; }, false, 0},
        {"other port", [](tagDEZ_IPPARACFG_V40& t) { t.ipDevices[7].ipDevPort = 8001; }, false, 0},
        {"other channel", [](tagDEZ_IPPARACFG_V40& t) { t.ipChanSources[7].direct.srcDevChannel = 2; }, false,
         0},
        {"a stream media source naming no device",
         [](tagDEZ_IPPARACFG_V40& t) { t.ipChanSources[7].srcKind = 1; }, false, 0},
        {"addressed by domain name",
         [](tagDEZ_IPPARACFG_V40& t)
         {
             std::strcpy(t.ipDevices[7].ipDevAddress.ipv4, "0.0.0.0");
             std::strcpy(t.ipDevices[7].ipDevDomain, "10.0.0.9");
         },
         true, 40},
        {"through a stream media server",
         [](tagDEZ_IPPARACFG_V40& t)
         {
             DEZ_STREAM_MODE& source = t.ipChanSources[3];
             source.srcKind = DEZ_SOURCE_KIND_STREAM_MEDIA;
             std::strcpy(source.media.deviceAddress.ipv4, "10.0.0.9");
             source.media.devicePort = 8000;
             source.media.channel = 1;
         },
         true, 36},
        {"through an IP server, by serial",
         [](tagDEZ_IPPARACFG_V40& t)
         {
             t.ipChanSources[4].srcKind = DEZ_SOURCE_KIND_IPSERVER;
             std::strcpy(t.ipChanSources[4].ipServer.serial, "SERIAL-9");
             t.ipChanSources[4].ipServer.channel = 1;
         },
         true, 37},
        {"through the dynamic DNS service, by serial",
         [](tagDEZ_IPPARACFG_V40& t)
         {
             t.ipChanSources[5].srcKind = DEZ_SOURCE_KIND_VTDDNS;
             std::strcpy(t.ipChanSources[5].vtDdns.serial, "SERIAL-9");
             t.ipChanSources[5].vtDdns.channel = 1;
         },
         true, 38},
        {"an IP server serial of another camera",
         [](tagDEZ_IPPARACFG_V40& t)
         {
             t.ipChanSources[4].srcKind = DEZ_SOURCE_KIND_IPSERVER;
             std::strcpy(t.ipChanSources[4].ipServer.serial, "SERIAL-8");
             t.ipChanSources[4].ipServer.channel = 1;
         },
         true, 40},
        {"no device named", [](tagDEZ_IPPARACFG_V40& t) { t.ipChanSources[7].direct.srcDevIndex = 0; }, false,
         0},
        {"device number past the table",
         [](tagDEZ_IPPARACFG_V40& t) { t.ipChanSources[7].direct.srcDevIndex = 200; }, false, 0},
        {"fewer IP channels listed", [](tagDEZ_IPPARACFG_V40& t) { t.ipChannelCount = 7; }, false, 0},
        {"count past the table", [](tagDEZ_IPPARACFG_V40& t) { t.ipChannelCount = 1000; }, true, 40},
        {"first match wins",
         [](tagDEZ_IPPARACFG_V40& t)
         {
             t.ipChanSources[2].direct.srcDevIndex = 8; // channel 35 also takes 10.0.0.9
         },
         true, 35},
    };
    for (const tagCase& c : cases)
    {
        tagNvrTable nvr;
        c.change(*nvr.table);
        unsigned int channel = 0;
        EXPECT_EQ(c.found, CPlaybackRemote::MatchNVRChannel(*nvr.table, device, 1, channel)) << c.what;
        if (c.found)
        {
            EXPECT_EQ(c.channel, channel) << c.what;
        }
    }
}

// A serial that fills its field is read within it: the bytes after it (the user name) are not
// part of it.
TEST(CPlaybackRemoteNvrTest, ReadsAFullSerialWithinItsField)
{
    tagNvrTable nvr;
    DEZ_STREAM_MODE& source = nvr.table->ipChanSources[0];
    source.srcKind = DEZ_SOURCE_KIND_IPSERVER;
    std::memset(source.ipServer.serial, 'S', sizeof source.ipServer.serial);
    std::strcpy(source.ipServer.userName, "admin");
    source.ipServer.channel = 1;
    tagDeviceData device;
    std::strcpy(device.Address, "10.0.0.99"); // no direct channel takes it
    const std::string full(sizeof source.ipServer.serial, 'S');
    unsigned int channel = 0;
    std::strcpy(device.Identifier, (full + "admin").c_str());
    EXPECT_FALSE(CPlaybackRemote::MatchNVRChannel(*nvr.table, device, 1, channel));
    std::strcpy(device.Identifier, full.c_str());
    EXPECT_TRUE(CPlaybackRemote::MatchNVRChannel(*nvr.table, device, 1, channel));
    EXPECT_EQ(channel, 33u);
}

TEST(CPlaybackRemoteSmartTest, JumpsBetweenHits)
{
    const std::vector<CPlaybackRemote::tagSpan> hits{{100, 120}, {200, 220}};
    struct tagCase
    {
        bool next;
        long onScreen;
        long target;
        bool error;
    };
    const tagCase cases[] = {
        {true, 98, 200, false}, // 103 lies in the first hit
        {true, 150, 200, false},  {true, 210, -1, true},   {true, 10, 100, false},
        {false, 210, 100, false}, {false, 103, -1, false}, // nothing before the first: no fault
        {false, 300, 200, false},
    };
    for (const tagCase& c : cases)
    {
        uint64_t error = 0;
        const long target = c.next ? CPlaybackRemote::NextSmartTarget(hits, c.onScreen, error)
                                   : CPlaybackRemote::PrevSmartTarget(hits, c.onScreen, error);
        EXPECT_EQ(c.target, target) << c.next << " " << c.onScreen;
        EXPECT_EQ(c.error ? PlaybackError::Own(PlaybackError::SmartLookupFailed) : 0u, error)
            << c.next << " " << c.onScreen;
        // A key is offered exactly when its jump has somewhere to go.
        EXPECT_EQ(c.target != -1, c.next ? CPlaybackRemote::HasNextHit(hits, c.onScreen)
                                         : CPlaybackRemote::HasPrevHit(hits, c.onScreen))
            << c.next << " " << c.onScreen;
    }
    uint64_t error = 0;
    EXPECT_EQ(-1, CPlaybackRemote::PrevSmartTarget({}, 100, error));
    EXPECT_EQ(PlaybackError::Own(PlaybackError::SmartLookupFailed), error);

    // Inside the last hit there is no next one to jump to.
    EXPECT_TRUE(CPlaybackRemote::HasNextHit(hits, 194));
    EXPECT_FALSE(CPlaybackRemote::HasNextHit(hits, 195));
    EXPECT_FALSE(CPlaybackRemote::HasNextHit({{200, 260}}, 200)); // a single hit, shown
    EXPECT_TRUE(CPlaybackRemote::HasPrevHit(hits, 126));
    EXPECT_FALSE(CPlaybackRemote::HasPrevHit(hits, 125));
    EXPECT_FALSE(CPlaybackRemote::HasNextHit(hits, -1));
    EXPECT_FALSE(CPlaybackRemote::HasPrevHit({}, 500));
}

TEST(CPlaybackRemoteStateTest, MapsPlayerAndDownloaderStates)
{
    for (int state = 1; state <= 17; ++state)
        EXPECT_EQ(state, CPlaybackRemote::MapPlayerState(state));
    EXPECT_EQ(CPlaybackRemote::StateNone, CPlaybackRemote::MapPlayerState(StreamPlayerNotice::HeaderTimeout));
    EXPECT_EQ(CPlaybackRemote::SoundOpened, CPlaybackRemote::MapPlayerState(StreamPlayerNotice::SoundOpened));
    EXPECT_EQ(CPlaybackRemote::SoundClosed, CPlaybackRemote::MapPlayerState(StreamPlayerNotice::SoundClosed));
    EXPECT_EQ(CPlaybackRemote::VolumeChanged,
              CPlaybackRemote::MapPlayerState(StreamPlayerNotice::VolumeChanged));
    EXPECT_EQ(CPlaybackRemote::StateNone, CPlaybackRemote::MapPlayerState(0));
    EXPECT_EQ(CPlaybackRemote::StateNone, CPlaybackRemote::MapPlayerState(22));

    EXPECT_EQ(CPlaybackRemote::DownloadStarted,
              CPlaybackRemote::MapDownloaderState(StreamDownloaderNotice::StateStarted));
    EXPECT_EQ(CPlaybackRemote::DownloadStopped,
              CPlaybackRemote::MapDownloaderState(StreamDownloaderNotice::StateStopped));
    EXPECT_EQ(CPlaybackRemote::DownloadAllDone,
              CPlaybackRemote::MapDownloaderState(StreamDownloaderNotice::StateAllDone));
    EXPECT_EQ(CPlaybackRemote::DownloadException,
              CPlaybackRemote::MapDownloaderState(StreamDownloaderNotice::StateException));
    EXPECT_EQ(CPlaybackRemote::DownloadNextFile,
              CPlaybackRemote::MapDownloaderState(StreamDownloaderNotice::StateNextFile));
    EXPECT_EQ(CPlaybackRemote::DownloadFileDone,
              CPlaybackRemote::MapDownloaderState(StreamDownloaderNotice::StateFileDone));
    // A job the downloader ends itself reaches the pages with its own state.
    EXPECT_EQ(CPlaybackRemote::DownloadOverLimit,
              CPlaybackRemote::MapDownloaderState(StreamDownloaderNotice::StateOverLimit));
    EXPECT_EQ(CPlaybackRemote::DownloadOverSpan,
              CPlaybackRemote::MapDownloaderState(StreamDownloaderNotice::StateOverSpan));
    EXPECT_EQ(CPlaybackRemote::DownloadDiskLimit,
              CPlaybackRemote::MapDownloaderState(StreamDownloaderNotice::StateDiskLimit));
    EXPECT_EQ(CPlaybackRemote::StateNone, CPlaybackRemote::MapDownloaderState(10));
}

CPlaybackRemote::tagCameraRead SomeCamera()
{
    CPlaybackRemote::tagCameraRead camera;
    camera.usable = true;
    camera.userID = 3;
    camera.channelNo = 2;
    camera.cameraLSH = 11;
    camera.channelLSH = 12;
    camera.groupName = "Lobby";
    camera.cameraName = "Cam 1";
    std::strcpy(camera.device.Address, "10.0.0.9");
    camera.device.Port = 8001;
    std::strcpy(camera.device.Identifier, "DZ123");
    return camera;
}

TEST(CPlaybackRemoteParamTest, PlayerParametersNameDeviceAndRecorder)
{
    int marker = 0;
    const auto plain = CPlaybackRemote::MakePlayerParam(&marker, SomeCamera(), {7, 35, false});
    EXPECT_EQ(1, plain->GetPlayerParam());
    EXPECT_EQ(&marker, plain->m_hPlayWnd);
    EXPECT_EQ(3, plain->m_lUserID);
    EXPECT_EQ(2u, plain->m_dwChannelNo);
    EXPECT_EQ(11u, plain->m_dwStreamLSH);
    EXPECT_EQ(12u, plain->m_dwChannelLSH);
    EXPECT_EQ("Lobby", plain->m_strGroupName);
    EXPECT_EQ("Cam 1", plain->m_strStreamName);
    EXPECT_EQ(7, plain->m_lNVRUserID);
    EXPECT_EQ(35u, plain->m_dwNVRChannelNo);
    EXPECT_FALSE(plain->m_bPCNVR);

    const auto pcnvr = CPlaybackRemote::MakePlayerParam(&marker, SomeCamera(), {7, 35, true});
    ASSERT_EQ(3, pcnvr->GetPlayerParam());
    const auto& ex = static_cast<const CMixStreamPlayerParamEx&>(*pcnvr);
    EXPECT_TRUE(ex.m_bPCNVR);
    EXPECT_EQ(8001u, ex.m_wDevicePort);
    EXPECT_EQ("10.0.0.9", ex.m_strDeviceAddress);
    EXPECT_EQ("DZ123", ex.m_strDeviceIdentifier);
}

TEST(CPlaybackRemoteParamTest, DownloaderParametersMapFileKindsToSources)
{
    const auto withNvr = CPlaybackRemote::MakeDownloaderParam(SomeCamera(), {7, 35, false});
    EXPECT_EQ(0, withNvr->GetDownloaderParamType());
    EXPECT_EQ(3, withNvr->GetUserID(CPlaybackFile::DVRContinuous));
    EXPECT_EQ(2, withNvr->GetChannelNo(CPlaybackFile::DVRContinuous));
    EXPECT_EQ(7, withNvr->GetUserID(CPlaybackFile::NVRContinuous));
    EXPECT_EQ(35, withNvr->GetChannelNo(CPlaybackFile::NVRContinuous));
    EXPECT_EQ(11u, withNvr->m_nCameraID);
    EXPECT_EQ(12u, withNvr->m_nChannelID);

    // No NVR found: NVR files have no source.
    const auto deviceOnly = CPlaybackRemote::MakeDownloaderParam(SomeCamera(), {});
    EXPECT_EQ(-1, deviceOnly->GetUserID(CPlaybackFile::NVRContinuous));
    EXPECT_EQ(3, deviceOnly->GetUserID(CPlaybackFile::DVRContinuous));

    const auto pcnvr = CPlaybackRemote::MakeDownloaderParam(SomeCamera(), {7, 35, true});
    ASSERT_EQ(1, pcnvr->GetDownloaderParamType());
    const auto& ex = static_cast<const CStreamDownloaderParamEx&>(*pcnvr);
    EXPECT_EQ(8001, ex.m_wDevicePort);
    EXPECT_EQ("10.0.0.9", ex.m_strDeviceAddress);
    EXPECT_EQ("DZ123", ex.m_strDeviceIdentifier);
}

// An unbound controller refuses everything with "camera not available" and stays quiet.
TEST(CPlaybackRemoteUnboundTest, RefusesWithoutCamera)
{
    CPlaybackRemote remote;
    std::vector<CPlaybackFile*> files;
    EXPECT_FALSE(remote.IsEnable());
    EXPECT_FALSE(remote.FindRocordFiles(files, 0, 100, 0xff, LockedType::All, ""));
    EXPECT_EQ(PlaybackError::Own(PlaybackError::CameraNotAvailable), remote.GetLastErrorCode());
    EXPECT_FALSE(remote.StartPlayback(nullptr, 10));
    EXPECT_EQ(PlaybackError::Own(PlaybackError::CameraNotAvailable), remote.GetLastErrorCode());
    EXPECT_FALSE(remote.StartDownloadByTime(100, 100));
    EXPECT_EQ(PlaybackError::Own(PlaybackError::Refused), remote.GetLastErrorCode());
    EXPECT_EQ(-1, remote.PlaybackToNextSmartFile());
    EXPECT_EQ(PlaybackError::Own(PlaybackError::Refused), remote.GetLastErrorCode());
    std::vector<long> days{1};
    remote.FindFileExistedDates(days, 0, 86400, 0xff, LockedType::All, "");
    EXPECT_TRUE(days.empty());
    long begin = 1, end = 1;
    int type = 0;
    LockedType::Type lock = LockedType::Unlocked;
    std::string card = "x";
    remote.GetFindRecordCondition(begin, end, type, lock, card);
    EXPECT_EQ(0, begin);
    EXPECT_EQ(0, end);
    EXPECT_EQ(255, type);
    EXPECT_EQ(LockedType::All, lock);
    EXPECT_EQ("", card);
}

} // namespace

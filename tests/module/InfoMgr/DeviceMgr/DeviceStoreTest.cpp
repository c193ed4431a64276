// Devices, channels, presets and the device manager against the database alone (no device).
#include "InfoModelTestSupport.h"

#include "module/InfoMgr/DataProcess/BaseProcess.h"
#include "module/InfoMgr/DataProcess/ChannelDataProcess.h"
#include "module/InfoMgr/DataProcess/DeviceDataProcess.h"
#include "module/InfoMgr/DataProcess/PresetDataProcess.h"
#include "module/InfoMgr/DeviceClock.h"
#include "module/InfoMgr/DeviceMgr/ChannelPicture/ChanelPicture.h"
#include "module/Public/ErrorMgr.h"
#include "support/TempDir.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <sys/stat.h>

namespace DizidTest
{
using namespace Dizid;

namespace
{

uint64_t OwnError(uint32_t number)
{
    return CErrorMgr::CreateErrorCode(CErrorMgr::MainInfoModel, CErrorMgr::SubOwn, number);
}

tagDeviceData StoredDevice(const std::string& name, int32_t analog, int32_t ip, int32_t zero)
{
    tagDeviceData device;
    SetText(device.Name, name);
    SetText(device.Address, "127.0.0.1");
    SetText(device.UserName, "admin");
    device.RealChanNum = analog;
    device.RealIpChanNum = ip;
    device.ZeroChanNum = zero;
    EXPECT_TRUE(CDeviceDataProcess::InsertInto(device));
    return device;
}

tagChannelData StoredChannel(uint32_t device, int32_t type, uint32_t number, uint32_t nvr = INVALID_LSH)
{
    tagChannelData channel;
    SetText(channel.Name, "ch" + std::to_string(number));
    channel.DeviceLSH = device;
    channel.ChannelType = type;
    channel.ChannelNo = number;
    channel.NVRLSH = nvr;
    EXPECT_TRUE(CChannelDataProcess::InsertInto(channel));
    return channel;
}

std::vector<int32_t> TypesOf(const CHandle<CDevice>& device)
{
    std::vector<CHandle<CChannel>> channels;
    device->GetAllChannels(channels);
    std::vector<int32_t> types;
    for (const auto& channel : channels)
        types.push_back(channel->GetChannelType());
    return types;
}

} // namespace

class CDeviceStoreTest : public CInfoModelTest
{
};

// Stored rows come back as analog, IP and zero blocks whatever order the table returns them in,
// all disabled; a row of no known kind is skipped with a log line.
TEST_F(CDeviceStoreTest, StoredChannelsLoadInBlocks)
{
    const tagDeviceData device = StoredDevice("dvr", 2, 1, 1);
    StoredChannel(device.LSH, 1, 33);
    StoredChannel(device.LSH, 2, 1);
    StoredChannel(device.LSH, 0, 1);
    StoredChannel(device.LSH, 0, 2);
    StoredChannel(device.LSH, 7, 9); // of no known kind
    CLogCapture log;
    Restart();
    EXPECT_NE(log.Text().find("has type 7; skipped"), std::string::npos);
    CHandle<CDevice> loaded = Devices().FindDevice(device.LSH);
    ASSERT_FALSE(loaded.Empty());
    EXPECT_EQ(TypesOf(loaded), (std::vector<int32_t>{0, 0, 1, 2}));
    std::vector<CHandle<CChannel>> enabled;
    loaded->GetEnableChannels(enabled);
    EXPECT_TRUE(enabled.empty());
    EXPECT_FALSE(loaded->IsOnline());
}

// Rows that match neither count are removed with their cameras, map spots, presets and pictures;
// the device's counts are cleared, and the next start loads without repairing again.
TEST_F(CDeviceStoreTest, MismatchedRowsAreRemovedWithTheirDependants)
{
    const tagDeviceData device = StoredDevice("dvr", 2, 0, 0);
    const tagChannelData kept = StoredChannel(device.LSH, 0, 1);
    StoredChannel(device.LSH, 0, 2);
    StoredChannel(device.LSH, 0, 3);
    AddDependants(kept.LSH, "a");
    const std::string pictures = CChanelPicture::GetPictureDir() + std::to_string(device.LSH);
    std::filesystem::create_directories(pictures);
    std::ofstream(pictures + "/old.jpg") << "x";

    CLogCapture log;
    Restart();
    EXPECT_NE(
        log.Text().find("fault-tolerant database. InputChanNum = 0, InputIpChanNum = 0, RealChanNum = 2, "
                        "RealIpChanNum = 0, ZeroChanNum = 0, DBAnalogCount = 3"),
        std::string::npos);
    std::vector<CHandle<CChannel>> channels;
    Devices().FindDevice(device.LSH)->GetAllChannels(channels);
    EXPECT_TRUE(channels.empty());
    EXPECT_EQ(Column(Database(), "SELECT COUNT(*) FROM TInfo_Channel;"), (std::vector<std::string>{"0"}));
    EXPECT_EQ(DependantRows(Database(), kept.LSH), 0);
    EXPECT_EQ(HotSpotRows(Database()), 0);
    EXPECT_FALSE(std::filesystem::exists(pictures));
    EXPECT_EQ(Column(Database(), "SELECT RealChanNum FROM TInfo_Device;"), (std::vector<std::string>{"0"}));

    CLogCapture again;
    Restart();
    EXPECT_EQ(again.Text().find("fault-tolerant"), std::string::npos);
}

// A channel that names a deleted NVR loads unlinked (row rewritten) instead of stopping the start.
TEST_F(CDeviceStoreTest, ChannelOfAMissingNVRLoadsUnlinked)
{
    const tagDeviceData device = StoredDevice("dvr", 2, 0, 0);
    const tagChannelData orphan = StoredChannel(device.LSH, 0, 1, 999);
    StoredChannel(device.LSH, 0, 2);
    CLogCapture log;
    Restart();
    CHandle<CChannel> channel = Devices().FindDevice(device.LSH)->FindChannel(orphan.LSH);
    ASSERT_FALSE(channel.Empty());
    EXPECT_EQ(channel->GetData().NVRLSH, INVALID_LSH);
    EXPECT_TRUE(channel->GetNVR().Empty());
    EXPECT_EQ(
        Column(Database(), "SELECT NVRLSH FROM TInfo_Channel WHERE LSH = " + std::to_string(orphan.LSH)),
        (std::vector<std::string>{"-1"}));
    EXPECT_NE(log.Text().find("names NVR 999, which does not exist"), std::string::npos);
}

// Preset names live in 256 slots by number: a table with missing, stray and doubled rows still
// answers by number, and the first name of a channel without rows stores all 256 at once.
TEST_F(CDeviceStoreTest, PresetsAreSlotsByNumber)
{
    const tagDeviceData device = StoredDevice("dvr", 2, 0, 0);
    const tagChannelData partial = StoredChannel(device.LSH, 0, 1);
    const tagChannelData bare = StoredChannel(device.LSH, 0, 2);
    for (auto [number, name] :
         std::vector<std::pair<uint32_t, std::string>>{{5, "five"}, {1, "one"}, {300, "stray"}, {5, "again"}})
    {
        tagPresetData preset;
        preset.ChannelLSH = partial.LSH;
        preset.PresetNo = number;
        SetText(preset.Name, name);
        ASSERT_TRUE(CPresetDataProcess::InsertInto(preset));
    }
    Restart();
    CHandle<CDevice> loaded = Devices().FindDevice(device.LSH);
    CHandle<CChannel> channel = loaded->FindChannel(partial.LSH);
    EXPECT_EQ(channel->GetPresetName(5), "five");
    EXPECT_EQ(channel->GetPresetName(1), "one");
    EXPECT_EQ(channel->GetPresetName(2), "");
    EXPECT_EQ(channel->GetPresetName(0), "");
    EXPECT_EQ(channel->GetPresetName(257), "");
    EXPECT_FALSE(channel->SetPresetName("x", 0));
    EXPECT_FALSE(channel->SetPresetName("x", 257));
    std::vector<std::string> names;
    channel->GetPresetName(names);
    ASSERT_EQ(names.size(), 256u);
    EXPECT_EQ(names[4], "five");
    ASSERT_TRUE(channel->SetPresetName("seven", 7));
    ASSERT_TRUE(channel->SetPresetName("first", 1));
    const std::string partialPresets =
        "SELECT Name FROM TInfo_Preset WHERE ChannelLSH = " + std::to_string(partial.LSH) +
        " AND PresetNo IN (1, 7) ORDER BY PresetNo;";
    EXPECT_EQ(Column(Database(), partialPresets), (std::vector<std::string>{"first", "seven"}));

    CHandle<CChannel> empty = loaded->FindChannel(bare.LSH);
    EXPECT_EQ(empty->GetPresetName(3), "");
    const std::string count =
        "SELECT COUNT(*) FROM TInfo_Preset WHERE ChannelLSH = " + std::to_string(bare.LSH);
    ASSERT_TRUE(empty->SetPresetName("three", 3));
    EXPECT_EQ(Column(Database(), count), (std::vector<std::string>{"256"}));
    ASSERT_TRUE(empty->SetPresetName("four", 4));
    EXPECT_EQ(Column(Database(), count), (std::vector<std::string>{"256"}));
    Restart();
    EXPECT_EQ(Devices().FindDevice(device.LSH)->FindChannel(bare.LSH)->GetPresetName(4), "four");
}

// The create operations refuse empty fields and taken names and places, store nothing then, and
// cut long texts to their column.
TEST_F(CDeviceStoreTest, CreateRefusalsAndLimits)
{
    CDeviceMgr& manager = Devices();
    ASSERT_FALSE(manager.CreateDeviceByIP("first", "127.0.0.10", 8000, "admin", "", "").Empty());
    const std::string longName(70, 'n');
    ASSERT_FALSE(manager.CreateDeviceByIP(longName, "127.0.0.11", 8000, "admin", "pw", "").Empty());
    struct Case
    {
        std::string name;
        const char* address;
        uint16_t port;
        const char* user;
        uint32_t error;
    };
    const Case cases[] = {
        {"", "127.0.0.20", 8000, "admin", CDeviceMgr::ErrFieldEmpty},
        {"x", "", 8000, "admin", CDeviceMgr::ErrFieldEmpty},
        {"x", "127.0.0.20", 8000, "", CDeviceMgr::ErrFieldEmpty},
        {"first", "127.0.0.20", 8000, "admin", CDeviceMgr::ErrNameOrPlace},
        {"other", "127.0.0.10", 8000, "admin", CDeviceMgr::ErrNameOrPlace},
        {longName.substr(0, 64) + "zz", "127.0.0.21", 8000, "admin", CDeviceMgr::ErrNameOrPlace},
    };
    for (const Case& c : cases)
    {
        EXPECT_TRUE(manager.CreateDeviceByCommonDomain(c.name, c.address, c.port, c.user, "pw", "").Empty())
            << c.name;
        EXPECT_EQ(manager.GetLastErrorCode(), OwnError(c.error)) << c.name;
    }
    EXPECT_EQ(Column(Database(), "SELECT COUNT(*) FROM TInfo_Device;"), (std::vector<std::string>{"2"}));
    EXPECT_FALSE(manager.CreateDeviceByIP("other", "127.0.0.10", 8001, "admin", "pw", "").Empty());
    EXPECT_EQ(manager.FindDevice(longName.substr(0, 64))->GetName(), longName.substr(0, 64));

    EXPECT_TRUE(manager
                    .CreateDeviceByPrivateDomain("first", "admin", "pw", "127.0.0.1", 7071, "id",
                                                 LoginType::Type(2), "")
                    .Empty());
    EXPECT_EQ(manager.GetLastErrorCode(), OwnError(CDeviceMgr::ErrNameInUse));
    EXPECT_TRUE(manager
                    .CreateDeviceByPrivateDomain("new", "admin", "pw", "127.0.0.1", 7071, "id",
                                                 LoginType::Type(1), "")
                    .Empty());
    EXPECT_EQ(manager.GetLastErrorCode(), OwnError(CDeviceMgr::ErrFieldEmpty));
    CHandle<CDevice> private1 = manager.CreateDeviceByPrivateDomain("new", "admin", "pw", "127.0.0.1", 7071,
                                                                    "id", LoginType::Type(3), "");
    ASSERT_FALSE(private1.Empty());
    EXPECT_EQ(private1->GetData().Port, 8000);
    EXPECT_EQ(private1->GetData().ServerPort, 7071);
    EXPECT_TRUE(manager.FindDevice("", 8000).Empty());
}

// Deleting empties every handle copy and the row, keeps the others' order; a stale handle or an
// index past the end sets 65800 and changes nothing.
TEST_F(CDeviceStoreTest, DeleteAndFind)
{
    CDeviceMgr& manager = Devices();
    CHandle<CDevice> a = manager.CreateDeviceByIP("a", "127.0.0.10", 8000, "admin", "pw", "");
    CHandle<CDevice> b = manager.CreateDeviceByIP("b", "127.0.0.11", 8000, "admin", "pw", "");
    CHandle<CDevice> c = manager.CreateDeviceByIP("c", "127.0.0.12", 8000, "admin", "pw", "");
    CStateRecorder<CDevice> recorder(b);
    const CHandle<CDevice> copy = b;
    manager.Delete(b);
    EXPECT_TRUE(copy.Empty());
    EXPECT_EQ(recorder.States(), (std::vector<int>{-1}));
    EXPECT_EQ(Column(Database(), "SELECT Name FROM TInfo_Device ORDER BY LSH;"),
              (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(manager.FindDeviceIndex(c), 1);
    manager.Delete(copy);
    EXPECT_EQ(manager.GetLastErrorCode(), OwnError(CDeviceMgr::ErrNoSuchIndex));
    EXPECT_TRUE(manager.GetDevice(2).Empty());
    EXPECT_EQ(manager.GetLastErrorCode(), OwnError(CDeviceMgr::ErrNoSuchIndex));
    EXPECT_EQ(manager.GetDevice(0), a);
    EXPECT_EQ(manager.FindDevice("127.0.0.12", 8000), c);
    CHandle<CDevice> device;
    CHandle<CChannel> channel;
    EXPECT_FALSE(manager.FindDeviceAndChannel(device, channel, 12345));
    EXPECT_TRUE(device.Empty());
    EXPECT_TRUE(channel.Empty());
    std::vector<CHandle<CDevice>> all;
    manager.GetAllDevices(all);
    EXPECT_EQ(all, (std::vector<CHandle<CDevice>>{a, c}));
}

// User-entered counts make channels without a log-in; fewer analog channels later turn the
// surplus into the first IP channels, keeping their keys.
TEST_F(CDeviceStoreTest, OfflineCountsCreateAndAdjustChannels)
{
    CHandle<CDevice> device = Devices().CreateDeviceByIP("dvr", "127.0.0.10", 8000, "admin", "pw", "");
    CStateRecorder<CDevice> recorder(device);
    ASSERT_TRUE(device->SetOfflineChannels(4, 0));
    EXPECT_EQ(recorder.States(), (std::vector<int>{CDevice::DeviceChannelsAdded}));
    EXPECT_TRUE(device->HasInputChannels());
    std::vector<CHandle<CChannel>> channels;
    device->GetAllChannels(channels);
    ASSERT_EQ(channels.size(), 4u);
    EXPECT_EQ(channels[3]->GetName(), "Camera04");
    EXPECT_EQ(channels[3]->GetChannelNo(), 4u);
    const uint32_t thirdKey = channels[2]->GetLSH();

    recorder.Clear();
    ASSERT_TRUE(device->SetOfflineChannels(2, 2));
    EXPECT_TRUE(recorder.States().empty());
    EXPECT_EQ(TypesOf(device), (std::vector<int32_t>{0, 0, 1, 1}));
    EXPECT_EQ(device->GetChannel(2)->GetLSH(), thirdKey);
    Restart();
    EXPECT_EQ(TypesOf(Devices().FindDevice("dvr")), (std::vector<int32_t>{0, 0, 1, 1}));
}

// While the key file is unusable the stored password is unknown: a change with a new password
// is refused with that reason and leaves the device as it was; one that leaves the password as
// read (empty) is stored and keeps the stored password, which decrypts again once the key is usable.
TEST_F(CDeviceStoreTest, UnusableKeyRefusesANewPasswordAndKeepsTheStoredOne)
{
    ASSERT_FALSE(Devices().CreateDeviceByIP("dvr", "127.0.0.10", 8000, "admin", "pw", "").Empty());
    const std::string key = CBaseProcess::GetKeyFilePath();
    CBaseProcess::CloseSQLite3Conn(); // forgets the loaded key
    ASSERT_EQ(chmod(key.c_str(), 0644), 0);
    Restart();
    CHandle<CDevice> device = Devices().FindDevice("dvr");
    ASSERT_FALSE(device.Empty());
    EXPECT_EQ(GetText(device->GetData().UserPwd), "");

    EXPECT_FALSE(device->ModifyInIPMode("renamed", "127.0.0.11", 8000, "admin", "new", ""));
    EXPECT_EQ(device->GetLastErrorCode(), OwnError(CDevice::ErrKeyUnusable));
    EXPECT_EQ(GetText(device->GetData().Name), "dvr");
    EXPECT_EQ(GetText(device->GetData().Address), "127.0.0.10");
    EXPECT_TRUE(device->ModifyInIPMode("renamed", "127.0.0.11", 8000, "admin", "", ""));

    ASSERT_EQ(chmod(key.c_str(), 0600), 0);
    CBaseProcess::CloseSQLite3Conn();
    Restart();
    device = Devices().FindDevice("renamed");
    ASSERT_FALSE(device.Empty());
    EXPECT_EQ(GetText(device->GetData().UserPwd), "pw");
    EXPECT_EQ(GetText(device->GetData().Address), "127.0.0.11");
}

// The clocks of matrix encoders are never set; a logged-out device fails its clock.
TEST_F(CDeviceStoreTest, CheckTimeAllSkipsMatrixEncoders)
{
    tagDeviceData matrix;
    SetText(matrix.Name, "matrix");
    SetText(matrix.Address, "127.0.0.10");
    SetText(matrix.UserName, "admin");
    matrix.DVRType = 101;
    Devices().CreateDevice(matrix);
    std::vector<tagDeviceData> succeeded;
    std::vector<tagDeviceData> failed;
    EXPECT_TRUE(Devices().CheckTimeAll(succeeded, failed));
    EXPECT_TRUE(succeeded.empty() && failed.empty());
    Devices().CreateDeviceByIP("dvr", "127.0.0.11", 8000, "admin", "pw", "");
    EXPECT_FALSE(Devices().CheckTimeAll(succeeded, failed));
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_EQ(GetText(failed[0].Name), "dvr");
}

// The zone is pinned to its file (read once); a host whose zone changed since still sets its
// devices' clocks to the new local time.
TEST(DeviceClock, FollowsAZoneFileChangedSinceItWasPinned)
{
    const char* before = std::getenv("TZ");
    const std::optional<std::string> saved = before ? std::optional<std::string>(before) : std::nullopt;
    const CTempDir dir;
    const std::string zone = dir / "localtime";
    const auto putZone = [&](const char* name)
    {
        const std::string fresh = dir / "fresh";
        std::filesystem::copy_file(std::string("/usr/share/zoneinfo/Etc/") + name, fresh,
                                   std::filesystem::copy_options::overwrite_existing);
        std::filesystem::rename(fresh, zone); // as a package replaces it
    };
    const auto hoursAhead = []
    {
        const std::time_t seconds = std::time(nullptr);
        std::tm utc{};
        gmtime_r(&seconds, &utc);
        return (int(LocalDeviceTime().hour) - utc.tm_hour + 24) % 24;
    };
    putZone("GMT-5"); // five hours ahead of UTC
    setenv("TZ", (":" + zone).c_str(), 1);
    tzset();
    EXPECT_EQ(hoursAhead(), 5);
    putZone("GMT+3");
    EXPECT_EQ(hoursAhead(), 21) << "three hours behind UTC";
    EXPECT_EQ(std::string(std::getenv("TZ")), ":" + zone) << "the zone stays pinned";
    if (saved)
        setenv("TZ", saved->c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

} // namespace DizidTest

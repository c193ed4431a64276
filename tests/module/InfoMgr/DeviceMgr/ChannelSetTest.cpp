// The channel set across log-ins against the simulator: channels removed and added as the device
// reports fewer or more IP channels, with what hangs on them.
#include "SimInfoModelTest.h"

#include "module/InfoMgr/DeviceMgr/ChannelPicture/ChanelPicture.h"

#include <filesystem>

namespace DizidTest
{
using namespace Dizid;

class CChannelSetTest : public CSimInfoModelTest
{
protected:
    void TearDown() override
    {
        Sim().SetChannels("dvrA", 4, 2, 1);
        std::vector<CHandle<CDevice>> devices;
        Devices().GetAllDevices(devices);
        for (const auto& device : devices)
            CChanelPicture::DeleteDir(device->GetLSH());
        CSimInfoModelTest::TearDown();
    }

    static int Occurrences(const std::string& text, const std::string& part)
    {
        int count = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
            ++count;
        return count;
    }

    // Channels of each kind (analog, IP, zero).
    static std::vector<size_t> KindCounts(const CHandle<CDevice>& device)
    {
        std::vector<CHandle<CChannel>> channels;
        device->GetAllChannels(channels);
        std::vector<size_t> counts(3, 0);
        for (const auto& channel : channels)
            ++counts.at(static_cast<size_t>(channel->GetChannelType()));
        return counts;
    }

    static std::vector<std::string> IPChannelsOf(const CHandle<CDevice>& device)
    {
        std::vector<CHandle<CChannel>> channels;
        device->GetAllChannels(channels);
        std::vector<std::string> views;
        for (const auto& channel : channels)
        {
            if (channel->GetChannelType() == 1)
                views.push_back(channel->GetName() + "@" + std::to_string(channel->GetChannelNo()));
        }
        return views;
    }
};

// A device that reports fewer IP channels loses the last ones: their streams hear they are going,
// their rows go with the cameras, map spots and presets on them, and their pictures; the next start
// loads without repair.  More IP channels are added after the existing ones.
TEST_F(CChannelSetTest, ReloginFollowsTheIPChannelCount)
{
    CHandle<CDevice> device = AddDevice("dvrA");
    ASSERT_TRUE(device->Login());
    CHandle<CChannel> last = device->GetChannel(5);
    const uint32_t lastKey = last->GetLSH();
    AddDependants(lastKey, "last");
    const std::string picture = CChanelPicture::GetPicturePath(last, false);
    ASSERT_FALSE(picture.empty());
    ASSERT_TRUE(std::filesystem::exists(picture));
    device->Logout();

    ASSERT_TRUE(Sim().SetChannels("dvrA", 4, 1, 1));
    CStateRecorder<CDevice> deviceStates(device);
    CStateRecorder<CChannel> channelStates(last);
    ASSERT_TRUE(device->Login());
    EXPECT_EQ(channelStates.States(), (std::vector<int>{CChannel::ChannelRemoving, -1}));
    EXPECT_EQ(deviceStates.States(),
              (std::vector<int>{CDevice::DeviceChannelsRemoved, CDevice::DeviceLoggedIn}));
    EXPECT_EQ(IPChannelsOf(device), (std::vector<std::string>{"IPCamera01@33"}));
    EXPECT_EQ(Column(Database(), "SELECT COUNT(*) FROM TInfo_Channel WHERE LSH = " + std::to_string(lastKey)),
              (std::vector<std::string>{"0"}));
    EXPECT_EQ(DependantRows(Database(), lastKey), 0);
    EXPECT_EQ(HotSpotRows(Database()), 0);
    EXPECT_FALSE(std::filesystem::exists(picture));

    CLogCapture log;
    Restart();
    device = Devices().FindDevice("dvrA");
    EXPECT_EQ(log.Text().find("fault-tolerant"), std::string::npos);
    std::vector<CHandle<CChannel>> channels;
    device->GetAllChannels(channels);
    EXPECT_EQ(channels.size(), 6u);

    ASSERT_TRUE(Sim().SetChannels("dvrA", 4, 3, 1));
    CStateRecorder<CDevice> grown(device);
    ASSERT_TRUE(device->Login());
    EXPECT_EQ(grown.States(), (std::vector<int>{CDevice::DeviceChannelsAdded, CDevice::DeviceLoggedIn}));
    EXPECT_EQ(IPChannelsOf(device),
              (std::vector<std::string>{"IPCamera01@33", "IPCamera02@34", "IPCamera03@35"}));
    std::vector<CHandle<CChannel>> enabled;
    device->GetEnableChannels(enabled);
    EXPECT_EQ(enabled.size(), 8u);
    Restart();
    EXPECT_EQ(IPChannelsOf(Devices().FindDevice("dvrA")).size(), 3u);
}

// A device claiming more analog channels than the channel records hold (64), and user-entered
// counts out of range, are cut to the records' size with a log line; nothing reads past them.
TEST_F(CChannelSetTest, ChannelCountsAreCutToTheRecordsSize)
{
    ASSERT_TRUE(Sim().SetChannels("dvrA", 100, 0, 1));
    CHandle<CDevice> device = AddDevice("dvrA");
    {
        CLogCapture log;
        ASSERT_TRUE(device->Login());
        EXPECT_EQ(Occurrences(log.Text(), "device 'dvrA': analog channel count 100 cut to 64"), 1);
    }
    EXPECT_EQ(KindCounts(device), (std::vector<size_t>{64, 0, 1}));
    // The refresh reads the IP-channel table, whose analog count says 100 too.
    ASSERT_TRUE(device->RefreshDevice());
    std::vector<CHandle<CChannel>> enabled;
    device->GetEnableChannels(enabled);
    EXPECT_EQ(enabled.size(), 65u);
    device->Logout();

    const struct
    {
        int32_t analog;
        int32_t ip;
        std::vector<size_t> kinds;
        int cutLines;
    } offline[] = {
        {1000, 3, {64, 3, 1}, 1},
        {-5, 100, {0, 64, 1}, 2},
        {8, 2, {8, 2, 1}, 0},
    };
    for (const auto& test : offline)
    {
        SCOPED_TRACE(std::to_string(test.analog) + "/" + std::to_string(test.ip));
        CLogCapture log;
        ASSERT_TRUE(device->SetOfflineChannels(test.analog, test.ip));
        EXPECT_EQ(KindCounts(device), test.kinds);
        EXPECT_EQ(Occurrences(log.Text(), "channel count"), test.cutLines);
    }
}

} // namespace DizidTest

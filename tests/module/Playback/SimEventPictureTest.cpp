// Event search and picture search against the simulator: what they find is what the devices'
// recording plans hold.
#include "SimDeviceSuite.h"

#include "module/Playback/PlaybackError.h"
#include "module/Playback/PlaybackEvent.h"
#include "module/Playback/PlaybackPicture.h"
#include "support/TempDir.h"

#include <turbojpeg.h>

#include <chrono>
#include <thread>

using namespace Dizid;
using namespace DizidTest;

namespace
{
class IntegrationEventSearch : public CSimDeviceSuite
{
protected:
    void TearDown() override
    {
        Sim().Command("search dvr1 normal");
        CSimDeviceSuite::TearDown();
    }

    // The plan's motion recordings of a channel yesterday, as the event search lists them.
    static std::vector<std::pair<long, long>> MotionSpans(const std::string& device, uint32_t channel)
    {
        std::vector<std::pair<long, long>> spans;
        for (const auto& segment : Plan(device).Segments(channel, DayBegin(), DayEnd(), Now()))
            if (segment.kind == DevSim::RecordKind::Motion && segment.end > DayBegin())
                spans.emplace_back(std::max<long>(segment.begin, DayBegin()), segment.end);
        return spans;
    }

    static std::vector<std::pair<long, long>> Spans(const std::vector<CPlaybackFile*>& files)
    {
        std::vector<std::pair<long, long>> spans;
        for (const CPlaybackFile* file : files)
            spans.emplace_back(file->m_tBeginTime, file->m_tEndTime);
        return spans;
    }
};
} // namespace

// The motion events of a channel are the plan's motion recordings, listed under that channel.
TEST_F(IntegrationEventSearch, MotionEventsOfAChannelMatchThePlan)
{
    CHandle<CDevice> device = LoggedIn("dvr1");
    CPlaybackEvent events;
    ASSERT_TRUE(events.FindEventFiles(device->GetChannelByChanNo(2), DayBegin(), DayEnd()))
        << std::hex << events.GetLastErrorCode();
    const auto expected = MotionSpans("dvr1", 2);
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(Spans(events.m_vecEventFiles), expected);
    ASSERT_EQ(events.m_mapChannelFiles.size(), 1u);
    EXPECT_EQ(events.m_mapChannelFiles.at(2), events.m_vecEventFiles);
    EXPECT_EQ(events.m_vecEventFiles.front()->GetFileType(), CPlaybackFile::DVREvent);
}

// The events of an alarm input are the plan's alarms, each listed under every channel it recorded.
TEST_F(IntegrationEventSearch, AlarmInputEventsListTheirChannels)
{
    CHandle<CDevice> device = LoggedIn("dvr1");
    std::vector<CHandle<CAlarmIn>> inputs;
    device->GetAlarmIns(inputs);
    ASSERT_EQ(inputs.size(), 2u);
    CHandle<CAlarmIn> input = inputs[0]->GetNumber() == 1 ? inputs[0] : inputs[1];
    CPlaybackEvent events;
    ASSERT_TRUE(events.FindEventFiles(input, DayBegin(), DayEnd())) << std::hex << events.GetLastErrorCode();
    const auto alarms = Plan("dvr1").AlarmEvents(1, DayBegin(), DayEnd(), Now());
    std::vector<std::pair<long, long>> expected;
    std::map<unsigned int, size_t> perChannel;
    for (const auto& alarm : alarms)
    {
        if (alarm.end <= DayBegin())
            continue;
        expected.emplace_back(std::max<long>(alarm.begin, DayBegin()), alarm.end);
        for (uint32_t channel : alarm.channels)
            ++perChannel[channel];
    }
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(Spans(events.m_vecEventFiles), expected);
    ASSERT_EQ(events.m_mapChannelFiles.size(), perChannel.size());
    for (const auto& [channel, count] : perChannel)
        EXPECT_EQ(events.m_mapChannelFiles.at(channel).size(), count) << channel;
}

// A new search leaves the earlier events to whoever still holds them; they go once let go.
TEST_F(IntegrationEventSearch, EarlierEventsLiveWhileHeld)
{
    CHandle<CDevice> device = LoggedIn("dvr1");
    CPlaybackEvent events;
    ASSERT_TRUE(events.FindEventFiles(device->GetChannelByChanNo(1), DayBegin(), DayEnd()));
    std::shared_ptr<const tagEventBatch> held = events.AcquireEvents();
    ASSERT_TRUE(held);
    const std::weak_ptr<const tagEventBatch> watch = held;
    const std::vector<std::pair<long, long>> before = Spans(events.m_vecEventFiles);

    ASSERT_TRUE(events.FindEventFiles(device->GetChannelByChanNo(3), DayBegin(), DayEnd()));
    ASSERT_FALSE(watch.expired());
    std::vector<std::pair<long, long>> heldSpans;
    for (const auto& event : held->events)
        heldSpans.emplace_back(event->m_tBeginTime, event->m_tEndTime);
    EXPECT_EQ(heldSpans, before);
    held.reset();
    EXPECT_TRUE(watch.expired());

    ASSERT_TRUE(events.Clear());
    EXPECT_FALSE(events.AcquireEvents());
    EXPECT_TRUE(events.m_vecEventFiles.empty());
}

// A zero channel is refused without an error; a channel of a device not logged in fails with
// CameraDisabled.
TEST_F(IntegrationEventSearch, UnsearchableChannels)
{
    CHandle<CDevice> device = LoggedIn("dvr1");
    std::vector<CHandle<CChannel>> channels;
    device->GetAllChannels(channels);
    CHandle<CChannel> zero;
    for (const auto& channel : channels)
        if (channel->GetChannelType() == 2)
            zero = channel;
    ASSERT_FALSE(zero.Empty());
    CPlaybackEvent events;
    EXPECT_FALSE(events.FindEventFiles(zero, DayBegin(), DayEnd()));
    EXPECT_EQ(events.GetLastErrorCode(), 0u);

    device->Logout();
    EXPECT_FALSE(events.FindEventFiles(device->GetChannelByChanNo(1), DayBegin(), DayEnd()));
    EXPECT_EQ(events.GetLastErrorCode(), PlaybackError::Own(PlaybackError::CameraDisabled));
    EXPECT_FALSE(events.FindEventFiles(CHandle<CChannel>(), DayBegin(), DayEnd()));
    EXPECT_EQ(events.GetLastErrorCode(), PlaybackError::Own(PlaybackError::CameraDisabled));
}

// A device logging out ends an event search that waits on it.
TEST_F(IntegrationEventSearch, LogoutEndsABusySearch)
{
    CHandle<CDevice> device = LoggedIn("dvr1");
    ASSERT_EQ(Sim().Command("search dvr1 busy"), "ok");
    CPlaybackEvent events;
    std::thread logout(
        [device]() mutable
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            device->Logout();
        });
    const auto started = std::chrono::steady_clock::now();
    EXPECT_FALSE(events.FindEventFiles(device->GetChannelByChanNo(1), DayBegin(), DayEnd()));
    logout.join();
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
    EXPECT_EQ(events.GetLastErrorCode(), PlaybackError::Own(PlaybackError::Cancelled));
}

namespace
{
class IntegrationPictureSearch : public CSimSearchSuite
{
};
} // namespace

// The picture search lists the plan's pictures; a fetched one is a JPEG of the test picture.
TEST_F(IntegrationPictureSearch, FindsThePlansPicturesAndFetchesAJpeg)
{
    const int dvr = Login("dvr1");
    CTempDir cache;
    CPlaybackPicture pictures(cache.Path());
    pictures.SetParams(dvr, 1);
    const long from = DayBegin() + 10 * 3600;
    const long to = DayBegin() + 14 * 3600;
    std::vector<CPictureFile*> found;
    ASSERT_TRUE(pictures.FindPicFiles(found, from, to, DEZ_PICTYPE_ALL, ""))
        << std::hex << pictures.GetLastErrorCode();
    const auto expected = Plan("dvr1").Pictures(1, from, to, Now());
    ASSERT_EQ(found.size(), expected.size());
    ASSERT_FALSE(found.empty());
    for (size_t i = 0; i < found.size(); ++i)
    {
        EXPECT_EQ(found[i]->m_strName, expected[i].name);
        EXPECT_EQ(found[i]->m_tTime, expected[i].time);
    }

    std::string path;
    ASSERT_TRUE(pictures.GetFilePath(path, found.size() - 1)) << std::hex << pictures.GetLastErrorCode();
    const std::string jpeg = ReadWholeFile(path);
    EXPECT_EQ(jpeg.size(), found.back()->m_dwFileSize);
    tjhandle decoder = tjInitDecompress();
    int width = 0;
    int height = 0;
    int subsampling = 0;
    int colourspace = 0;
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<char*>(jpeg.data()));
    ASSERT_EQ(tjDecompressHeader3(decoder, bytes, jpeg.size(), &width, &height, &subsampling, &colourspace),
              0);
    EXPECT_EQ(width, 352);
    EXPECT_EQ(height, 288);
    std::vector<unsigned char> pixels(static_cast<size_t>(width) * height * 3);
    EXPECT_EQ(tjDecompress2(decoder, bytes, jpeg.size(), pixels.data(), width, 0, height, TJPF_RGB, 0), 0);
    tjDestroy(decoder);

    size_t motion = 0;
    for (const auto& picture : expected)
        motion += picture.kind == DevSim::RecordKind::Motion ? 1 : 0;
    ASSERT_TRUE(pictures.FindPicFiles(found, from, to, DEZ_PICTYPE_MOTION, ""));
    EXPECT_EQ(found.size(), motion);
}

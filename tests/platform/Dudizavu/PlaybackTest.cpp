// Playback through the SDK against the simulator: the recordings of a span come as
// a header and MPEG-TS frames stamped with the moments recorded, gaps skipped, at the
// pace the commands set; the position tells the end and a broken link; faults and
// bad arguments fail as documented.
#include "ProfileLoader.h"
#include "RecordingPlan.h"

#include "DudizavuTestBase.h"

#include "support/DevSimTestSuite.h"
#include "support/PlaybackRecorder.h"
#include "support/WaitFor.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <ctime>
#include <stdexcept>

namespace Dizid::Test
{
namespace
{
using namespace std::chrono_literals;
using DizidTest::WaitFor;

constexpr int64_t kMicro = 1000000;

std::string PlaybackSite()
{
    return CDevSimProcess::TestProfile("playback-site.xml");
}

int64_t Now()
{
    return static_cast<int64_t>(std::time(nullptr));
}

// A playback feeding a recorder, stopped at the end of its scope.
class CPlay
{
public:
    explicit CPlay(int handle) : m_handle(handle) {}
    ~CPlay() { Stop(); }
    CPlay(const CPlay&) = delete;
    CPlay& operator=(const CPlay&) = delete;

    int Handle() const { return m_handle; }
    CPlaybackRecorder& Recorder() { return m_recorder; }
    bool Start()
    {
        return DEZ_SetPlayDataCallBack(m_handle, &CPlaybackRecorder::OnData, &m_recorder) &&
               DEZ_PlayBackControl(m_handle, DEZ_PLAYSTART, 0, nullptr);
    }
    bool Command(unsigned int command, unsigned int value = 0)
    {
        return DEZ_PlayBackControl(m_handle, command, value, nullptr) != 0;
    }
    // The position, or -1 when the query failed.
    int Position() const
    {
        unsigned int position = 0;
        unsigned int written = 0;
        return DEZ_PlayBackControl_V40(m_handle, DEZ_PLAYGETPOS, nullptr, 0, &position, &written) &&
                       written == 4
                   ? static_cast<int>(position)
                   : -1;
    }
    bool WaitForPosition(int position, std::chrono::milliseconds limit)
    {
        return WaitFor([&] { return Position() == position; }, limit);
    }
    bool Stop()
    {
        const bool stopped = m_handle >= 0 && DEZ_StopPlayBack(m_handle);
        m_handle = -1;
        return stopped;
    }

private:
    CPlaybackRecorder m_recorder;
    int m_handle;
};

class CPlaybackTest : public CDevSimLoginSuite<tagProfileSite<PlaybackSite>>
{
protected:
    static DevSim::CRecordingPlan Plan(const std::string& device)
    {
        DevSim::tagSiteProfile site;
        std::string error;
        if (!DevSim::CProfileLoader::LoadFile(PlaybackSite(), site, error))
            throw std::runtime_error(error);
        for (const auto& profile : site.devices)
            if (profile.name == device)
                return DevSim::CRecordingPlan::ForDevice(profile);
        throw std::out_of_range(device);
    }

    // Two recordings of dvr1's channel with a gap between them, settled (an hour or more ago).
    static std::pair<DevSim::tagPlanSegment, DevSim::tagPlanSegment> AroundAGap(uint32_t channel)
    {
        const auto segments = Plan("dvr1").Segments(channel, Now() - 4 * 3600, Now() - 3600, Now());
        for (size_t i = 0; i + 1 < segments.size(); ++i)
            if (segments[i].end < segments[i + 1].begin)
                return {segments[i], segments[i + 1]};
        throw std::runtime_error("no gap in the plan");
    }

    static int PlayByTime(int userID, int channel, int64_t from, int64_t to)
    {
        const DEZ_TIME start = LocalDezTime(from);
        const DEZ_TIME stop = LocalDezTime(to);
        return DEZ_PlayBackByTime(userID, channel, &start, &stop, nullptr);
    }
};

// A span across a gap: the header first, then frames stamped from the start on, rising, the gap
// skipped (the next recording starts on a key frame at its own beginning), and position 100 at the end.
TEST_F(CPlaybackTest, SpanAcrossAGapComesStampedWithTheGapSkipped)
{
    const auto [before, after] = AroundAGap(1);
    const int64_t from = before.end - 2;
    const int64_t to = after.begin + 2;
    const int userID = LoggedIn("dvr1");
    CPlay play(PlayByTime(userID, 1, from, to));
    ASSERT_GE(play.Handle(), 0) << DEZ_GetLastError();
    EXPECT_EQ(play.Position(), 0);
    ASSERT_TRUE(play.Start()) << DEZ_GetLastError();
    ASSERT_TRUE(play.WaitForPosition(DEZ_PLAYPOS_DONE, 15s)) << play.Position();

    CPlaybackRecorder& recorder = play.Recorder();
    EXPECT_TRUE(recorder.HeaderFirst());
    EXPECT_EQ(recorder.Headers(), 1u);
    const auto anchors = recorder.Anchors();
    ASSERT_FALSE(anchors.empty());
    EXPECT_EQ(anchors.front().wallUs, from * kMicro);
    EXPECT_TRUE(anchors.front().key);
    bool nextRecording = false;
    for (size_t i = 0; i < anchors.size(); ++i)
    {
        const int64_t t = anchors[i].wallUs;
        if (i > 0)
        {
            EXPECT_GT(t, anchors[i - 1].wallUs) << i;
        }
        EXPECT_TRUE((t >= from * kMicro && t < before.end * kMicro) ||
                    (t >= after.begin * kMicro && t < to * kMicro))
            << "frame of " << t << " outside the recordings";
        nextRecording = nextRecording || (t == after.begin * kMicro && anchors[i].key);
    }
    EXPECT_TRUE(nextRecording) << "the recording after the gap starts on a key frame";
    EXPECT_TRUE(play.Stop());
}
} // namespace
} // namespace Dizid::Test

// The remote stream against the simulator: a device span and a span kept by a PC-NVR stream
// their header and data and complete.
#include "SimSearchSuite.h"

#include "module/Playback/DVRContinuousFile.h"
#include "module/Playback/NVRContinuousFile.h"
#include "module/Playback/Private/RemoteStream.h"

#include "support/PlaybackRecorder.h"
#include "support/TimeLimits.h"
#include "support/WaitFor.h"

#include <functional>

using namespace Dizid;
using namespace DizidTest;

namespace
{

class IntegrationRemoteStream : public CSimSearchSuite
{
protected:
    // Streams file as fast as the link allows until the device has sent it all.
    void StreamToTheEnd(const std::function<bool(CRemoteStream&)>& start, long begin)
    {
        CRemoteStream stream;
        stream.SetCallBack(&Dizid::Test::CPlaybackRecorder::OnData, &m_recorder);
        ASSERT_TRUE(start(stream)) << stream.GetLastErrorCode();
        EXPECT_NE(-1, stream.GetPlayHandle());
        ASSERT_TRUE(stream.SetStreamSpeed(0));
        EXPECT_TRUE(WaitFor([&stream] { return stream.GetStreamPos() == CRemoteStream::StreamPosDone; },
                            Stretched(std::chrono::seconds(20))));
        stream.Stop();
        EXPECT_EQ(-1, stream.GetPlayHandle());
        EXPECT_EQ(0, stream.GetStreamPos());

        EXPECT_TRUE(m_recorder.HeaderFirst());
        EXPECT_EQ(1u, m_recorder.Headers());
        const auto anchors = m_recorder.Anchors();
        ASSERT_FALSE(anchors.empty());
        // The recording shows the span's time (a playback of 10:00 shows 10:00).
        EXPECT_NEAR(static_cast<double>(begin), anchors.front().wallUs / 1e6, 2.0);
        EXPECT_NEAR(static_cast<double>(begin + 20), anchors.back().wallUs / 1e6, 2.0);
    }

    Dizid::Test::CPlaybackRecorder m_recorder;
};

} // namespace

// Twenty seconds of a DVR channel's recording yesterday: header, data, position 100, stop.
TEST_F(IntegrationRemoteStream, DeviceSpanStreamsToTheEnd)
{
    const int dvr = Login("dvr1");
    ASSERT_GE(dvr, 0);
    const auto segments = Plan("dvr1").Segments(1, DayBegin(), DayEnd(), Now());
    ASSERT_FALSE(segments.empty());
    const long begin = static_cast<long>(segments.front().begin);
    auto file = std::make_shared<CDVRContinuousFile>(segments.front().name, 0, begin, begin + 20, 0, false);
    StreamToTheEnd([&](CRemoteStream& stream) { return stream.StartByTime(file, dvr, 1); }, begin);
}

// A PC-NVR streams what it keeps of the device named in the condition.
TEST_F(IntegrationRemoteStream, PcNvrSpanStreamsToTheEnd)
{
    const int pcNvr = Login("pcnvr1");
    ASSERT_GE(pcNvr, 0);
    const auto kept = Plan("pcnvr1").ForRecordedDevice(Profile("dvr1").serial);
    const auto segments = kept.Segments(3, DayBegin(), DayEnd(), Now());
    ASSERT_FALSE(segments.empty());
    const long begin = static_cast<long>(segments.front().begin);
    NVRParamEx device;
    device.m_wPort = static_cast<uint16_t>(Sim().Device("dvr1").port);
    device.m_strAddress = Sim().Device("dvr1").address;
    device.m_strIdentifier = Profile("dvr1").serial;
    auto file = std::make_shared<CDVRContinuousFile>(segments.front().name, 0, begin, begin + 20, 0, false);
    StreamToTheEnd([&](CRemoteStream& stream) { return stream.StartByTime(file, pcNvr, 3, device); }, begin);
}

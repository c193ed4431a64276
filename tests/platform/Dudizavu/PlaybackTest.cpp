// Playback through the SDK against the simulator: the recordings of a span come as
// a header and MPEG-TS frames stamped with the moments recorded, gaps skipped, at the
// pace the commands set; the position tells the end and a broken link; faults and
// bad arguments fail as documented.
#include "ProfileLoader.h"
#include "RecordingPlan.h"

#include "DudizavuTestBase.h"

#include "support/DevSimTestSuite.h"
#include "support/PlaybackRecorder.h"
#include "support/TimeLimits.h"
#include "support/WaitFor.h"

#include "platform/Dudizavu/StreamThreads.h"
#include "platform/StreamFormat/StreamDemuxer.h"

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
using DizidTest::Stretched;
using DizidTest::WaitFor;

constexpr int64_t kMicro = 1000000;

std::string PlaybackSite()
{
    return CDevSimProcess::TestProfile("playback-site.xml");
}

// What a recorder got besides the header: one delivery per frame the device sent.
uint64_t DataPackets(const CPlaybackRecorder& recorder)
{
    return recorder.Packets() - recorder.Headers();
}

int64_t Now()
{
    return static_cast<int64_t>(std::time(nullptr));
}

// A playback feeding a recorder, stopped at the end of its scope.
class CPlay
{
public:
    explicit CPlay(int handle, bool keepData = false) : m_recorder(keepData), m_handle(handle) {}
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

    // What a playback of [from, to) shows: the plan's recordings cut to the span, as [begin, end).
    static std::vector<std::pair<int64_t, int64_t>> Recorded(const DevSim::CRecordingPlan& plan,
                                                             uint32_t channel, int64_t from, int64_t to)
    {
        std::vector<std::pair<int64_t, int64_t>> pieces;
        for (const auto& segment : plan.Segments(channel, from, to, Now()))
            if (segment.end > from && segment.begin < to)
                pieces.emplace_back(std::max(from, segment.begin), std::min(to, segment.end));
        return pieces;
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
    CPlay play(PlayByTime(userID, 1, from, to), true);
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

    // A player sees media time run on across the gap, and every frame at its recorded moment.
    const std::vector<uint8_t> headerBytes = recorder.Header();
    const std::vector<uint8_t> data = recorder.Data();
    StreamFormat::tagStreamHeader header;
    ASSERT_TRUE(StreamFormat::DecodeStreamHeader(headerBytes.data(), headerBytes.size(), header));
    StreamFormat::CMemorySource source(data.data(), data.size());
    StreamFormat::CStreamDemuxer demuxer;
    ASSERT_TRUE(demuxer.OpenStream(header, source));
    StreamFormat::tagDemuxedFrame frame;
    int64_t lastMediaUs = -1;
    int videoFrames = 0;
    while (demuxer.Read(frame) == 1)
    {
        if (frame.kind != StreamFormat::EMediaKind::Video)
            continue;
        ++videoFrames;
        EXPECT_GT(frame.mediaUs, lastMediaUs);
        lastMediaUs = frame.mediaUs;
        const int64_t t = frame.wallUs;
        EXPECT_TRUE((t >= from * kMicro && t < before.end * kMicro) ||
                    (t >= after.begin * kMicro && t < to * kMicro))
            << "frame of " << t;
    }
    EXPECT_EQ(videoFrames, 4 * 25);
    EXPECT_TRUE(play.Stop());
}

// The picture pace holds on a pause, longer than a silent link is given, and goes on after the
// restart; a stop ends the device's playback.
TEST_F(CPlaybackTest, PauseHoldsUntilRestart)
{
    // A silent link is given up after four connect times (2 s; the slow build's stretch applies to
    // the connect time and every wait alike).
    ASSERT_TRUE(DEZ_SetConnectTime(Stretched(500u), 0));
    const DevSim::tagPlanSegment before = AroundAGap(2).first;
    const int userID = LoggedIn("dvr1");
    ASSERT_TRUE(WaitFor([] { return Sim().PlaybackCount("dvr1") == 0; }, Stretched(5s)))
        << "the device's own count";
    const uint64_t sentBefore = Sim().PlaybackTally("dvr1").framesSent;
    CPlay play(PlayByTime(userID, 2, before.begin, before.end));
    ASSERT_GE(play.Handle(), 0) << DEZ_GetLastError();
    ASSERT_TRUE(play.Start());
    ASSERT_TRUE(WaitFor([&] { return play.Recorder().Anchors().size() >= 2; }, Stretched(10s)));
    ASSERT_TRUE(play.Command(DEZ_PLAYPAUSE));
    // Once the device checked its pace while paused, what it sent before the pause is all it sends.
    const uint64_t checks = Sim().PlaybackTally("dvr1").pausedChecks;
    ASSERT_TRUE(WaitFor([&] { return Sim().PlaybackTally("dvr1").pausedChecks > checks; }, Stretched(5s)));
    const uint64_t sent = Sim().PlaybackTally("dvr1").framesSent - sentBefore;
    ASSERT_TRUE(WaitFor([&] { return DataPackets(play.Recorder()) == sent; }, Stretched(5s)))
        << DataPackets(play.Recorder()) << " of " << sent;
    const size_t held = play.Recorder().Packets();
    const uint64_t later = Sim().PlaybackTally("dvr1").pausedChecks;
    // Each paused check waits 50 ms for a command: 60 of them outlast the 2 s a silent link is given.
    ASSERT_TRUE(WaitFor([&] { return Sim().PlaybackTally("dvr1").pausedChecks >= later + Stretched(60u); },
                        Stretched(10s)))
        << "three seconds of paused checks, a frame due at each";
    EXPECT_NE(play.Position(), DEZ_PLAYPOS_BROKEN) << "a paused playback may be silent";
    EXPECT_EQ(Sim().PlaybackTally("dvr1").framesSent - sentBefore, sent);
    EXPECT_EQ(play.Recorder().Packets(), held);
    ASSERT_TRUE(play.Command(DEZ_PLAYRESTART));
    EXPECT_TRUE(WaitFor([&] { return play.Recorder().Packets() > held + 10; }, Stretched(5s)));
    EXPECT_LT(play.Position(), DEZ_PLAYPOS_DONE);
    EXPECT_EQ(Sim().PlaybackCount("dvr1"), 1);
    ASSERT_TRUE(play.Stop());
    EXPECT_TRUE(WaitFor([] { return Sim().PlaybackCount("dvr1") == 0; }, Stretched(5s)))
        << "a stop closes the device's link";
}

// A transfer speed of 0 sends ten minutes of recordings far faster than they are shown; the
// last frame lies in the span's last recording.
TEST_F(CPlaybackTest, UnlimitedTransferSpeedDeliversTenMinutesInSeconds)
{
    const int64_t to = Now() - 3600;
    const int64_t from = to - 600;
    const auto pieces = Recorded(Plan("dvr1"), 1, from, to);
    ASSERT_FALSE(pieces.empty());
    const int userID = LoggedIn("dvr1");
    CPlay play(PlayByTime(userID, 1, from, to));
    ASSERT_GE(play.Handle(), 0) << DEZ_GetLastError();
    const unsigned int speed = 0;
    ASSERT_TRUE(
        DEZ_PlayBackControl_V40(play.Handle(), DEZ_PLAYSETSPEED, &speed, sizeof speed, nullptr, nullptr));
    ASSERT_TRUE(play.Start());
    ASSERT_TRUE(play.WaitForPosition(DEZ_PLAYPOS_DONE, 120s)) << "shown at their speed they would take 600 s";
    const auto anchors = play.Recorder().Anchors();
    int64_t recordedSeconds = 0;
    for (const auto& [begin, end] : pieces)
        recordedSeconds += end - begin;
    EXPECT_GE(static_cast<int64_t>(anchors.size()), recordedSeconds) << "a key frame every second, none lost";
    ASSERT_FALSE(anchors.empty());
    EXPECT_EQ(anchors.front().wallUs, pieces.front().first * kMicro);
    EXPECT_GE(anchors.back().wallUs, (pieces.back().second - 1) * kMicro);
    EXPECT_LT(anchors.back().wallUs, pieces.back().second * kMicro);
}

// Through the PC-NVR: its own plan of the recorded device's channel.  By name: the one recording.
TEST_F(CPlaybackTest, PcNvrAndByNamePlayTheirRecordings)
{
    const std::string recorded = "DZRECORDED0001";
    const int64_t to = Now() - 3600;
    const int64_t from = to - 180;
    const auto kept = Recorded(Plan("pcnvr1").ForRecordedDevice(recorded), 3, from, to);
    ASSERT_FALSE(kept.empty());
    tagDEZ_PLAYCOND_PCNVR condition;
    std::memset(&condition, 0, sizeof condition);
    condition.size = sizeof condition;
    std::strcpy(condition.deviceAddress, "127.0.0.1");
    condition.devicePort = 8000;
    std::strcpy(condition.deviceIdentifier, recorded.c_str());
    condition.channel = 3;
    condition.start = LocalDezTime(from);
    condition.stop = LocalDezTime(to);
    const unsigned int speed = 0;
    const int pcNvr = LoggedIn("pcnvr1");
    CPlay throughNvr(DEZ_PlayBackByTime_PCNVR(pcNvr, &condition));
    ASSERT_GE(throughNvr.Handle(), 0) << DEZ_GetLastError();
    ASSERT_TRUE(DEZ_PlayBackControl(throughNvr.Handle(), DEZ_PLAYSETSPEED, speed, nullptr));
    ASSERT_TRUE(throughNvr.Start());

    const auto own = Plan("dvr1").Segments(1, from - 3600, to, Now());
    ASSERT_FALSE(own.empty());
    const DevSim::tagPlanSegment& file = own.back();
    const int dvr = LoggedIn("dvr1");
    CPlay byName(DEZ_PlayBackByName(dvr, file.name.c_str(), nullptr));
    ASSERT_GE(byName.Handle(), 0) << file.name << ": " << DEZ_GetLastError();
    ASSERT_TRUE(DEZ_PlayBackControl(byName.Handle(), DEZ_PLAYSETSPEED, speed, nullptr));
    ASSERT_TRUE(byName.Start());

    ASSERT_TRUE(throughNvr.WaitForPosition(DEZ_PLAYPOS_DONE, 60s));
    ASSERT_TRUE(byName.WaitForPosition(DEZ_PLAYPOS_DONE, 60s));
    const auto nvrAnchors = throughNvr.Recorder().Anchors();
    ASSERT_FALSE(nvrAnchors.empty());
    EXPECT_EQ(nvrAnchors.front().wallUs, kept.front().first * kMicro);
    EXPECT_LT(nvrAnchors.back().wallUs, kept.back().second * kMicro);
    const auto fileAnchors = byName.Recorder().Anchors();
    ASSERT_FALSE(fileAnchors.empty());
    EXPECT_EQ(fileAnchors.front().wallUs, file.begin * kMicro);
    EXPECT_LT(fileAnchors.back().wallUs, file.end * kMicro);
    EXPECT_GE(fileAnchors.back().wallUs, (file.end - 1) * kMicro);
}

// A found recording holds what its playback sends: the size a search gives is the stream's bytes,
// header included, whether it is played by name or by its span (a download stops at that size and
// a margin).
TEST_F(CPlaybackTest, FoundRecordingsHoldWhatTheirPlaybackSends)
{
    const int userID = LoggedIn("dvr1");
    DEZ_FILECOND condition;
    std::memset(&condition, 0, sizeof condition);
    condition.channel = 1;
    condition.fileType = DEZ_RECTYPE_ALL;
    condition.lockCondition = DEZ_LOCK_ALL;
    condition.start = LocalDezTime(Now() - 2 * 3600);
    condition.stop = LocalDezTime(Now() - 3600);
    const int search = DEZ_FindFile_V30(userID, &condition);
    ASSERT_GE(search, 0) << DEZ_GetLastError();
    std::vector<DEZ_FINDDATA_V30> files;
    DEZ_FINDDATA_V30 file;
    int status = DEZ_FIND_BUSY;
    ASSERT_TRUE(WaitFor(
        [&]
        {
            status = DEZ_FindNextFile_V30(search, &file);
            if (status == DEZ_FIND_FOUND)
                files.push_back(file);
            return status != DEZ_FIND_BUSY && status != DEZ_FIND_FOUND;
        },
        30s));
    EXPECT_EQ(status, DEZ_FIND_END);
    EXPECT_TRUE(DEZ_FindClose_V30(search));
    ASSERT_GE(files.size(), 2u);

    const unsigned int speed = 0;
    for (const bool byName : {true, false})
    {
        const DEZ_FINDDATA_V30& found = files[byName ? 0 : files.size() - 1];
        const std::string name(found.fileName, strnlen(found.fileName, sizeof found.fileName));
        CPlay play(byName ? DEZ_PlayBackByName(userID, name.c_str(), nullptr)
                          : DEZ_PlayBackByTime(userID, 1, &found.start, &found.stop, nullptr));
        ASSERT_GE(play.Handle(), 0) << name << ": " << DEZ_GetLastError();
        ASSERT_TRUE(DEZ_PlayBackControl(play.Handle(), DEZ_PLAYSETSPEED, speed, nullptr));
        ASSERT_TRUE(play.Start());
        ASSERT_TRUE(play.WaitForPosition(DEZ_PLAYPOS_DONE, 60s)) << name;
        const double sent = static_cast<double>(play.Recorder().Bytes() + StreamFormat::kStreamHeaderSize);
        EXPECT_NEAR(sent, found.fileSize, found.fileSize / 200.0)
            << name << (byName ? " by name" : " by time");
    }
}

// Faults: without the header nothing comes (position 0); a link that breaks reads as position 200.
TEST_F(CPlaybackTest, MissingHeaderAndBrokenLink)
{
    const DevSim::tagPlanSegment before = AroundAGap(1).first;
    const int userID = LoggedIn("dvr1");
    const int threadsBefore = Dudizavu::RunningStreamThreads();
    ASSERT_TRUE(Sim().SetPlaybackFault("dvr1", EPlaybackFault::NoHeader));
    CPlay silent(PlayByTime(userID, 1, before.begin, before.end));
    ASSERT_GE(silent.Handle(), 0) << DEZ_GetLastError();
    ASSERT_TRUE(silent.Start());
    // A playback keeps the fault it was opened under, so the next fault cannot reach it.
    ASSERT_TRUE(Sim().SetPlaybackFault("dvr1", EPlaybackFault::Break));
    CPlay broken(PlayByTime(userID, 1, before.begin, before.end));
    ASSERT_GE(broken.Handle(), 0) << DEZ_GetLastError();
    ASSERT_TRUE(broken.Start());
    EXPECT_TRUE(broken.WaitForPosition(DEZ_PLAYPOS_BROKEN, 10s)) << broken.Position();
    EXPECT_TRUE(broken.Recorder().HeaderFirst());
    EXPECT_GE(broken.Recorder().Anchors().size(), 1u);
    EXPECT_EQ(silent.Recorder().Packets(), 0u) << "the silent playback started before the break";
    EXPECT_EQ(silent.Position(), 0);
    // Started and never paused, a playback whose device stays silent is given up after the idle time.
    EXPECT_TRUE(silent.WaitForPosition(DEZ_PLAYPOS_BROKEN, 20s)) << silent.Position();
    // Neither link is held any longer: the device sees both end and their threads are gone.
    EXPECT_TRUE(WaitFor([] { return Sim().PlaybackCount("dvr1") == 0; }, 10s)) << Sim().PlaybackCount("dvr1");
    EXPECT_TRUE(WaitFor([&] { return Dudizavu::RunningStreamThreads() == threadsBefore; }, 10s))
        << Dudizavu::RunningStreamThreads();
    ASSERT_TRUE(Sim().SetPlaybackFault("dvr1", EPlaybackFault::Normal));
    EXPECT_FALSE(broken.Command(DEZ_PLAYPAUSE)) << "the link is gone";
    EXPECT_TRUE(broken.Stop());
}

// A callback may stop its own playback; DEZ_Cleanup stops the rest.
TEST_F(CPlaybackTest, CallbackStopsItsOwnPlaybackAndCleanupStopsTheRest)
{
    const DevSim::tagPlanSegment before = AroundAGap(1).first;
    const int userID = LoggedIn("dvr1");
    struct tagSelfStop
    {
        std::atomic<int> calls{0};
        std::atomic<bool> stopped{false};
    } self;
    const int handle = PlayByTime(userID, 1, before.begin, before.end);
    ASSERT_GE(handle, 0);
    ASSERT_TRUE(DEZ_SetPlayDataCallBack(
        handle,
        [](int playHandle, unsigned int, unsigned char*, unsigned int, void* user)
        {
            auto* state = static_cast<tagSelfStop*>(user);
            ++state->calls;
            state->stopped = DEZ_StopPlayBack(playHandle) != 0;
        },
        &self));
    ASSERT_TRUE(DEZ_PlayBackControl(handle, DEZ_PLAYSTART, 0, nullptr));
    ASSERT_TRUE(WaitFor([&] { return self.stopped.load(); }, 10s));
    // The receiver let go by its own callback was the one that could deliver more.
    ASSERT_TRUE(WaitFor([] { return Dudizavu::RunningStreamThreads() == 0; }, 5s));
    EXPECT_EQ(self.calls.load(), 1);
    EXPECT_FALSE(DEZ_StopPlayBack(handle));

    CPlaybackRecorder recorder;
    const int running = PlayByTime(userID, 1, before.begin, before.end);
    ASSERT_GE(running, 0);
    ASSERT_TRUE(DEZ_SetPlayDataCallBack(running, &CPlaybackRecorder::OnData, &recorder));
    ASSERT_TRUE(DEZ_PlayBackControl(running, DEZ_PLAYSTART, 0, nullptr));
    ASSERT_TRUE(WaitFor([&] { return recorder.Packets() > 0; }, 10s));
    ASSERT_TRUE(DEZ_Cleanup());
    EXPECT_EQ(Dudizavu::RunningStreamThreads(), 0) << "the clean-up waited for every receiver";
    ASSERT_TRUE(DEZ_Init());
    EXPECT_FALSE(DEZ_StopPlayBack(running));
}

// Refusals: what the device does not have or cannot read, and handles or commands the SDK does not know.
TEST_F(CPlaybackTest, BadArgumentsAndHandlesFail)
{
    const int dvr = LoggedIn("dvr1");
    const int64_t to = Now() - 3600;
    struct tagOpenCase
    {
        const char* name;
        int channel;
        int64_t from;
        int64_t to;
        unsigned int error;
    };
    const tagOpenCase opens[] = {
        {"no such channel", 9, to - 60, to, DEZ_ERR_CHANNEL},
        {"times not rising", 1, to, to, DEZ_ERR_PARAMETER},
        {"times falling", 1, to, to - 60, DEZ_ERR_PARAMETER},
    };
    for (const auto& test : opens)
    {
        EXPECT_EQ(PlayByTime(dvr, test.channel, test.from, test.to), -1) << test.name;
        EXPECT_EQ(DEZ_GetLastError(), test.error) << test.name;
    }
    DEZ_TIME invalid = LocalDezTime(to);
    invalid.month = 13;
    const DEZ_TIME stop = LocalDezTime(to);
    EXPECT_EQ(DEZ_PlayBackByTime(dvr, 1, &invalid, &stop, nullptr), -1);
    EXPECT_EQ(DEZ_GetLastError(), static_cast<unsigned>(DEZ_ERR_PARAMETER));
    EXPECT_EQ(DEZ_PlayBackByTime(dvr, 1, nullptr, &stop, nullptr), -1);
    EXPECT_EQ(DEZ_GetLastError(), static_cast<unsigned>(DEZ_ERR_PARAMETER));
    EXPECT_EQ(DEZ_PlayBackByName(dvr, "ch001-12-C", nullptr), -1);
    EXPECT_EQ(DEZ_GetLastError(), static_cast<unsigned>(DEZ_ERR_PARAMETER));

    tagDEZ_PLAYCOND_PCNVR condition;
    std::memset(&condition, 0, sizeof condition);
    condition.size = sizeof condition;
    std::strcpy(condition.deviceIdentifier, "DZRECORDED0001");
    condition.channel = 1;
    condition.start = LocalDezTime(to - 60);
    condition.stop = LocalDezTime(to);
    EXPECT_EQ(DEZ_PlayBackByTime_PCNVR(dvr, &condition), -1) << "a DVR is no PC-NVR";
    EXPECT_EQ(DEZ_GetLastError(), static_cast<unsigned>(DEZ_ERR_UNSUPPORTED));
    const int pcNvr = LoggedIn("pcnvr1");
    condition.size = 300;
    EXPECT_EQ(DEZ_PlayBackByTime_PCNVR(pcNvr, &condition), -1);
    EXPECT_EQ(DEZ_GetLastError(), static_cast<unsigned>(DEZ_ERR_PARAMETER));
    condition.size = sizeof condition;
    std::memset(condition.deviceIdentifier, 0, sizeof condition.deviceIdentifier);
    EXPECT_EQ(DEZ_PlayBackByTime_PCNVR(pcNvr, &condition), -1) << "no device named";
    EXPECT_EQ(DEZ_GetLastError(), static_cast<unsigned>(DEZ_ERR_PARAMETER));

    CPlay play(PlayByTime(dvr, 1, to - 60, to));
    ASSERT_GE(play.Handle(), 0);
    unsigned int position = 0;
    EXPECT_FALSE(DEZ_PlayBackControl(play.Handle(), 99, 0, nullptr));
    EXPECT_EQ(DEZ_GetLastError(), static_cast<unsigned>(DEZ_ERR_PARAMETER));
    EXPECT_FALSE(DEZ_PlayBackControl_V40(play.Handle(), DEZ_PLAYGETPOS, nullptr, 0, nullptr, nullptr));
    EXPECT_EQ(DEZ_GetLastError(), static_cast<unsigned>(DEZ_ERR_PARAMETER));
    EXPECT_FALSE(DEZ_PlayBackControl_V40(play.Handle(), DEZ_PLAYSETSPEED, nullptr, 4, nullptr, nullptr));
    EXPECT_EQ(DEZ_GetLastError(), static_cast<unsigned>(DEZ_ERR_PARAMETER));
    const int stale = play.Handle();
    ASSERT_TRUE(play.Stop());
    EXPECT_FALSE(DEZ_PlayBackControl(stale, DEZ_PLAYGETPOS, 0, &position));
    EXPECT_EQ(DEZ_GetLastError(), static_cast<unsigned>(DEZ_ERR_USER_ID));
    EXPECT_FALSE(DEZ_SetPlayDataCallBack(stale, &CPlaybackRecorder::OnData, nullptr));
    EXPECT_EQ(DEZ_GetLastError(), static_cast<unsigned>(DEZ_ERR_USER_ID));
    EXPECT_FALSE(DEZ_StopPlayBack(stale));
    EXPECT_EQ(DEZ_GetLastError(), static_cast<unsigned>(DEZ_ERR_USER_ID));
}
} // namespace
} // namespace Dizid::Test

// The player port over the real player stand-in, fed with generated streams.
#include "module/Playback/Private/PlayStream.h"
#include "module/Audio/SoundControler.h"
#include "platform/Vudove/PlayerTestSupport.h"

#include <gtest/gtest.h>

#include <future>

using namespace Dizid;
using namespace VudoveTest;

namespace
{
constexpr uint64_t Code(CErrorMgr::ErrorMgrSubModule subModule, uint32_t number)
{
    return CErrorMgr::CreateErrorCode(CErrorMgr::MainPlayback, subModule, number);
}

// Records a port's notifications and the thread each came on.
class CPortRecorder : public CObserver
{
public:
    explicit CPortRecorder(CPlayStream& port) : m_port(port) { RegisterWith(&port); }
    ~CPortRecorder() override { UnregisterWithAll(); }

    void Update() override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_states.push_back(m_port.GetState());
        m_threads.push_back(m_port.GetNotifyThreadId());
    }
    std::vector<int> States()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_states;
    }
    std::vector<int> Threads()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_threads;
    }

private:
    CPlayStream& m_port;
    std::mutex m_mutex;
    std::vector<int> m_states;
    std::vector<int> m_threads;
};

const tagTestStream& Stream()
{
    static const tagTestStream stream = MakeStream(25);
    return stream;
}

bool PlayFile(CPlayStream& port, void* window = nullptr)
{
    return port.Play(Stream().header.data(), 40, window, false, false);
}

bool PlayLive(CPlayStream& port, void* window = nullptr)
{
    return port.Play(Stream().header.data(), 40, window, true, true);
}

// Feeds the whole stream in pieces; every piece must be taken.
void FeedPort(CPlayStream& port, const std::vector<uint8_t>& data, std::size_t piece = 4000)
{
    for (std::size_t offset = 0; offset < data.size(); offset += piece)
    {
        const unsigned length = static_cast<unsigned>(std::min(piece, data.size() - offset));
        ASSERT_EQ(port.InputStreamData(data.data() + offset, length), CPlayStream::InputAccepted);
    }
}
} // namespace

// ---- life and input -------------------------------------------------------------

TEST(PlayStream, WithoutAFreePortEveryPlayFails)
{
    std::vector<int> taken;
    int port = -1;
    while (RDX_GetPort(&port))
        taken.push_back(port);
    {
        CPlayStream stream;
        EXPECT_EQ(stream.GetPort(), -1);
        EXPECT_FALSE(PlayFile(stream));
        EXPECT_EQ(stream.GetLastErrorCode(), Code(CErrorMgr::SubOwn, CPlayStream::ErrNoPort));
        EXPECT_EQ(stream.InputStreamData(Stream().data.data(), 100), CPlayStream::InputNotPlaying);
    }
    for (int each : taken)
        RDX_FreePort(each);
}

TEST(PlayStream, RefusedHeaderReportsThePlayerError)
{
    CPlayStream port;
    std::vector<uint8_t> header(40, 0x5a);
    EXPECT_FALSE(port.Play(header.data(), 40, nullptr, false, false));
    EXPECT_EQ(port.GetLastErrorCode(), Code(CErrorMgr::SubPlayer, RDX_ERR_HEADER));
    EXPECT_FALSE(port.IsPlaying());
    EXPECT_TRUE(PlayFile(port)); // the port is still usable
}

// A live port opens on the header, shows what it is fed and tells its picture time.
TEST(PlayStream, LivePortDecodesWhatItIsFed)
{
    CPlayStream port;
    ASSERT_TRUE(PlayLive(port));
    EXPECT_TRUE(port.IsPlaying());
    EXPECT_TRUE(port.IsRealTime());
    EXPECT_FALSE(port.IsEqualToStreamHead(Stream().header.data()));
    for (std::size_t offset = 0; offset < Stream().data.size(); offset += 4000)
    {
        const unsigned length =
            static_cast<unsigned>(std::min<std::size_t>(4000, Stream().data.size() - offset));
        const int result = port.InputStreamData(Stream().data.data() + offset, length);
        EXPECT_TRUE(result == CPlayStream::InputAccepted || result == CPlayStream::InputDroppedFull);
    }
    unsigned width = 0, height = 0;
    ASSERT_TRUE(WaitFor([&] { return port.GetPictureSize(width, height) && width > 0; }));
    EXPECT_EQ(width, 160u);
    EXPECT_EQ(height, 120u);
    const time_t start = static_cast<time_t>(kStartWallUs / 1000000);
    ASSERT_TRUE(WaitFor([&] { return port.GetOSDTime() != -1; }));
    EXPECT_GE(port.GetOSDTime(), start);
    EXPECT_LE(port.GetOSDTime(), start + 2);
    EXPECT_EQ(port.GetRecentDataSize(), 0u); // live data is not kept

    port.Stop();
    EXPECT_FALSE(port.IsPlaying());
    EXPECT_EQ(port.GetOSDTime(), -1);
    EXPECT_FALSE(port.GetPictureSize(width, height));
    EXPECT_EQ(width, 0u);
    EXPECT_EQ(port.GetLastErrorCode(), Code(CErrorMgr::SubOwn, CPlayStream::ErrRefused));
}

// A file port keeps the header and the recent data, and forgets both on stop.
TEST(PlayStream, FilePortKeepsHeaderAndRecentData)
{
    CPlayStream port;
    ASSERT_TRUE(PlayFile(port));
    EXPECT_TRUE(port.IsEqualToStreamHead(Stream().header.data()));
    FeedPort(port, Stream().data);
    EXPECT_EQ(port.GetRecentDataSize(), Stream().data.size());
    ASSERT_TRUE(WaitFor([&] { return port.GetOSDTime() != -1; }));

    port.Stop();
    EXPECT_FALSE(port.IsEqualToStreamHead(Stream().header.data()));
    EXPECT_EQ(port.GetRecentDataSize(), 0u);
    EXPECT_EQ(port.InputStreamData(Stream().data.data(), 100), CPlayStream::InputNotPlaying);
    ASSERT_TRUE(PlayFile(port)); // played again after a stop
    EXPECT_TRUE(port.IsEqualToStreamHead(Stream().header.data()));
}

// A chunk larger than the player's whole buffer can never be taken: the input
// gives up at once in both modes instead of waiting for room forever.
TEST(PlayStream, ChunkLargerThanTheSourceBufferIsRefusedNotRetried)
{
    const std::vector<uint8_t> huge(CPlayStream::s_nSourceBufferSize + 1, 0x47);
    for (bool realTime : {false, true})
    {
        CPlayStream port;
        ASSERT_TRUE(port.Play(Stream().header.data(), 40, nullptr, realTime, realTime));
        auto input =
            std::async(std::launch::async,
                       [&] { return port.InputStreamData(huge.data(), static_cast<unsigned>(huge.size())); });
        ASSERT_EQ(input.wait_for(std::chrono::seconds(5)), std::future_status::ready)
            << "realTime " << realTime;
        EXPECT_EQ(input.get(), CPlayStream::InputRefused);
        EXPECT_EQ(port.GetLastErrorCode(), Code(CErrorMgr::SubPlayer, RDX_ERR_PARAMETER));
        EXPECT_EQ(port.GetRecentDataSize(), 0u);
        FeedPort(port, Stream().data); // normal chunks still go in
    }
}

// Stream data filling the player's whole source buffer: a second such chunk only
// fits once the player has read every byte of the first.
std::vector<uint8_t> WholeBufferOfStream()
{
    std::vector<uint8_t> chunk;
    while (chunk.size() < CPlayStream::s_nSourceBufferSize)
        chunk.insert(chunk.end(), Stream().data.begin(), Stream().data.end());
    chunk.resize(CPlayStream::s_nSourceBufferSize);
    return chunk;
}

int Input(CPlayStream& port, const std::vector<uint8_t>& chunk)
{
    return port.InputStreamData(chunk.data(), static_cast<unsigned>(chunk.size()));
}

// A file port waits for room in the player; a stop ends the wait.
TEST(PlayStream, FileInputWaitsForRoomUntilStopped)
{
    CPlayStream port;
    ASSERT_TRUE(PlayFile(port));
    ASSERT_TRUE(port.Pause(true)); // nothing is shown, so the player soon stops reading
    const std::vector<uint8_t> chunk = WholeBufferOfStream();
    ASSERT_EQ(Input(port, chunk), CPlayStream::InputAccepted);
    auto second = std::async(std::launch::async, [&] { return Input(port, chunk); });
    EXPECT_EQ(second.wait_for(std::chrono::milliseconds(300)),
              std::future_status::timeout); // waiting, not dropping
    port.Stop();
    ASSERT_EQ(second.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    EXPECT_EQ(second.get(), CPlayStream::InputAccepted); // ended as if taken
    EXPECT_EQ(Input(port, chunk), CPlayStream::InputNotPlaying);
}

// A live port never blocks its feeder: a full buffer drops the data.
TEST(PlayStream, LiveInputDropsWhenFull)
{
    CPlayStream port;
    ASSERT_TRUE(PlayLive(port));
    const std::vector<uint8_t> chunk = WholeBufferOfStream();
    ASSERT_EQ(Input(port, chunk), CPlayStream::InputAccepted);
    EXPECT_EQ(Input(port, chunk), CPlayStream::InputDroppedFull);
}

// ---- controls ------------------------------------------------------------------

TEST(PlayStream, ControlsRefuseWhenNotPlaying)
{
    CPlayStream port;
    const std::vector<std::function<bool()>> controls = {
        [&] { return port.Pause(true); },
        [&] { return port.Fast(); },
        [&] { return port.Slow(); },
        [&] { return port.Frame(); },
        [&] { return port.Normal(); },
        [&] { return port.ThrowBFrame(1); },
        [&] { return port.SetDisplayBuf(3); },
        [&] { return port.SetDisplayRegion(0, 0, 1, 1); },
        [&] { return port.OpenSound(); },
        [&] { return port.SetVolume(5); },
        [&] { return port.RegisterDrawFun(nullptr, 0); },
    };
    for (std::size_t i = 0; i < controls.size(); ++i)
    {
        EXPECT_FALSE(controls[i]()) << "control " << i;
        EXPECT_EQ(port.GetLastErrorCode(), Code(CErrorMgr::SubOwn, CPlayStream::ErrRefused))
            << "control " << i;
    }
    EXPECT_FALSE(port.CloseSound());
    EXPECT_EQ(port.SetSpeedTo(1), 0);
    EXPECT_EQ(port.GetPlayedTime(), 0u);
    EXPECT_EQ(port.GetSourceBufferRemain(), 0u);
}

TEST(PlayStream, SpeedStepsStayWithinTheirLimits)
{
    CPlayStream port;
    ASSERT_TRUE(PlayFile(port));
    struct tagCase
    {
        int target;
        int expected; // SetSpeedTo's result
        int speed;    // the step afterwards
    };
    const tagCase cases[] = {{2, 2, 2},   {-1, -3, -1}, {4, 0, -1},  {-4, 0, -1},
                             {-1, 0, -1}, {3, 4, 3},    {-3, -6, -3}};
    for (const tagCase& each : cases)
    {
        EXPECT_EQ(port.SetSpeedTo(each.target), each.expected) << "to " << each.target;
        EXPECT_EQ(port.GetSpeed(), each.speed) << "to " << each.target;
    }
    EXPECT_FALSE(port.Slow());
    EXPECT_EQ(port.GetLastErrorCode(), Code(CErrorMgr::SubOwn, CPlayStream::ErrRefused));
    EXPECT_EQ(port.GetSpeed(), -3);
    ASSERT_EQ(port.SetSpeedTo(3), 6);
    EXPECT_FALSE(port.Fast());
    EXPECT_EQ(port.GetSpeed(), 3);
    EXPECT_EQ(port.GetThrowBFrame(), 0u); // speed steps drop frames in the player, not in the count

    ASSERT_TRUE(port.Pause(true));
    ASSERT_TRUE(port.Frame());
    EXPECT_TRUE(port.IsOneByOne());
    EXPECT_FALSE(port.IsPaused());
    ASSERT_TRUE(port.Normal());
    EXPECT_EQ(port.GetSpeed(), 0);
    EXPECT_FALSE(port.IsOneByOne());
}

// When the player refuses a step (here: it was driven past the port's view
// directly), speed changes stop there instead of asking again forever.
TEST(PlayStream, SpeedChangesStopAtTheFirstRefusedStep)
{
    CPlayStream port;
    ASSERT_TRUE(PlayFile(port));
    ASSERT_NE(RDX_Fast(port.GetPort()), 0);
    ASSERT_NE(RDX_Fast(port.GetPort()), 0); // the player is two steps ahead of the port
    EXPECT_EQ(port.SetSpeedTo(3), 1);       // 0 -> 2, the third step hits the player's limit
    EXPECT_EQ(port.GetSpeed(), 2);
    EXPECT_EQ(port.GetLastErrorCode(), Code(CErrorMgr::SubPlayer, RDX_ERR_SPEED_LIMIT));

    for (int i = 0; i < 8; ++i)
        RDX_Slow(port.GetPort()); // the player at its slowest while the port believes +2
    auto normal = std::async(std::launch::async, [&] { return port.Normal(); });
    ASSERT_EQ(normal.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    EXPECT_FALSE(normal.get());
    EXPECT_EQ(port.GetSpeed(), 2);
    EXPECT_EQ(port.GetLastErrorCode(), Code(CErrorMgr::SubPlayer, RDX_ERR_SPEED_LIMIT));
    EXPECT_FALSE(port.IsOneByOne());
}

// Picture region and size, seen on a display surface of the player.
TEST(PlayStream, DisplayRegionInPixelsAndBackToTheWholePicture)
{
    int window = 0;
    ASSERT_NE(RDX_RegisterSurface(&window, nullptr, nullptr), 0);
    CPlayStream port;
    ASSERT_TRUE(PlayLive(port, &window));
    EXPECT_EQ(port.GetPlayWnd(), &window);
    auto shownRegion = [&]
    {
        const RDX_PICTURE* picture = RDX_AcquireSurfacePicture(&window);
        RDX_RECT region{-1, -1, -1, -1};
        if (picture)
            region = picture->region;
        RDX_ReleasePicture(picture);
        return region;
    };
    auto feedFrames = [&] { FeedPort(port, Stream().data); };
    feedFrames();
    ASSERT_TRUE(WaitFor([&] { return shownRegion().left == 0; }));

    ASSERT_TRUE(port.SetDisplayRegion(0.25f, 0.5f, 0.75f, 1.0f));
    port.ClearBuf();
    feedFrames();
    ASSERT_TRUE(WaitFor([&] { return shownRegion().left == 40; }));
    const RDX_RECT region = shownRegion();
    EXPECT_EQ(region.top, 60);
    EXPECT_EQ(region.right, 120);
    EXPECT_EQ(region.bottom, 120);

    ASSERT_TRUE(port.SetDisplayRegion(0.5f, 0.5f, 0.5f, 1.0f)); // empty: the whole picture
    port.ClearBuf();
    feedFrames();
    ASSERT_TRUE(WaitFor([&] { return shownRegion().right == 0; }));
    port.Stop();
    EXPECT_EQ(RDX_AcquireSurfacePicture(&window), nullptr); // nothing stale after a stop
    RDX_UnregisterSurface(&window);
}

// ---- sound ---------------------------------------------------------------------

// Two ports hand the one sound output over; each tells its own observers.
TEST(PlayStream, TwoPortsHandTheSoundOver)
{
    CSoundControler& controler = *CSingleton<CSoundControler>::Instance();
    CPlayStream first;
    CPlayStream second;
    CPortRecorder firstSeen(first);
    CPortRecorder secondSeen(second);
    ASSERT_TRUE(PlayFile(first));
    ASSERT_TRUE(PlayFile(second));

    ASSERT_TRUE(first.OpenSound());
    EXPECT_TRUE(first.OpenSound()); // already has it: nothing more
    EXPECT_EQ(firstSeen.States(), (std::vector<int>{3}));
    EXPECT_EQ(firstSeen.Threads(), (std::vector<int>{DOD_Thread_GetSelfId()}));
    EXPECT_EQ(RDX_GetSoundPort(), first.GetPort());

    std::thread([&] { ASSERT_TRUE(second.OpenSound()); }).join();
    EXPECT_FALSE(first.HasSound());
    EXPECT_TRUE(second.HasSound());
    EXPECT_EQ(firstSeen.States(), (std::vector<int>{3, 4}));
    EXPECT_NE(firstSeen.Threads()[1], DOD_Thread_GetSelfId()); // told on the thread that took it
    EXPECT_EQ(secondSeen.States(), (std::vector<int>{3}));
    EXPECT_EQ(controler.GetSoundPort(), second.GetPort());
    EXPECT_EQ(RDX_GetSoundPort(), second.GetPort());

    EXPECT_FALSE(first.SetVolume(100)); // only the owner turns the volume
    ASSERT_TRUE(second.SetVolume(1234));
    EXPECT_EQ(first.GetVolume(), 1234);
    EXPECT_EQ(RDX_GetVolume(), 1234);
    EXPECT_EQ(secondSeen.States(), (std::vector<int>{3, 5}));

    EXPECT_FALSE(first.CloseSound());
    second.Stop(); // a stop gives the sound back
    EXPECT_EQ(secondSeen.States(), (std::vector<int>{3, 5, 4}));
    EXPECT_EQ(controler.GetSoundPort(), -1);
    EXPECT_EQ(RDX_GetSoundPort(), -1);
}

TEST(PlayStream, DestroyingTheOwnerGivesTheSoundBack)
{
    CSoundControler& controler = *CSingleton<CSoundControler>::Instance();
    {
        CPlayStream port;
        ASSERT_TRUE(PlayFile(port));
        ASSERT_TRUE(port.OpenSound());
        EXPECT_NE(controler.GetSoundPort(), -1);
    }
    EXPECT_EQ(controler.GetSoundPort(), -1);
    EXPECT_EQ(RDX_GetSoundPort(), -1);
}

// Ports on several engine threads take the sound from each other while a "UI"
// thread turns the volume: every port sees opened/closed strictly in turn and in
// the end at most one port has the sound, the one the player plays.
TEST(PlayStream, SoundTakenFromSeveralThreadsAtOnceStaysConsistent)
{
    CSoundControler& controler = *CSingleton<CSoundControler>::Instance();
    constexpr int kPorts = 4;
    constexpr int kRounds = 200;
    std::vector<std::unique_ptr<CPlayStream>> ports;
    std::vector<std::unique_ptr<CPortRecorder>> seen;
    for (int i = 0; i < kPorts; ++i)
    {
        ports.push_back(std::make_unique<CPlayStream>());
        ASSERT_TRUE(PlayFile(*ports.back()));
        seen.push_back(std::make_unique<CPortRecorder>(*ports.back()));
    }
    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    for (int i = 0; i < kPorts; ++i)
    {
        threads.emplace_back(
            [&, i]
            {
                while (!go)
                    std::this_thread::yield();
                for (int round = 0; round < kRounds; ++round)
                {
                    ports[i]->OpenSound();
                    ports[i]->SetVolume(static_cast<unsigned short>(round));
                    if (round % 4 == 0)
                        ports[i]->CloseSound();
                }
            });
    }
    go = true;
    for (int round = 0; round < kRounds; ++round)
    {
        controler.SetVolume(static_cast<unsigned short>(50000 + round), nullptr);
        controler.GetVolume();
    }
    for (std::thread& thread : threads)
        thread.join();

    int holders = 0;
    for (int i = 0; i < kPorts; ++i)
    {
        bool open = false;
        for (int state : seen[i]->States())
        {
            if (state == CPlayStream::SoundOpened)
            {
                EXPECT_FALSE(open) << "port " << i;
            }
            if (state == CPlayStream::VolumeChanged)
            {
                EXPECT_TRUE(open) << "port " << i;
            }
            if (state == CPlayStream::SoundOpened || state == CPlayStream::SoundClosed)
                open = state == CPlayStream::SoundOpened;
        }
        EXPECT_EQ(open, ports[i]->HasSound()) << "port " << i;
        EXPECT_EQ(ports[i]->HasSound(), controler.IsSoundOpened(ports[i].get())) << "port " << i;
        if (ports[i]->HasSound())
        {
            ++holders;
            EXPECT_EQ(RDX_GetSoundPort(), ports[i]->GetPort());
        }
    }
    EXPECT_LE(holders, 1);
    EXPECT_EQ(controler.GetSoundPort(), holders == 0 ? -1 : RDX_GetSoundPort());
}

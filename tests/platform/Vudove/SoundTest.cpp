// The one sound output: it belongs to one port at a time.
#include "PlayerTestSupport.h"

#include "platform/Vudove/AudioOutput.h"
#include "platform/Vudove/SilentAudioOutput.h"

using namespace VudoveTest;

namespace
{
// Installs a fresh silent output for one test and the default back after it.
class VudoveSound : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_output = std::make_shared<Vudove::CSilentAudioOutput>();
        Vudove::SetAudioOutput(m_output);
    }
    void TearDown() override
    {
        RDX_StopSound();
        Vudove::SetAudioOutput(nullptr);
    }

    std::uint64_t Written() const { return m_output->FramesWritten(); }

    std::shared_ptr<Vudove::CSilentAudioOutput> m_output;
};

// Feeds stream to port and waits until it has shown every picture.
void PlayAll(int port, const tagTestStream& stream)
{
    const std::size_t before = CDisplayRecorder::Of(port).Count();
    Feed(port, stream.data);
    ASSERT_TRUE(WaitFor([&] { return CDisplayRecorder::Of(port).Count() >= before + stream.VideoCount(); }));
}
} // namespace

TEST_F(VudoveSound, SoundGivenToOnePortMovesToAnother)
{
    const tagTestStream stream = MakeStream(10); // 10 x 320 samples of tone
    CPort first, second;
    for (int port : {static_cast<int>(first), static_cast<int>(second)})
    {
        CDisplayRecorder::Attach(port);
        ASSERT_NE(RDX_SetDisplayMode(port, RDX_DISPLAY_AT_ONCE), 0);
        OpenAndPlay(port, stream, RDX_STREAM_FILE);
    }
    ASSERT_NE(RDX_PlaySound(first), 0);
    EXPECT_EQ(RDX_GetSoundPort(), static_cast<int>(first));
    PlayAll(first, stream);
    EXPECT_TRUE(WaitFor([&] { return Written() >= 3000; }));
    EXPECT_EQ(m_output->State(), Vudove::CAudioOutput::EState::Silent) << "no device: silent, not failed";

    ASSERT_NE(RDX_PlaySound(second), 0);
    EXPECT_EQ(RDX_GetSoundPort(), static_cast<int>(second));
    const std::uint64_t afterFirst = Written();
    // Sound and pictures pass one queue in stream order: once every picture was shown, the
    // sound between them had its chance to be written.
    PlayAll(first, stream);
    EXPECT_EQ(Written(), afterFirst) << "the first port lost the sound";
    PlayAll(second, stream);
    EXPECT_TRUE(WaitFor([&] { return Written() >= afterFirst + 3000; }));

    ASSERT_NE(RDX_StopSound(), 0);
    EXPECT_EQ(RDX_GetSoundPort(), -1);
    EXPECT_EQ(m_output->State(), Vudove::CAudioOutput::EState::Stopped);
}

TEST_F(VudoveSound, VolumeIsKeptAndReachesTheDevice)
{
    ASSERT_NE(RDX_SetVolume(-1, 0x1234), 0);
    EXPECT_EQ(RDX_GetVolume(), 0x1234);
    EXPECT_EQ(m_output->Volume(), 0x1234);
    auto next = std::make_shared<Vudove::CSilentAudioOutput>();
    Vudove::SetAudioOutput(next);
    EXPECT_EQ(next->Volume(), 0x1234) << "a new device takes the volume";
    EXPECT_EQ(RDX_PlaySound(RDX_MAX_PORT + 5), 0);
    EXPECT_EQ(RDX_GetLastError(-1), static_cast<unsigned>(RDX_ERR_NO_PORT));
}

TEST_F(VudoveSound, FreeingThePortWithTheSoundStopsIt)
{
    int port = -1;
    ASSERT_NE(RDX_GetPort(&port), 0);
    ASSERT_NE(RDX_PlaySound(port), 0);
    ASSERT_NE(RDX_FreePort(port), 0);
    EXPECT_EQ(RDX_GetSoundPort(), -1);
}

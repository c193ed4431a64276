// The Qt Multimedia sound devices.  This machine (and CI) has no audio output or
// input: the devices must end up silent, keeping their state, and never crash.
#include "PlayerTestSupport.h"

#include "platform/Vudove/AudioOutput.h"
#include "platform/Vudove/QtAudio/OwnThread.h"
#include "platform/Vudove/QtAudio/QtAudioInput.h"
#include "platform/Vudove/QtAudio/QtAudioOutput.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QThread>

#include <atomic>
#include <thread>

using namespace VudoveTest;
using Vudove::CAudioOutput;

namespace
{
QCoreApplication& Application()
{
    static int argc = 1;
    static char name[] = "qtaudio-test";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    return application;
}

bool ProcessUntil(const std::function<bool()>& condition)
{
    return WaitFor(
        [&]
        {
            QCoreApplication::processEvents();
            return condition();
        });
}

bool Sounding(CAudioOutput::EState state)
{
    return state == CAudioOutput::EState::Playing || state == CAudioOutput::EState::Silent;
}
} // namespace

TEST(QtAudioOutput, StartsStopsAndKeepsVolumeWithoutADevice)
{
    Application();
    Vudove::CQtAudioOutput output;
    EXPECT_EQ(output.State(), CAudioOutput::EState::Stopped);
    output.SetVolume(1000);
    output.Start(8000, 1);
    if (QMediaDevices::audioOutputs().isEmpty())
    {
        EXPECT_EQ(output.State(), CAudioOutput::EState::Silent);
    }
    else
    {
        EXPECT_TRUE(Sounding(output.State()));
    }
    std::vector<std::int16_t> tone(8000, 1200); // more than the ring holds
    output.Write(tone.data(), tone.size());
    EXPECT_EQ(output.Volume(), 1000);
    output.Stop();
    EXPECT_EQ(output.State(), CAudioOutput::EState::Stopped);
    output.Start(0, 1); // refused quietly
    EXPECT_EQ(output.State(), CAudioOutput::EState::Stopped);
}

// Installed in the player, the device is driven from display threads.
TEST(QtAudioOutput, PlayerSoundReachesItFromItsThreads)
{
    Application();
    auto output = std::make_shared<Vudove::CQtAudioOutput>();
    Vudove::SetAudioOutput(output);
    {
        CPort port;
        const tagTestStream stream = MakeStream(10);
        CDisplayRecorder::Attach(port);
        ASSERT_NE(RDX_SetDisplayMode(port, RDX_DISPLAY_AT_ONCE), 0);
        OpenAndPlay(port, stream, RDX_STREAM_FILE);
        ASSERT_NE(RDX_PlaySound(port), 0);
        ASSERT_NE(RDX_SetVolume(port, 0x4000), 0);
        Feed(port, stream.data);
        EXPECT_TRUE(ProcessUntil([&] { return Sounding(output->State()); }));
        EXPECT_EQ(output->Volume(), 0x4000);
        ASSERT_NE(RDX_StopSound(), 0);
        EXPECT_TRUE(ProcessUntil([&] { return output->State() == CAudioOutput::EState::Stopped; }));
    }
    Vudove::SetAudioOutput(nullptr);
}

// The voice capture device: the machine's default input, or silence where it has none;
// posted to the owning thread, started and stopped from any thread, quiet after Stop.
TEST(QtAudioInput, CapturesOrFallsBackToSilence)
{
    Application();
    Vudove::CQtAudioInput input;
    EXPECT_EQ(input.State(), Vudove::CAudioInput::EState::Stopped);
    EXPECT_FALSE(input.Start(8000, 1, nullptr));
    std::atomic<size_t> frames{0};
    std::atomic<bool> stopped{false};
    std::atomic<bool> lateCall{false};
    std::thread starter(
        [&]
        {
            input.Start(8000, 1,
                        [&](const std::int16_t*, std::size_t count)
                        {
                            lateCall = lateCall || stopped;
                            frames += count;
                        });
        });
    starter.join();
    ASSERT_TRUE(ProcessUntil([&] { return input.State() != Vudove::CAudioInput::EState::Stopped; }));
    if (QMediaDevices::audioInputs().isEmpty())
    {
        EXPECT_EQ(input.State(), Vudove::CAudioInput::EState::Silent);
    }
    EXPECT_TRUE(ProcessUntil([&] { return frames >= 800; }));
    std::thread stopper([&] { input.Stop(); });
    stopper.join();
    stopped = true;
    EXPECT_TRUE(ProcessUntil([&] { return input.State() == Vudove::CAudioInput::EState::Stopped; }));
    for (int i = 0; i < 5; ++i)
    {
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_FALSE(lateCall);
}

// Work queued from another thread runs on the owning thread and sees what the caller wrote
// before queueing it, with the caller still running (no join orders it; plain values, so that a
// thread sanitizer build checks the hand-off).  On the owning thread the work runs at once.
TEST(QtAudioOwnThread, QueuedWorkRunsOnTheOwnerAndSeesWhatTheCallerWrote)
{
    Application();
    Vudove::COwnThread context;
    int written = 0;
    int seen = 0;
    QThread* ranOn = nullptr;
    std::atomic<bool> ran{false};
    std::atomic<bool> waited{false};
    std::thread caller(
        [&]
        {
            written = 42;
            Vudove::RunOnThreadOf(context,
                                  [&]
                                  {
                                      seen = written;
                                      ranOn = QThread::currentThread();
                                      ran = true;
                                  });
            while (!waited)
                std::this_thread::yield();
        });
    EXPECT_TRUE(ProcessUntil([&] { return ran.load(); }));
    waited = true;
    caller.join();
    EXPECT_EQ(seen, 42);
    EXPECT_EQ(ranOn, context.thread());

    bool atOnce = false;
    Vudove::RunOnThreadOf(context, [&] { atOnce = true; });
    EXPECT_TRUE(atOnce);
}

// The voice devices: silent until others are installed; the silent input keeps a
// steady flow of silence and stops for good.
#include "PlayerTestSupport.h"

#include "platform/Vudove/SilentAudioInput.h"
#include "platform/Vudove/SilentAudioOutput.h"
#include "platform/Vudove/VoiceDevices.h"

#include <atomic>
#include <thread>

using Vudove::CAudioInput;

TEST(VoiceDevices, SilentUntilInstalled)
{
    EXPECT_NE(dynamic_cast<Vudove::CSilentAudioInput*>(Vudove::GetVoiceInput().get()), nullptr);
    EXPECT_NE(dynamic_cast<Vudove::CSilentAudioOutput*>(Vudove::GetVoiceOutput().get()), nullptr);
    auto output = std::make_shared<Vudove::CSilentAudioOutput>();
    Vudove::SetVoiceOutput(output);
    EXPECT_EQ(Vudove::GetVoiceOutput(), output);
    Vudove::SetVoiceOutput(nullptr);
    EXPECT_NE(Vudove::GetVoiceOutput(), output);
    EXPECT_NE(Vudove::GetVoiceOutput(), nullptr);
}

// 20 ms blocks of zeros at real-time pace; nothing after Stop returns.
TEST(VoiceDevices, SilentInputDeliversSilenceUntilStopped)
{
    Vudove::CSilentAudioInput input;
    EXPECT_FALSE(input.Start(8000, 1, nullptr));
    std::atomic<size_t> frames{0};
    std::atomic<bool> allZero{true};
    std::atomic<bool> stopped{false};
    std::atomic<bool> lateCall{false};
    ASSERT_TRUE(input.Start(8000, 2,
                            [&](const std::int16_t* samples, std::size_t count)
                            {
                                lateCall = lateCall || stopped;
                                EXPECT_EQ(count, 160u);
                                for (std::size_t i = 0; i < count * 2; ++i)
                                    allZero = allZero && samples[i] == 0;
                                frames += count;
                            }));
    EXPECT_EQ(input.State(), CAudioInput::EState::Silent);
    EXPECT_TRUE(VudoveTest::WaitFor([&] { return frames >= 1600; }));
    input.Stop();
    stopped = true;
    EXPECT_EQ(input.State(), CAudioInput::EState::Stopped);
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    EXPECT_FALSE(lateCall);
    EXPECT_TRUE(allZero);
}

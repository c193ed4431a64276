// When the next frame of a playback may go.
//
// Picture pace (the default): the media go out at the speed they are shown, a
// lead of kLeadUs ahead of the picture clock, which runs at the speed step's
// rate (step -4..4: each step up doubles, each step down halves).
// Byte pace (after a transfer speed was set): kbit/s of stream data, 0 meaning
// as fast as the link allows; it stays for the rest of the playback.
// Paused: nothing goes until resumed; neither clock runs meanwhile.
//
// Not thread-safe: the one sending thread applies the commands and asks.
#pragma once

#include <chrono>
#include <cstdint>

namespace DevSim
{
class CPlaybackPace
{
public:
    using Steady = std::chrono::steady_clock;
    static constexpr int64_t kLeadUs = 3000000;
    static constexpr int kMaxStep = 4;

    CPlaybackPace();

    // A playback command (DEZ_PLAYPAUSE, _RESTART, _FAST, _SLOW, _NORMAL, _SETSPEED
    // with its value); others are not the pace's.
    void Command(uint32_t command, uint32_t value);
    // How long until a frame whose picture time is mediaUs may go (after the bytes
    // counted by Sent): zero when it may go now; Steady::duration::max() while paused.
    Steady::duration Wait(int64_t mediaUs);
    // Counts bytes of stream data sent from now on for the byte pace.
    void Sent(uint64_t bytes) { m_bytes += bytes; }
    bool Paused() const { return m_paused; }

private:
    // Runs the clocks up to now.
    void Advance();

    Steady::time_point m_last;
    bool m_paused = false;
    int m_step = 0;
    double m_pictureClockUs = kLeadUs; // media that may have gone by now
    bool m_bytePace = false;
    uint32_t m_kbits = 0;
    double m_byteAllowance = 0; // bytes that may have gone by now at the byte pace
    uint64_t m_bytes = 0;       // sent at the byte pace
};
} // namespace DevSim

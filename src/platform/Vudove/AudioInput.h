// A sound capture device (the microphone) for two-way talk and broadcast.  The
// device SDK stand-in captures through it; the default is a silent input, and
// the program installs a real one at start (QtAudio/QtAudioInput.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

namespace Vudove
{

class CAudioInput
{
public:
    enum class EState
    {
        Stopped,
        Capturing,
        Silent, // started, but no device gives samples: silence is delivered instead
    };

    // Samples are signed 16-bit, channels interleaved; frameCount frames per call.
    // Called on a capture thread of the input's own; it must return quickly.
    using Sink = std::function<void(const std::int16_t* samples, std::size_t frameCount)>;

    virtual ~CAudioInput() = default;

    // Starts capturing and hands every block of samples to sink until Stop.  A
    // started input is stopped first.  False when nothing can be delivered at all.
    // Start and Stop are called one at a time (the caller serialises them), from
    // any thread.
    virtual bool Start(int sampleRate, int channels, Sink sink) = 0;
    // Once Stop returns, the sink is not called again.  It must not be called from
    // inside the sink.
    virtual void Stop() = 0;

    // Any thread.
    virtual EState State() const = 0;
};

} // namespace Vudove

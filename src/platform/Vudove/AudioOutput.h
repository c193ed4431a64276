// The sound device behind the player library's one sound output.  The library
// starts with a silent output (state and volume kept, samples dropped); the
// program installs a real one at start (QtAudio/QtAudioOutput.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace Vudove
{

class CAudioOutput
{
public:
    enum class EState
    {
        Stopped,
        Playing,
        Silent, // started, but no device takes the samples
    };

    virtual ~CAudioOutput() = default;

    // The library calls these one at a time (under its sound lock), from any
    // thread: Write from the display thread of the port that has the sound.
    // None may block for long.
    // Samples are signed 16-bit, channels interleaved.
    virtual void Start(int sampleRate, int channels) = 0;
    virtual void Write(const std::int16_t* samples, std::size_t frameCount) = 0;
    virtual void Stop() = 0;
    virtual void SetVolume(unsigned short volume) = 0;

    // Any thread.
    virtual EState State() const = 0;
    virtual unsigned short Volume() const = 0;
};

// Installs the library's output; null goes back to a silent one.  The output in
// use is stopped first; a port that has the sound starts the new one with its
// next samples.  Any thread.
void SetAudioOutput(std::shared_ptr<CAudioOutput> output);
std::shared_ptr<CAudioOutput> GetAudioOutput();

} // namespace Vudove

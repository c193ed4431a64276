// The player library's sound device on Qt Multimedia: a QAudioSink in pull mode
// fed from a half-second sample ring.  Where the machine has no audio output,
// or the sink fails, it ends in the Silent state: state and volume are kept and
// the samples dropped, so sound code runs anywhere.
//
// Thread contract: construct and destroy on a thread with a Qt event loop (the
// UI thread; install with Vudove::SetAudioOutput at start and remove with
// SetAudioOutput(nullptr) before the application object goes).  The
// CAudioOutput calls may come from any thread: device work is posted to the
// owning thread, so State() reads Stopped until that thread has run it.
#pragma once

#include "platform/Vudove/AudioOutput.h"

#include <memory>

namespace Vudove
{

class CQtAudioOutput : public CAudioOutput
{
public:
    CQtAudioOutput();
    ~CQtAudioOutput() override;
    CQtAudioOutput(const CQtAudioOutput&) = delete;
    CQtAudioOutput& operator=(const CQtAudioOutput&) = delete;

    void Start(int sampleRate, int channels) override;
    void Write(const std::int16_t* samples, std::size_t frameCount) override;
    void Stop() override;
    void SetVolume(unsigned short volume) override;
    EState State() const override;
    unsigned short Volume() const override;

private:
    struct Impl;
    std::shared_ptr<Impl> m_pImpl;
};

} // namespace Vudove

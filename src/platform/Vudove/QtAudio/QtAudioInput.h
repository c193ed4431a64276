// The voice capture device on Qt Multimedia: a QAudioSource on the default input
// in push mode.  Where the machine has no audio input, or the source fails, it
// delivers silence instead (CSilentAudioInput) and reads Silent, so talk and
// broadcast run anywhere.
//
// Thread contract: construct and destroy on a thread with a Qt event loop (the
// UI thread; install with Vudove::SetVoiceInput at start and remove with
// SetVoiceInput(nullptr) before the application object goes).  Start and Stop
// may come from any thread: device work is posted to the owning thread, so
// State() reads Stopped until that thread has run it.  The sink is called on the
// owning thread (real device) or on the silent source's thread.
#pragma once

#include "platform/Vudove/AudioInput.h"

#include <memory>

namespace Vudove
{

class CQtAudioInput : public CAudioInput
{
public:
    CQtAudioInput();
    ~CQtAudioInput() override;
    CQtAudioInput(const CQtAudioInput&) = delete;
    CQtAudioInput& operator=(const CQtAudioInput&) = delete;

    bool Start(int sampleRate, int channels, Sink sink) override;
    void Stop() override;
    EState State() const override;

private:
    struct Impl;
    std::shared_ptr<Impl> m_pImpl;
};

} // namespace Vudove

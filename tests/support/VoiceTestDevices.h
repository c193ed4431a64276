// Sound devices for voice tests: an input that plays a known tone at real-time
// pace, and an output that keeps what it is given.  Installed as the voice
// devices (platform/Vudove/VoiceDevices.h) for the object's life.  Header-only.
#pragma once

#include "platform/Vudove/AudioInput.h"
#include "platform/Vudove/AudioOutput.h"
#include "platform/Vudove/SilentAudioInput.h"
#include "platform/Vudove/VoiceDevices.h"

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <vector>

namespace Dizid::Test
{
// A 400 Hz tone of amplitude 8000 in 20 ms blocks, at real-time pace (mono).
class CToneInput : public Vudove::CSilentAudioInput
{
public:
    static constexpr int kAmplitude = 8000;

    ~CToneInput() override { Stop(); }

protected:
    void FillBlock(std::int16_t* samples, std::size_t count, int sampleRate) override
    {
        for (std::size_t i = 0; i < count; ++i, ++m_sample)
            samples[i] =
                static_cast<std::int16_t>(kAmplitude * std::sin(2 * M_PI * 400.0 * m_sample / sampleRate));
    }

private:
    long m_sample = 0; // on the delivering thread only
};

// Keeps every sample written while started.
class CRecordingOutput : public Vudove::CAudioOutput
{
public:
    void Start(int sampleRate, int) override
    {
        m_rate = sampleRate;
        m_state = EState::Playing;
    }
    void Write(const std::int16_t* samples, std::size_t frameCount) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_state == EState::Playing)
            m_samples.insert(m_samples.end(), samples, samples + frameCount);
    }
    void Stop() override { m_state = EState::Stopped; }
    void SetVolume(unsigned short) override {}
    EState State() const override { return m_state; }
    unsigned short Volume() const override { return 0xffff; }

    int Rate() const { return m_rate; }
    size_t Count() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_samples.size();
    }
    // The loudest sample so far (a tone echoed back reaches close to its amplitude).
    int Peak() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        int peak = 0;
        for (std::int16_t sample : m_samples)
            peak = std::max(peak, std::abs(static_cast<int>(sample)));
        return peak;
    }

private:
    std::atomic<EState> m_state{EState::Stopped};
    std::atomic<int> m_rate{0};
    mutable std::mutex m_mutex;
    std::vector<std::int16_t> m_samples;
};

// Installs both for its life; the silent devices come back afterwards.
class CVoiceTestDevices
{
public:
    CVoiceTestDevices()
        : m_input(std::make_shared<CToneInput>()), m_output(std::make_shared<CRecordingOutput>())
    {
        Vudove::SetVoiceInput(m_input);
        Vudove::SetVoiceOutput(m_output);
    }
    ~CVoiceTestDevices()
    {
        Vudove::SetVoiceInput(nullptr);
        Vudove::SetVoiceOutput(nullptr);
    }
    CToneInput& Input() { return *m_input; }
    CRecordingOutput& Output() { return *m_output; }

private:
    std::shared_ptr<CToneInput> m_input;
    std::shared_ptr<CRecordingOutput> m_output;
};
} // namespace Dizid::Test

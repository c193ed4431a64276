#include "platform/Vudove/QtAudio/QtAudioOutput.h"

#include "platform/Vudove/QtAudio/OwnThread.h"

#include <QAudioFormat>
#include <QAudioSink>
#include <QIODevice>
#include <QMediaDevices>
#include <QObject>

#include <atomic>
#include <cstring>
#include <mutex>
#include <vector>

namespace Vudove
{
namespace
{
// Samples waiting for the sink; silence when it runs dry, so the sink never stalls.
class CSampleRing : public QIODevice
{
public:
    void Reset(std::size_t capacity)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_samples.assign(capacity, 0);
        m_head = m_size = 0;
    }

    void Append(const std::int16_t* samples, std::size_t count)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const std::size_t capacity = m_samples.size();
        for (std::size_t i = 0; i < count && capacity > 0; ++i)
        {
            if (m_size == capacity) // the oldest sample makes room
            {
                m_head = (m_head + 1) % capacity;
                --m_size;
            }
            m_samples[(m_head + m_size) % capacity] = samples[i];
            ++m_size;
        }
    }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const std::size_t wanted = static_cast<std::size_t>(maxSize) / sizeof(std::int16_t);
        const std::size_t count = std::min(wanted, m_size);
        auto* out = reinterpret_cast<std::int16_t*>(data);
        for (std::size_t i = 0; i < count; ++i)
            out[i] = m_samples[(m_head + i) % m_samples.size()];
        if (count > 0)
        {
            m_head = (m_head + count) % m_samples.size();
            m_size -= count;
        }
        std::memset(out + count, 0, (wanted - count) * sizeof(std::int16_t));
        return static_cast<qint64>(wanted * sizeof(std::int16_t));
    }

    qint64 writeData(const char*, qint64) override { return -1; }

private:
    std::mutex m_mutex;
    std::vector<std::int16_t> m_samples;
    std::size_t m_head = 0;
    std::size_t m_size = 0;
};
} // namespace

struct CQtAudioOutput::Impl
{
    COwnThread context; // lives on the owning thread; posted work runs there
    std::unique_ptr<QAudioSink> sink;
    CSampleRing ring;
    std::atomic<EState> state{EState::Stopped};
    std::atomic<unsigned short> volume{0xffff};
    std::atomic<int> channels{1};

    void StartHere(int sampleRate, int channels)
    {
        StopHere();
        ring.Reset(static_cast<std::size_t>(sampleRate * channels / 2));
        state = EState::Silent;
        QAudioFormat format;
        format.setSampleRate(sampleRate);
        format.setChannelCount(channels);
        format.setSampleFormat(QAudioFormat::Int16);
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull() || !device.isFormatSupported(format))
            return;
        sink = std::make_unique<QAudioSink>(device, format);
        sink->setVolume(volume / 65535.0);
        QObject::connect(sink.get(), &QAudioSink::stateChanged, &context,
                         [this](QAudio::State) { NoteSinkState(); });
        ring.open(QIODevice::ReadOnly);
        sink->start(&ring);
        if (sink->error() == QAudio::NoError)
            state = EState::Playing;
        NoteSinkState();
    }

    void NoteSinkState()
    {
        if (sink && sink->error() != QAudio::NoError && state == EState::Playing)
            state = EState::Silent;
    }

    void StopHere()
    {
        if (sink)
        {
            QObject::disconnect(sink.get(), nullptr, &context, nullptr);
            sink->stop();
            sink.reset();
        }
        ring.close();
        state = EState::Stopped;
    }
};

CQtAudioOutput::CQtAudioOutput() : m_pImpl(std::make_shared<Impl>()) {}

CQtAudioOutput::~CQtAudioOutput()
{
    m_pImpl->StopHere();
}

void CQtAudioOutput::Start(int sampleRate, int channels)
{
    if (sampleRate <= 0 || channels <= 0)
        return;
    Impl* impl = m_pImpl.get();
    impl->channels = channels;
    RunOnThreadOf(impl->context, [impl, sampleRate, channels] { impl->StartHere(sampleRate, channels); });
}

void CQtAudioOutput::Write(const std::int16_t* samples, std::size_t frameCount)
{
    m_pImpl->ring.Append(samples, frameCount * static_cast<std::size_t>(m_pImpl->channels.load()));
}

void CQtAudioOutput::Stop()
{
    Impl* impl = m_pImpl.get();
    RunOnThreadOf(impl->context, [impl] { impl->StopHere(); });
}

void CQtAudioOutput::SetVolume(unsigned short volume)
{
    Impl* impl = m_pImpl.get();
    impl->volume = volume;
    RunOnThreadOf(impl->context,
                  [impl]
                  {
                      if (impl->sink)
                          impl->sink->setVolume(impl->volume / 65535.0);
                  });
}

CAudioOutput::EState CQtAudioOutput::State() const
{
    return m_pImpl->state;
}

unsigned short CQtAudioOutput::Volume() const
{
    return m_pImpl->volume;
}

} // namespace Vudove

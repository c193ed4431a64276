#include "platform/Vudove/QtAudio/QtAudioInput.h"

#include "platform/Vudove/SilentAudioInput.h"

#include "platform/Vudove/QtAudio/OwnThread.h"

#include <QAudioFormat>
#include <QAudioSource>
#include <QIODevice>
#include <QMediaDevices>
#include <QObject>

#include <atomic>
#include <cstring>
#include <mutex>
#include <vector>

namespace Vudove
{

struct CQtAudioInput::Impl
{
    COwnThread context; // lives on the owning thread; posted work runs there
    std::unique_ptr<QAudioSource> source;
    QIODevice* io = nullptr;
    CSilentAudioInput silence;
    std::atomic<EState> state{EState::Stopped};
    int channels = 1;
    std::vector<char> pending; // bytes of a sample split between two reads

    // The sink is only called under sinkMutex while it is set, so that Stop can
    // promise no call follows it.
    std::mutex sinkMutex;
    Sink sink;
    std::atomic<unsigned> generation{0};

    void Deliver(const std::int16_t* samples, std::size_t frames)
    {
        std::lock_guard<std::mutex> lock(sinkMutex);
        if (sink)
            sink(samples, frames);
    }

    void StartHere(int sampleRate, int channelCount, unsigned startedAs)
    {
        if (startedAs != generation)
            return; // stopped again before this thread got to it
        channels = channelCount;
        pending.clear();
        QAudioFormat format;
        format.setSampleRate(sampleRate);
        format.setChannelCount(channelCount);
        format.setSampleFormat(QAudioFormat::Int16);
        const QAudioDevice device = QMediaDevices::defaultAudioInput();
        if (device.isNull() || !device.isFormatSupported(format))
        {
            StartSilence(sampleRate, channelCount);
            return;
        }
        source = std::make_unique<QAudioSource>(device, format);
        QObject::connect(source.get(), &QAudioSource::stateChanged, &context,
                         [this, sampleRate, channelCount, startedAs](QAudio::State)
                         {
                             if (!source || source->error() == QAudio::NoError)
                                 return;
                             // Not inside the source's own signal: falling back deletes it.
                             QMetaObject::invokeMethod(
                                 &context,
                                 [this, sampleRate, channelCount, startedAs]
                                 {
                                     if (startedAs == generation && source)
                                         FallBack(sampleRate, channelCount);
                                 },
                                 Qt::QueuedConnection);
                         });
        io = source->start();
        if (io == nullptr || source->error() != QAudio::NoError)
        {
            FallBack(sampleRate, channelCount);
            return;
        }
        QObject::connect(io, &QIODevice::readyRead, &context, [this] { ReadAvailable(); });
        state = EState::Capturing;
    }

    void StartSilence(int sampleRate, int channelCount)
    {
        silence.Start(sampleRate, channelCount,
                      [this](const std::int16_t* samples, std::size_t frames) { Deliver(samples, frames); });
        state = EState::Silent;
    }

    void FallBack(int sampleRate, int channelCount)
    {
        StopSource();
        StartSilence(sampleRate, channelCount);
    }

    void ReadAvailable()
    {
        if (io == nullptr)
            return;
        const QByteArray bytes = io->readAll();
        pending.insert(pending.end(), bytes.begin(), bytes.end());
        const std::size_t frameBytes = sizeof(std::int16_t) * static_cast<std::size_t>(channels);
        const std::size_t frames = pending.size() / frameBytes;
        if (frames == 0)
            return;
        std::vector<std::int16_t> samples(frames * static_cast<std::size_t>(channels));
        std::memcpy(samples.data(), pending.data(), frames * frameBytes);
        pending.erase(pending.begin(), pending.begin() + static_cast<std::ptrdiff_t>(frames * frameBytes));
        Deliver(samples.data(), frames);
    }

    void StopSource()
    {
        if (source)
        {
            QObject::disconnect(source.get(), nullptr, &context, nullptr);
            if (io != nullptr)
                QObject::disconnect(io, nullptr, &context, nullptr);
            source->stop();
            source.reset();
        }
        io = nullptr;
    }

    void StopHere()
    {
        StopSource();
        silence.Stop();
        state = EState::Stopped;
    }
};

CQtAudioInput::CQtAudioInput() : m_pImpl(std::make_shared<Impl>()) {}

CQtAudioInput::~CQtAudioInput()
{
    Stop();
    m_pImpl->StopHere();
}

bool CQtAudioInput::Start(int sampleRate, int channels, Sink sink)
{
    if (sampleRate <= 0 || channels <= 0 || !sink)
        return false;
    Stop();
    Impl* impl = m_pImpl.get();
    unsigned startedAs = 0;
    {
        std::lock_guard<std::mutex> lock(impl->sinkMutex);
        impl->sink = std::move(sink);
        startedAs = ++impl->generation;
    }
    RunOnThreadOf(impl->context, [impl, sampleRate, channels, startedAs]
                  { impl->StartHere(sampleRate, channels, startedAs); });
    return true;
}

void CQtAudioInput::Stop()
{
    Impl* impl = m_pImpl.get();
    {
        std::lock_guard<std::mutex> lock(impl->sinkMutex);
        if (!impl->sink)
            return;
        impl->sink = nullptr;
        ++impl->generation;
    }
    RunOnThreadOf(impl->context, [impl] { impl->StopHere(); });
}

CAudioInput::EState CQtAudioInput::State() const
{
    return m_pImpl->state;
}

} // namespace Vudove

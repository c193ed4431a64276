#include "platform/RecStore/AacEncoder.h"

#include "platform/StreamFormat/FFmpegPtr.h"

extern "C"
{
#include <libavutil/channel_layout.h>
}

#include <algorithm>
#include <vector>

namespace RecStore
{
namespace
{
constexpr int kBitRatePerChannel = 24000;
constexpr int kJitterDivisor = 5; // 1/5 s
} // namespace

struct CAacEncoder::Impl
{
    StreamFormat::CodecContextPtr decoder;
    StreamFormat::CodecContextPtr encoder;
    StreamFormat::PacketPtr input{av_packet_alloc()};
    StreamFormat::PacketPtr output{av_packet_alloc()};
    StreamFormat::FramePtr decoded{av_frame_alloc()};
    int channels = 1;
    int sampleRate = 8000;
    std::vector<std::vector<float>> pending; // one list of samples per channel
    std::int64_t pendingStart = 0;           // position of pending's first sample
    bool hasPosition = false;

    std::size_t PendingCount() const { return pending.empty() ? 0 : pending[0].size(); }
    std::int64_t NextSample() const { return pendingStart + static_cast<std::int64_t>(PendingCount()); }

    bool OpenDecoder(StreamFormat::EAudioCodec law)
    {
        const AVCodec* codec = avcodec_find_decoder(
            law == StreamFormat::EAudioCodec::G711ALaw ? AV_CODEC_ID_PCM_ALAW : AV_CODEC_ID_PCM_MULAW);
        decoder.reset(codec ? avcodec_alloc_context3(codec) : nullptr);
        if (!decoder)
            return false;
        decoder->sample_rate = sampleRate;
        av_channel_layout_default(&decoder->ch_layout, channels);
        return avcodec_open2(decoder.get(), codec, nullptr) >= 0;
    }

    bool OpenEncoder()
    {
        const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_AAC);
        encoder.reset(codec ? avcodec_alloc_context3(codec) : nullptr);
        if (!encoder)
            return false;
        encoder->sample_fmt = AV_SAMPLE_FMT_FLTP;
        encoder->sample_rate = sampleRate;
        av_channel_layout_default(&encoder->ch_layout, channels);
        encoder->bit_rate = kBitRatePerChannel * channels;
        encoder->time_base = {1, sampleRate};
        encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER; // .mp4 keeps the set-up in the track header
        return avcodec_open2(encoder.get(), codec, nullptr) >= 0;
    }

    bool Drain(const PacketSink& sink)
    {
        for (;;)
        {
            const int result = avcodec_receive_packet(encoder.get(), output.get());
            if (result == AVERROR(EAGAIN) || result == AVERROR_EOF)
                return true;
            if (result < 0)
                return false;
            const bool taken = sink(output.get());
            av_packet_unref(output.get());
            if (!taken)
                return false;
        }
    }

    // Encodes count pending samples (a whole frame, or a short last one).
    bool EncodeFrame(int count, const PacketSink& sink)
    {
        StreamFormat::FramePtr frame(av_frame_alloc());
        if (!frame)
            return false;
        frame->format = AV_SAMPLE_FMT_FLTP;
        frame->nb_samples = count;
        frame->sample_rate = sampleRate;
        frame->pts = pendingStart;
        if (av_channel_layout_copy(&frame->ch_layout, &encoder->ch_layout) < 0 ||
            av_frame_get_buffer(frame.get(), 0) < 0)
            return false;
        for (int channel = 0; channel < channels; ++channel)
        {
            std::vector<float>& samples = pending[static_cast<std::size_t>(channel)];
            std::copy(samples.begin(), samples.begin() + count,
                      reinterpret_cast<float*>(frame->data[channel]));
            samples.erase(samples.begin(), samples.begin() + count);
        }
        pendingStart += count;
        return avcodec_send_frame(encoder.get(), frame.get()) >= 0 && Drain(sink);
    }

    bool EncodeWholeFrames(const PacketSink& sink)
    {
        const auto frameSize = static_cast<std::size_t>(encoder->frame_size);
        while (PendingCount() >= frameSize)
        {
            if (!EncodeFrame(encoder->frame_size, sink))
                return false;
        }
        return true;
    }

    // The rest as a frame padded with silence; the last frame of all may be short
    // when the encoder takes that (a short frame is allowed only at the end).
    bool EncodeRest(bool last, const PacketSink& sink)
    {
        const std::size_t count = PendingCount();
        if (count == 0)
            return true;
        const bool smallLast = last && (encoder->codec->capabilities & AV_CODEC_CAP_SMALL_LAST_FRAME) != 0;
        const std::size_t frameSize = smallLast ? count : static_cast<std::size_t>(encoder->frame_size);
        for (std::vector<float>& samples : pending)
            samples.resize(frameSize, 0.0f);
        return EncodeFrame(static_cast<int>(frameSize), sink);
    }

    void Append(const AVFrame& frame)
    {
        const auto* samples = reinterpret_cast<const std::int16_t*>(frame.data[0]);
        for (int i = 0; i < frame.nb_samples; ++i)
        {
            for (int channel = 0; channel < channels; ++channel)
                pending[static_cast<std::size_t>(channel)].push_back(samples[i * channels + channel] /
                                                                     32768.0f);
        }
    }

    bool Decode(const std::uint8_t* data, std::size_t size)
    {
        input->data = const_cast<std::uint8_t*>(data);
        input->size = static_cast<int>(size);
        const int sent = avcodec_send_packet(decoder.get(), input.get());
        input->data = nullptr;
        input->size = 0;
        if (sent < 0)
            return false;
        while (avcodec_receive_frame(decoder.get(), decoded.get()) >= 0)
        {
            if (decoded->format == AV_SAMPLE_FMT_S16)
                Append(*decoded);
            av_frame_unref(decoded.get());
        }
        return true;
    }
};

CAacEncoder::CAacEncoder() : m_pImpl(std::make_unique<Impl>()) {}

CAacEncoder::~CAacEncoder() = default;

bool CAacEncoder::Open(StreamFormat::EAudioCodec law, int sampleRate, int channels)
{
    Impl& impl = *m_pImpl;
    if (sampleRate <= 0 || channels <= 0 || !impl.input || !impl.output || !impl.decoded)
        return false;
    impl.sampleRate = sampleRate;
    impl.channels = channels;
    impl.pending.assign(static_cast<std::size_t>(channels), std::vector<float>());
    impl.hasPosition = false;
    return impl.OpenDecoder(law) && impl.OpenEncoder();
}

const AVCodecContext* CAacEncoder::Encoder() const
{
    return m_pImpl->encoder.get();
}

bool CAacEncoder::Encode(const std::uint8_t* data, std::size_t size, std::int64_t startSample,
                         const PacketSink& sink)
{
    Impl& impl = *m_pImpl;
    if (!impl.encoder || !data || size == 0)
        return impl.encoder != nullptr;
    const std::int64_t jitter = impl.sampleRate / kJitterDivisor;
    if (!impl.hasPosition)
    {
        impl.hasPosition = true;
        impl.pendingStart = startSample;
    }
    else if (startSample < impl.NextSample() - jitter)
        return true; // sound given already
    else if (startSample > impl.NextSample() + jitter)
    {
        if (!impl.EncodeRest(false, sink))
            return false;
        impl.pendingStart = startSample;
    }
    return impl.Decode(data, size) && impl.EncodeWholeFrames(sink);
}

bool CAacEncoder::Flush(const PacketSink& sink)
{
    Impl& impl = *m_pImpl;
    if (!impl.encoder)
        return false;
    const bool rest = impl.EncodeRest(true, sink);
    return avcodec_send_frame(impl.encoder.get(), nullptr) >= 0 && impl.Drain(sink) && rest;
}

} // namespace RecStore

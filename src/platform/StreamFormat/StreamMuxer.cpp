#include "platform/StreamFormat/StreamMuxer.h"

#include "platform/StreamFormat/FFmpegPtr.h"
#include "platform/StreamFormat/TimeAnchor.h"

extern "C"
{
#include <libavutil/channel_layout.h>
#include <libavutil/mem.h>
#include <libavutil/opt.h>
}

#include <vector>

namespace StreamFormat
{
namespace
{
constexpr int kIoBufferSize = 64 * 1024;
constexpr std::int64_t kMaxForwardJumpUs = 5 * 1000 * 1000;
constexpr AVRational kMicroseconds = {1, 1000000};
constexpr AVRational k90kHz = {1, 90000};

int WriteToSink(void* opaque, std::uint8_t* data, int size)
{
    (*static_cast<CStreamMuxer::Sink*>(opaque))(data, static_cast<std::size_t>(size));
    return size;
}

AVCodecID AudioCodecId(std::uint16_t codec)
{
    return codec == static_cast<std::uint16_t>(EAudioCodec::G711ALaw) ? AV_CODEC_ID_PCM_ALAW
                                                                      : AV_CODEC_ID_PCM_MULAW;
}
} // namespace

struct CStreamMuxer::Impl
{
    Sink sink;
    AVFormatContext* format = nullptr;
    PacketPtr packet{av_packet_alloc()};
    AVStream* video = nullptr;
    AVStream* audio = nullptr;
    std::int64_t baseUs = 0; // wall time at media time 0; moves when the clock jumps
    std::int64_t frameDurationUs = 40000;
    std::int64_t lastVideoDtsUs = AV_NOPTS_VALUE;
    std::int64_t lastAudioUs = AV_NOPTS_VALUE;
    std::vector<std::uint8_t> scratch; // access unit with its anchor, reused

    ~Impl() { Release(); }

    void Release()
    {
        if (!format)
            return;
        if (format->pb)
        {
            av_freep(&format->pb->buffer);
            avio_context_free(&format->pb);
        }
        avformat_free_context(format);
        format = nullptr;
        video = audio = nullptr;
    }

    bool AddStreams(const tagStreamHeader& header)
    {
        if (header.videoCodec != 0)
        {
            video = avformat_new_stream(format, nullptr);
            if (!video)
                return false;
            video->id = 0x100;
            video->time_base = k90kHz;
            video->codecpar->codec_type = AVMEDIA_TYPE_VIDEO;
            video->codecpar->codec_id = AV_CODEC_ID_H264;
            video->codecpar->width = header.width;
            video->codecpar->height = header.height;
            if (header.frameRateNum > 0 && header.frameRateDen > 0)
            {
                video->avg_frame_rate = {header.frameRateNum, header.frameRateDen};
                frameDurationUs = av_rescale(1000000, header.frameRateDen, header.frameRateNum);
            }
        }
        if (header.audioCodec != 0)
        {
            audio = avformat_new_stream(format, nullptr);
            if (!audio)
                return false;
            audio->id = 0x101;
            audio->time_base = k90kHz;
            audio->codecpar->codec_type = AVMEDIA_TYPE_AUDIO;
            audio->codecpar->codec_id = AudioCodecId(header.audioCodec);
            audio->codecpar->sample_rate = header.audioSampleRate;
            av_channel_layout_default(&audio->codecpar->ch_layout, header.audioChannels);
        }
        return video || audio;
    }

    bool OpenIo()
    {
        auto* buffer = static_cast<std::uint8_t*>(av_malloc(kIoBufferSize));
        if (!buffer)
            return false;
        format->pb = avio_alloc_context(buffer, kIoBufferSize, 1, &sink, nullptr, WriteToSink, nullptr);
        if (!format->pb)
        {
            av_free(buffer);
            return false;
        }
        format->flags |= AVFMT_FLAG_CUSTOM_IO;
        return true;
    }

    // Media time of a frame's decoding; rebases over clock jumps.  True when it jumped.
    bool VideoMediaTime(std::int64_t decodeWallUs, std::int64_t& mediaUs)
    {
        mediaUs = decodeWallUs - baseUs;
        if (lastVideoDtsUs == AV_NOPTS_VALUE)
            return false;
        const std::int64_t step = mediaUs - lastVideoDtsUs;
        if (step > 0 && step <= kMaxForwardJumpUs)
            return false;
        mediaUs = lastVideoDtsUs + frameDurationUs;
        baseUs = decodeWallUs - mediaUs;
        return true;
    }

    bool Write(AVStream* stream, const std::uint8_t* data, std::size_t size, std::int64_t ptsUs,
               std::int64_t dtsUs, bool key)
    {
        packet->data = const_cast<std::uint8_t*>(data);
        packet->size = static_cast<int>(size);
        packet->stream_index = stream->index;
        packet->pts = av_rescale_q(ptsUs, kMicroseconds, stream->time_base);
        packet->dts = av_rescale_q(dtsUs, kMicroseconds, stream->time_base);
        packet->flags = key ? AV_PKT_FLAG_KEY : 0;
        const int result = av_write_frame(format, packet.get());
        packet->data = nullptr;
        packet->size = 0;
        avio_flush(format->pb);
        return result >= 0;
    }
};

CStreamMuxer::CStreamMuxer() : m_pImpl(std::make_unique<Impl>()) {}

CStreamMuxer::~CStreamMuxer()
{
    Close();
}

bool CStreamMuxer::Open(const tagStreamHeader& header, Sink sink)
{
    Close();
    Impl& impl = *m_pImpl;
    impl.sink = std::move(sink);
    impl.baseUs = header.baseTimeUs;
    impl.lastVideoDtsUs = impl.lastAudioUs = AV_NOPTS_VALUE;
    if (avformat_alloc_output_context2(&impl.format, nullptr, "mpegts", nullptr) < 0 || !impl.format)
        return false;
    AVDictionary* options = nullptr;
    av_dict_set(&options, "omit_video_pes_length", "0", 0);
    av_dict_set(&options, "pes_payload_size", "0", 0);
    const bool ready =
        impl.AddStreams(header) && impl.OpenIo() && avformat_write_header(impl.format, &options) >= 0;
    av_dict_free(&options);
    if (!ready)
        impl.Release();
    return ready;
}

bool CStreamMuxer::WriteVideo(const std::uint8_t* accessUnit, std::size_t size, bool key, std::int64_t wallUs,
                              std::int64_t decodeWallUs)
{
    Impl& impl = *m_pImpl;
    if (!impl.video || !accessUnit || size == 0)
        return false;
    if (decodeWallUs == kSameAsPresentation)
        decodeWallUs = wallUs;
    std::int64_t dtsUs = 0;
    const bool jumped = impl.VideoMediaTime(decodeWallUs, dtsUs);
    const std::int64_t ptsUs = dtsUs + (wallUs - decodeWallUs);
    impl.lastVideoDtsUs = dtsUs;
    std::int64_t carriedUs = 0;
    // A unit relayed from another source may already carry its anchor.
    const bool anchored = FindAnchorSei(accessUnit, size, 0, carriedUs) && carriedUs == wallUs;
    if ((key || jumped) && !anchored)
    {
        InsertAnchorSei(accessUnit, size, wallUs, impl.scratch);
        return impl.Write(impl.video, impl.scratch.data(), impl.scratch.size(), ptsUs, dtsUs, key);
    }
    return impl.Write(impl.video, accessUnit, size, ptsUs, dtsUs, key);
}

bool CStreamMuxer::WriteAudio(const std::uint8_t* samples, std::size_t size, std::int64_t wallUs)
{
    Impl& impl = *m_pImpl;
    if (!impl.audio || !samples || size == 0)
        return false;
    std::int64_t mediaUs = wallUs - impl.baseUs;
    if (impl.lastAudioUs != AV_NOPTS_VALUE && mediaUs <= impl.lastAudioUs)
        mediaUs = impl.lastAudioUs + 1;
    impl.lastAudioUs = mediaUs;
    return impl.Write(impl.audio, samples, size, mediaUs, mediaUs, true);
}

void CStreamMuxer::Close()
{
    Impl& impl = *m_pImpl;
    if (!impl.format)
        return;
    av_write_trailer(impl.format);
    avio_flush(impl.format->pb);
    impl.Release();
}

} // namespace StreamFormat

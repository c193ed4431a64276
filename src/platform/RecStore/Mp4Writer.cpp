#include "platform/RecStore/Mp4Writer.h"

#include "platform/RecStore/AacEncoder.h"
#include "platform/StreamFormat/FFmpegPtr.h"

extern "C"
{
#include <libavutil/mem.h>
}

#include <cerrno>
#include <ctime>
#include <vector>

namespace RecStore
{
namespace
{
constexpr AVRational kMicroseconds = {1, 1000000};
constexpr AVRational k90kHz = {1, 90000};
constexpr int kNalSps = 7;
constexpr int kNalPps = 8;

// The SPS and PPS NAL units of an Annex B access unit, with 4-byte start codes.
std::vector<std::uint8_t> ParameterSets(const std::uint8_t* data, std::size_t size)
{
    std::vector<std::uint8_t> sets;
    std::size_t at = 0;
    auto nextStart = [&](std::size_t from)
    {
        for (std::size_t i = from; i + 3 <= size; ++i)
        {
            if (data[i] == 0 && data[i + 1] == 0 && data[i + 2] == 1)
                return i;
        }
        return size;
    };
    at = nextStart(0);
    while (at < size)
    {
        const std::size_t begin = at + 3;
        std::size_t end = nextStart(begin);
        at = end;
        while (end > begin && data[end - 1] == 0) // the zero of a 4-byte start code
            --end;
        if (begin >= end)
            continue;
        const int type = data[begin] & 0x1F;
        if (type == kNalSps || type == kNalPps)
        {
            sets.insert(sets.end(), {0, 0, 0, 1});
            sets.insert(sets.end(), data + begin, data + end);
        }
    }
    return sets;
}

std::string UtcText(std::int64_t wallUs)
{
    const auto seconds = static_cast<time_t>(wallUs / 1000000);
    struct tm utc = {};
    gmtime_r(&seconds, &utc);
    char text[40] = {};
    const std::size_t length = strftime(text, sizeof(text), "%Y-%m-%dT%H:%M:%S", &utc);
    snprintf(text + length, sizeof(text) - length, ".%06dZ", static_cast<int>(wallUs % 1000000));
    return text;
}
} // namespace

struct CMp4Writer::Impl
{
    AVFormatContext* format = nullptr;
    AVStream* video = nullptr;
    AVStream* audio = nullptr;
    CAacEncoder aac;
    StreamFormat::PacketPtr packet{av_packet_alloc()};
    std::int64_t originUs = 0;
    std::int64_t frameDuration90k = 0;
    std::int64_t lastDts = AV_NOPTS_VALUE;
    std::uint64_t mediaBytes = 0;
    int audioRate = 0;
    bool noSpace = false;

    ~Impl() { Release(); }

    void Release()
    {
        if (!format)
            return;
        avio_closep(&format->pb);
        avformat_free_context(format);
        format = nullptr;
        video = audio = nullptr;
    }

    bool Check(int result)
    {
        if (result >= 0)
            return true;
        noSpace = noSpace || result == AVERROR(ENOSPC);
        return false;
    }

    bool AddVideo(const StreamFormat::tagStreamHeader& header, const std::uint8_t* keyFrame, std::size_t size)
    {
        video = avformat_new_stream(format, nullptr);
        if (!video)
            return false;
        AVCodecParameters* parameters = video->codecpar;
        parameters->codec_type = AVMEDIA_TYPE_VIDEO;
        parameters->codec_id = AV_CODEC_ID_H264;
        parameters->width = header.width;
        parameters->height = header.height;
        video->time_base = k90kHz;
        if (header.frameRateNum > 0 && header.frameRateDen > 0)
        {
            video->avg_frame_rate = {header.frameRateNum, header.frameRateDen};
            frameDuration90k = av_rescale(90000, header.frameRateDen, header.frameRateNum);
        }
        const std::vector<std::uint8_t> sets = ParameterSets(keyFrame, size);
        if (sets.empty())
            return true; // the muxer takes them from the first frame
        parameters->extradata =
            static_cast<std::uint8_t*>(av_mallocz(sets.size() + AV_INPUT_BUFFER_PADDING_SIZE));
        if (!parameters->extradata)
            return false;
        std::copy(sets.begin(), sets.end(), parameters->extradata);
        parameters->extradata_size = static_cast<int>(sets.size());
        return true;
    }

    // A file without sound is still a good recording: a sound track that cannot be set up is left out.
    void AddAudio(const StreamFormat::tagStreamHeader& header)
    {
        if (header.audioCodec == 0 || !aac.Open(static_cast<StreamFormat::EAudioCodec>(header.audioCodec),
                                                header.audioSampleRate, header.audioChannels))
            return;
        audio = avformat_new_stream(format, nullptr);
        if (!audio || avcodec_parameters_from_context(audio->codecpar, aac.Encoder()) < 0)
        {
            audio = nullptr;
            return;
        }
        audioRate = header.audioSampleRate;
        audio->time_base = {1, audioRate};
    }

    bool WriteHeader(std::int64_t startWallUs)
    {
        if (startWallUs >= 0)
            av_dict_set(&format->metadata, "creation_time", UtcText(startWallUs).c_str(), 0);
        AVDictionary* options = nullptr;
        // Fragments at key frames: a file cut short by a crash still plays up to its last fragment.
        av_dict_set(&options, "movflags", "+frag_keyframe+empty_moov+default_base_moof", 0);
        const int result = avformat_write_header(format, &options);
        av_dict_free(&options);
        return Check(result);
    }

    bool Write(AVPacket* out, AVRational from, AVStream* stream)
    {
        av_packet_rescale_ts(out, from, stream->time_base);
        out->stream_index = stream->index;
        mediaBytes += static_cast<std::uint64_t>(out->size);
        return Check(av_interleaved_write_frame(format, out));
    }
};

CMp4Writer::CMp4Writer() : m_pImpl(std::make_unique<Impl>()) {}

CMp4Writer::~CMp4Writer()
{
    Close();
}

bool CMp4Writer::Open(const std::string& path, const StreamFormat::tagStreamHeader& header,
                      const std::uint8_t* keyFrame, std::size_t keyFrameSize, std::int64_t originUs,
                      std::int64_t startWallUs)
{
    Close();
    Impl& impl = *m_pImpl;
    impl.originUs = originUs;
    impl.lastDts = AV_NOPTS_VALUE;
    impl.mediaBytes = 0;
    impl.noSpace = false;
    if (!impl.packet || avformat_alloc_output_context2(&impl.format, nullptr, "mp4", nullptr) < 0 ||
        !impl.format || !impl.AddVideo(header, keyFrame, keyFrameSize))
    {
        impl.Release();
        return false;
    }
    impl.AddAudio(header);
    // "file:" keeps characters such as "#" in the name from being read as a protocol's syntax.
    if (!impl.Check(avio_open(&impl.format->pb, ("file:" + path).c_str(), AVIO_FLAG_WRITE)) ||
        !impl.WriteHeader(startWallUs))
    {
        impl.Release();
        return false;
    }
    return true;
}

bool CMp4Writer::WriteVideo(const std::uint8_t* accessUnit, std::size_t size, bool key, std::int64_t ptsUs,
                            std::int64_t dtsUs)
{
    Impl& impl = *m_pImpl;
    if (!impl.format || !accessUnit || size == 0)
        return false;
    std::int64_t dts = av_rescale_q(dtsUs - impl.originUs, kMicroseconds, k90kHz);
    if (impl.lastDts != AV_NOPTS_VALUE && dts <= impl.lastDts)
        dts = impl.lastDts + 1; // the muxer needs strictly growing decoding times
    const std::int64_t pts = std::max(dts, av_rescale_q(ptsUs - impl.originUs, kMicroseconds, k90kHz));
    impl.lastDts = dts;
    AVPacket* packet = impl.packet.get();
    av_packet_unref(packet);
    packet->data = const_cast<std::uint8_t*>(accessUnit); // copied by the muxer
    packet->size = static_cast<int>(size);
    packet->pts = pts;
    packet->dts = dts;
    packet->duration = impl.frameDuration90k;
    packet->flags = key ? AV_PKT_FLAG_KEY : 0;
    const bool written = impl.Write(packet, k90kHz, impl.video);
    packet->data = nullptr;
    packet->size = 0;
    return written;
}

bool CMp4Writer::WriteAudio(const std::uint8_t* samples, std::size_t size, std::int64_t ptsUs)
{
    Impl& impl = *m_pImpl;
    if (!impl.format)
        return false;
    if (!impl.audio || ptsUs < impl.originUs)
        return true;
    const std::int64_t start = av_rescale(ptsUs - impl.originUs, impl.audioRate, 1000000);
    // The encoder's packets come its delay ahead of their sound; sound before
    // that delay would get time stamps before the file's start.
    if (start < impl.aac.Encoder()->initial_padding)
        return true;
    return impl.aac.Encode(samples, size, start,
                           [&impl](AVPacket* out) {
                               return impl.Write(out, {1, impl.audioRate}, impl.audio);
                           });
}

bool CMp4Writer::Close()
{
    Impl& impl = *m_pImpl;
    if (!impl.format)
        return true;
    bool ok = true;
    if (impl.audio)
        ok = impl.aac.Flush(
            [&impl](AVPacket* out) {
                return impl.Write(out, {1, impl.audioRate}, impl.audio);
            });
    ok = impl.Check(av_write_trailer(impl.format)) && ok;
    ok = impl.Check(avio_closep(&impl.format->pb)) && ok;
    impl.Release();
    return ok;
}

bool CMp4Writer::IsOpen() const
{
    return m_pImpl->format != nullptr;
}

std::uint64_t CMp4Writer::MediaBytes() const
{
    return m_pImpl->mediaBytes;
}

bool CMp4Writer::NoSpace() const
{
    return m_pImpl->noSpace;
}

} // namespace RecStore

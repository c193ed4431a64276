#include "platform/StreamFormat/StreamDemuxer.h"

#include "platform/StreamFormat/FFmpegPtr.h"
#include "platform/StreamFormat/TimeAnchor.h"

extern "C"
{
#include <libavutil/channel_layout.h>
#include <libavutil/mem.h>
#include <libavutil/parseutils.h>
}

#include <cstdio>
#include <vector>

namespace StreamFormat
{
namespace
{
constexpr int kIoBufferSize = 32 * 1024;
constexpr int kTsPacketSize = 188;
constexpr AVRational kMicroseconds = {1, 1000000};
constexpr int kMaxFramesForFirstAnchor = 1000;

// wallUs moved by the media-time distance from fromUs to toUs; -1 (unknown) when the times,
// which a device chooses, are so far apart that the result leaves the 64-bit range.
std::int64_t ShiftedWall(std::int64_t wallUs, std::int64_t toUs, std::int64_t fromUs)
{
    std::int64_t distance = 0;
    std::int64_t shifted = 0;
    if (__builtin_sub_overflow(toUs, fromUs, &distance) || __builtin_add_overflow(wallUs, distance, &shifted))
        return -1;
    return shifted;
}

int ReadFromSource(void* opaque, std::uint8_t* buffer, int size)
{
    const int count = static_cast<CByteSource*>(opaque)->Read(buffer, size);
    if (count > 0)
        return count;
    return count == 0 ? AVERROR_EOF : AVERROR_EXIT;
}

// How one libavformat stream is used.
struct tagStreamUse
{
    bool used = false;
    EMediaKind kind = EMediaKind::Video;
    const AVCodecParameters* parameters = nullptr;
    int nalLengthSize = 0; // 0: Annex B
};

int NalLengthSize(const AVCodecParameters* parameters)
{
    // An avcC record (first byte 1) means length-prefixed NAL units.
    if (parameters->extradata_size >= 5 && parameters->extradata[0] == 1)
        return (parameters->extradata[4] & 3) + 1;
    return 0;
}

// Each PES packet of our stream data is one whole frame with its time stamps
// and key mark: no parser (it would hold every frame back until the next one
// begins) and no guessed time stamps; the wrap is undone here.
void SetStreamFormatOptions(AVDictionary*& options)
{
    av_dict_set(&options, "fflags", "+noparse+nofillin", 0);
    av_dict_set(&options, "correct_ts_overflow", "0", 0);
    // The G.711 stream is private data the header describes: probing it would
    // hold every later packet back while the probe collects data.
    av_dict_set(&options, "max_probe_packets", "0", 0);
}

bool ReadFileHeader(const std::string& path, tagStreamHeader& header, bool& ours)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return false;
    std::uint8_t bytes[kStreamHeaderSize] = {};
    const std::size_t count = std::fread(bytes, 1, sizeof(bytes), file);
    std::fclose(file);
    ours = HasStreamMagic(bytes, count);
    return !ours || DecodeStreamHeader(bytes, count, header);
}
} // namespace

// Undoes the 33-bit wrap of transport stream time stamps against a running reference.
struct tagUnwrapState
{
    std::int64_t lastRaw = AV_NOPTS_VALUE;
    std::int64_t lastUnwrapped = 0;
};

struct CStreamDemuxer::Impl
{
    AVFormatContext* format = nullptr;
    AVIOContext* io = nullptr; // ours when reading a byte source
    PacketPtr packet{av_packet_alloc()};
    AVCodecParameters* privateAudio = nullptr; // G.711 described by the header
    tagStreamHeader header{};
    bool streamFormat = false; // header + transport stream
    std::vector<tagStreamUse> uses;
    int wrapBits = 64;
    tagUnwrapState unwrap;
    tagUnwrapState unwrapAtStart;
    bool hasAnchor = false;
    std::int64_t anchorMediaUs = 0;
    std::int64_t anchorWallUs = -1;
    std::int64_t baseWallUs = -1;     // wall time at media time 0 when no anchor is known
    std::int64_t creationWallUs = -1; // a file's creation_time, tied to its first frame
    std::int64_t dataOffset = 0;
    std::int64_t fileSize = -1;

    ~Impl() { Close(); }

    void Close()
    {
        if (format)
            avformat_close_input(&format);
        if (io)
        {
            av_freep(&io->buffer);
            avio_context_free(&io);
        }
        avcodec_parameters_free(&privateAudio);
        uses.clear();
        header = {};
        streamFormat = false;
        wrapBits = 64;
        unwrap = unwrapAtStart = {};
        hasAnchor = false;
        baseWallUs = creationWallUs = -1;
        dataOffset = 0;
        fileSize = -1;
    }

    bool MakePrivateAudio()
    {
        if (header.audioCodec == 0)
            return true;
        privateAudio = avcodec_parameters_alloc();
        if (!privateAudio)
            return false;
        privateAudio->codec_type = AVMEDIA_TYPE_AUDIO;
        privateAudio->codec_id = header.audioCodec == static_cast<std::uint16_t>(EAudioCodec::G711ALaw)
                                     ? AV_CODEC_ID_PCM_ALAW
                                     : AV_CODEC_ID_PCM_MULAW;
        privateAudio->sample_rate = header.audioSampleRate;
        av_channel_layout_default(&privateAudio->ch_layout, header.audioChannels);
        return true;
    }

    void UseStreamFormat(const tagStreamHeader& streamHeader)
    {
        header = streamHeader;
        streamFormat = true;
        baseWallUs = header.baseTimeUs;
    }

    // Classifies streams that appeared since the last call (transport streams add them late).
    void ClassifyNewStreams()
    {
        bool haveVideo = false, haveAudio = false;
        for (const tagStreamUse& use : uses)
        {
            haveVideo |= use.used && use.kind == EMediaKind::Video;
            haveAudio |= use.used && use.kind == EMediaKind::Audio;
        }
        for (unsigned i = static_cast<unsigned>(uses.size()); i < format->nb_streams; ++i)
        {
            const AVStream* stream = format->streams[i];
            const AVCodecParameters* parameters = stream->codecpar;
            tagStreamUse use;
            if (parameters->codec_type == AVMEDIA_TYPE_VIDEO && !haveVideo &&
                (!streamFormat || parameters->codec_id == AV_CODEC_ID_H264))
            {
                use = {true, EMediaKind::Video, parameters, NalLengthSize(parameters)};
                haveVideo = true;
                wrapBits = stream->pts_wrap_bits;
            }
            else if (!haveAudio && streamFormat && privateAudio &&
                     parameters->codec_type != AVMEDIA_TYPE_VIDEO &&
                     parameters->codec_type != AVMEDIA_TYPE_SUBTITLE)
            {
                use = {true, EMediaKind::Audio, privateAudio, 0};
                haveAudio = true;
            }
            else if (!haveAudio && !streamFormat && parameters->codec_type == AVMEDIA_TYPE_AUDIO)
            {
                use = {true, EMediaKind::Audio, parameters, 0};
                haveAudio = true;
            }
            uses.push_back(use);
        }
    }

    std::int64_t Unwrapped(std::int64_t raw) const
    {
        if (wrapBits >= 63 || unwrap.lastRaw == AV_NOPTS_VALUE)
            return raw;
        const std::int64_t range = std::int64_t(1) << wrapBits;
        std::int64_t delta = (raw - unwrap.lastRaw) & (range - 1);
        if (delta >= range / 2)
            delta -= range;
        return unwrap.lastUnwrapped + delta;
    }

    void Advance(std::int64_t raw)
    {
        const std::int64_t unwrapped = Unwrapped(raw);
        unwrap.lastRaw = raw;
        unwrap.lastUnwrapped = unwrapped;
    }

    void FillTimes(const AVStream* stream, const tagStreamUse& use, tagDemuxedFrame& frame)
    {
        std::int64_t dts = packet->dts != AV_NOPTS_VALUE ? packet->dts : packet->pts;
        std::int64_t pts = packet->pts != AV_NOPTS_VALUE ? packet->pts : dts;
        if (dts == AV_NOPTS_VALUE)
            dts = pts = unwrap.lastUnwrapped;
        const std::int64_t unwrappedPts = Unwrapped(pts);
        const std::int64_t unwrappedDts = Unwrapped(dts);
        Advance(dts);
        frame.mediaUs = av_rescale_q(unwrappedPts, stream->time_base, kMicroseconds);
        frame.decodeUs = av_rescale_q(unwrappedDts, stream->time_base, kMicroseconds);

        if (use.kind == EMediaKind::Video)
        {
            const tagAccessUnitInfo info =
                InspectAccessUnit(packet->data, static_cast<std::size_t>(packet->size), use.nalLengthSize);
            // Without a parser the transport stream gives no key marks: an IDR slice is one.
            frame.key = frame.key || info.idr;
            if (info.hasAnchor)
            {
                hasAnchor = true;
                anchorMediaUs = frame.mediaUs;
                anchorWallUs = info.wallUs;
            }
        }
        if (baseWallUs < 0 && creationWallUs >= 0)
            baseWallUs = ShiftedWall(creationWallUs, 0, frame.mediaUs);
        if (hasAnchor)
            frame.wallUs = ShiftedWall(anchorWallUs, frame.mediaUs, anchorMediaUs);
        else
            frame.wallUs = baseWallUs >= 0 ? ShiftedWall(baseWallUs, frame.mediaUs, 0) : -1;
    }

    int Read(tagDemuxedFrame& frame)
    {
        if (!format)
            return AVERROR(EINVAL);
        for (;;)
        {
            av_packet_unref(packet.get());
            const int result = av_read_frame(format, packet.get());
            if (result == AVERROR_EOF)
                return 0;
            if (result < 0)
                return result;
            if (static_cast<unsigned>(packet->stream_index) >= uses.size())
                ClassifyNewStreams();
            if (static_cast<unsigned>(packet->stream_index) >= uses.size())
                continue;
            const tagStreamUse& use = uses[static_cast<unsigned>(packet->stream_index)];
            if (!use.used || packet->size <= 0)
                continue;
            // The transport stream's stream id rides along as side data: dropped, since every
            // reference to the packet (ours, the decoder's) would copy it in two allocations.
            av_packet_free_side_data(packet.get());
            frame = {};
            frame.packet = packet.get();
            frame.parameters = use.parameters;
            frame.kind = use.kind;
            frame.key = use.kind == EMediaKind::Audio || (packet->flags & AV_PKT_FLAG_KEY) != 0;
            frame.position = packet->pos;
            FillTimes(format->streams[packet->stream_index], use, frame);
            return 1;
        }
    }

    bool IsTransportStream() const { return format && std::string(format->iformat->name) == "mpegts"; }

    bool SeekBytes(std::int64_t position)
    {
        if (av_seek_frame(format, -1, position, AVSEEK_FLAG_BYTE) < 0)
            return false;
        unwrap = unwrapAtStart;
        hasAnchor = false;
        return true;
    }

    bool SeekTime(std::int64_t timeUs)
    {
        if (avformat_seek_file(format, -1, INT64_MIN, timeUs, timeUs, 0) < 0)
            return false;
        unwrap = unwrapAtStart;
        hasAnchor = false;
        return true;
    }

    bool Rewind() { return IsTransportStream() ? SeekBytes(dataOffset) : SeekTime(StartTimeUs()); }

    std::int64_t StartTimeUs() const { return format->start_time != AV_NOPTS_VALUE ? format->start_time : 0; }

    bool ScanFirst(tagFileSpan& span)
    {
        tagDemuxedFrame frame;
        bool haveFirst = false;
        for (int count = 0; count < kMaxFramesForFirstAnchor && Read(frame) == 1; ++count)
        {
            if (!haveFirst)
            {
                haveFirst = true;
                span.firstMediaUs = frame.mediaUs;
                unwrapAtStart.lastRaw = unwrap.lastRaw;
                unwrapAtStart.lastUnwrapped = unwrap.lastUnwrapped;
            }
            if (frame.wallUs >= 0 && (hasAnchor || count + 1 == kMaxFramesForFirstAnchor))
            {
                span.firstWallUs = frame.wallUs - (frame.mediaUs - span.firstMediaUs);
                break;
            }
        }
        return haveFirst;
    }

    // Reads from the current position to the end; false when no frame came.
    bool ScanToEnd(tagFileSpan& span)
    {
        tagDemuxedFrame frame;
        bool any = false;
        while (Read(frame) == 1)
        {
            if (any && frame.mediaUs < span.lastMediaUs)
                continue;
            any = true;
            span.lastMediaUs = frame.mediaUs;
            span.lastWallUs = hasAnchor ? frame.wallUs : -1;
        }
        return any;
    }

    bool ScanLast(tagFileSpan& span)
    {
        if (IsTransportStream() && fileSize > 0)
        {
            for (std::int64_t window : {std::int64_t(1) << 20, std::int64_t(1) << 22, fileSize})
            {
                std::int64_t start = fileSize - window;
                start = start <= dataOffset
                            ? dataOffset
                            : dataOffset + (start - dataOffset) / kTsPacketSize * kTsPacketSize;
                if (SeekBytes(start) && ScanToEnd(span) && (span.lastWallUs >= 0 || start == dataOffset))
                    return true;
            }
            return false;
        }
        if (format->duration != AV_NOPTS_VALUE && SeekTime(StartTimeUs() + format->duration) &&
            ScanToEnd(span))
            return true;
        return Rewind() && ScanToEnd(span);
    }
};

CStreamDemuxer::CStreamDemuxer() : m_pImpl(std::make_unique<Impl>()) {}

CStreamDemuxer::~CStreamDemuxer() = default;

bool CStreamDemuxer::OpenStream(const tagStreamHeader& header, CByteSource& source)
{
    Impl& impl = *m_pImpl;
    impl.Close();
    impl.UseStreamFormat(header);
    if (!impl.MakePrivateAudio())
        return false;
    auto* buffer = static_cast<std::uint8_t*>(av_malloc(kIoBufferSize));
    impl.io = buffer ? avio_alloc_context(buffer, kIoBufferSize, 0, &source, ReadFromSource, nullptr, nullptr)
                     : nullptr;
    impl.format = impl.io ? avformat_alloc_context() : nullptr;
    if (!impl.format)
    {
        if (!impl.io)
            av_free(buffer);
        impl.Close();
        return false;
    }
    impl.format->pb = impl.io;
    impl.format->flags |= AVFMT_FLAG_CUSTOM_IO;
    AVDictionary* options = nullptr;
    av_dict_set(&options, "probesize", "65536", 0);
    SetStreamFormatOptions(options);
    const int result = avformat_open_input(&impl.format, nullptr, av_find_input_format("mpegts"), &options);
    av_dict_free(&options);
    if (result < 0) // the context is freed already; our I/O context is not
    {
        impl.Close();
        return false;
    }
    impl.ClassifyNewStreams();
    return true;
}

bool CStreamDemuxer::OpenFile(const std::string& path)
{
    Impl& impl = *m_pImpl;
    impl.Close();
    tagStreamHeader header{};
    bool ours = false;
    if (!ReadFileHeader(path, header, ours))
        return false;
    AVDictionary* options = nullptr;
    const AVInputFormat* inputFormat = nullptr;
    if (ours)
    {
        impl.UseStreamFormat(header);
        if (!impl.MakePrivateAudio())
            return false;
        inputFormat = av_find_input_format("mpegts");
        av_dict_set(&options, "skip_initial_bytes", "40", 0);
        SetStreamFormatOptions(options);
        impl.dataOffset = kStreamHeaderSize;
    }
    const int result = avformat_open_input(&impl.format, path.c_str(), inputFormat, &options);
    av_dict_free(&options);
    if (result < 0 || (!ours && avformat_find_stream_info(impl.format, nullptr) < 0))
    {
        impl.Close();
        return false;
    }
    impl.fileSize = impl.format->pb ? avio_size(impl.format->pb) : -1;
    if (!ours)
    {
        const AVDictionaryEntry* creation = av_dict_get(impl.format->metadata, "creation_time", nullptr, 0);
        std::int64_t creationUs = 0;
        if (creation && av_parse_time(&creationUs, creation->value, 0) == 0)
            impl.creationWallUs = creationUs;
    }
    impl.ClassifyNewStreams();
    return true;
}

void CStreamDemuxer::Close()
{
    m_pImpl->Close();
}

int CStreamDemuxer::Read(tagDemuxedFrame& frame)
{
    return m_pImpl->Read(frame);
}

const tagStreamHeader& CStreamDemuxer::Header() const
{
    return m_pImpl->header;
}

bool CStreamDemuxer::ScanSpan(tagFileSpan& span)
{
    Impl& impl = *m_pImpl;
    if (!impl.format || impl.io)
        return false;
    span = {};
    if (!impl.Rewind() || !impl.ScanFirst(span))
        return false;
    const std::int64_t firstWall = span.firstWallUs;
    if (!impl.ScanLast(span))
        span.lastMediaUs = span.firstMediaUs;
    if (span.lastWallUs < 0 && firstWall >= 0)
        span.lastWallUs = firstWall + (span.lastMediaUs - span.firstMediaUs);
    return impl.Rewind();
}

bool CStreamDemuxer::SeekFraction(double fraction)
{
    Impl& impl = *m_pImpl;
    if (!impl.format || impl.io)
        return false;
    fraction = fraction < 0 ? 0 : (fraction > 1 ? 1 : fraction);
    if (impl.IsTransportStream() && impl.fileSize > impl.dataOffset)
    {
        const auto dataSize = impl.fileSize - impl.dataOffset;
        const auto offset = static_cast<std::int64_t>(fraction * static_cast<double>(dataSize));
        return impl.SeekBytes(impl.dataOffset + offset / kTsPacketSize * kTsPacketSize);
    }
    const std::int64_t duration = impl.format->duration != AV_NOPTS_VALUE ? impl.format->duration : 0;
    return impl.SeekTime(impl.StartTimeUs() +
                         static_cast<std::int64_t>(fraction * static_cast<double>(duration)));
}

} // namespace StreamFormat

#include "platform/StreamFormat/TestSourceEncoder.h"

#include "platform/StreamFormat/FFmpegPtr.h"
#include "platform/StreamFormat/StreamMuxer.h"
#include "platform/StreamFormat/TestPattern.h"

extern "C"
{
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
}

#include <cmath>
#include <map>
#include <string>

namespace StreamFormat
{
namespace
{
constexpr double kToneHz = 440.0;
constexpr double kToneAmplitude = 8000.0;
} // namespace

struct CTestSourceEncoder::Impl
{
    tagTestSourceConfig config;
    CodecContextPtr video;
    CodecContextPtr audio;
    FramePtr picture{av_frame_alloc()};
    FramePtr sound{av_frame_alloc()};
    PacketPtr packet{av_packet_alloc()};
    std::int64_t nextIndex = 0;
    std::int64_t frameDurationUs = 40000;
    std::int64_t toneSample = 0;
    std::map<std::int64_t, std::int64_t> wallByIndex; // frames inside the encoder

    bool OpenVideo()
    {
        const AVCodec* codec = avcodec_find_encoder_by_name("libx264");
        if (!codec)
            return false;
        video.reset(avcodec_alloc_context3(codec));
        if (!video)
            return false;
        video->width = config.width;
        video->height = config.height;
        video->pix_fmt = AV_PIX_FMT_YUV420P;
        video->time_base = {1, config.frameRate};
        video->framerate = {config.frameRate, 1};
        video->gop_size = config.gopFrames;
        video->thread_count = 1;
        av_opt_set(video->priv_data, "preset", "ultrafast", 0);
        if (!config.bFrames)
            av_opt_set(video->priv_data, "tune", "zerolatency", 0);
        const std::string params = "aud=1:scenecut=0:keyint=" + std::to_string(config.gopFrames) +
                                   ":min-keyint=" + std::to_string(config.gopFrames) +
                                   (config.bFrames ? ":bframes=2:b-pyramid=0:b-adapt=0" : "");
        av_opt_set(video->priv_data, "x264-params", params.c_str(), 0);
        if (avcodec_open2(video.get(), codec, nullptr) < 0)
            return false;
        picture->format = AV_PIX_FMT_YUV420P;
        picture->width = config.width;
        picture->height = config.height;
        return av_frame_get_buffer(picture.get(), 0) >= 0;
    }

    bool OpenAudio()
    {
        const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_PCM_MULAW);
        audio.reset(codec ? avcodec_alloc_context3(codec) : nullptr);
        if (!audio)
            return false;
        audio->sample_fmt = AV_SAMPLE_FMT_S16;
        audio->sample_rate = config.audioSampleRate;
        av_channel_layout_default(&audio->ch_layout, 1);
        return avcodec_open2(audio.get(), codec, nullptr) >= 0;
    }

    std::int64_t WallOf(std::int64_t index) const
    {
        const auto found = wallByIndex.find(index);
        if (found != wallByIndex.end())
            return found->second;
        // Reordering shifts decoding times before the first frame: extrapolate.
        const std::int64_t firstWall = wallByIndex.empty() ? 0 : wallByIndex.begin()->second;
        const std::int64_t firstIndex = wallByIndex.empty() ? 0 : wallByIndex.begin()->first;
        return firstWall + (index - firstIndex) * frameDurationUs;
    }

    bool DrainVideo(std::vector<tagEncodedUnit>& out)
    {
        for (;;)
        {
            const int result = avcodec_receive_packet(video.get(), packet.get());
            if (result == AVERROR(EAGAIN) || result == AVERROR_EOF)
                return true;
            if (result < 0)
                return false;
            tagEncodedUnit unit;
            unit.kind = EMediaKind::Video;
            unit.data.assign(packet->data, packet->data + packet->size);
            unit.key = (packet->flags & AV_PKT_FLAG_KEY) != 0;
            unit.wallUs = WallOf(packet->pts);
            unit.decodeWallUs = unit.wallUs - (packet->pts - packet->dts) * frameDurationUs;
            out.push_back(std::move(unit));
            // Frames at or before this decoding point are out of the encoder.
            wallByIndex.erase(wallByIndex.begin(), wallByIndex.upper_bound(packet->dts - 4));
            av_packet_unref(packet.get());
        }
    }
};

CTestSourceEncoder::CTestSourceEncoder() : m_pImpl(std::make_unique<Impl>()) {}

CTestSourceEncoder::~CTestSourceEncoder() = default;

bool CTestSourceEncoder::Open(const tagTestSourceConfig& config)
{
    m_pImpl = std::make_unique<Impl>();
    Impl& impl = *m_pImpl;
    impl.config = config;
    impl.frameDurationUs = 1000000 / (config.frameRate > 0 ? config.frameRate : 25);
    return impl.OpenVideo() && (!config.audio || impl.OpenAudio());
}

tagStreamDescription CTestSourceEncoder::Description(std::int64_t baseTimeUs, bool live) const
{
    const tagTestSourceConfig& config = m_pImpl->config;
    tagStreamDescription description;
    description.videoCodec = EVideoCodec::H264;
    description.width = config.width;
    description.height = config.height;
    description.frameRateNum = config.frameRate;
    description.frameRateDen = 1;
    description.audioCodec = config.audio ? EAudioCodec::G711MuLaw : EAudioCodec::None;
    description.audioSampleRate = config.audioSampleRate;
    description.audioChannels = 1;
    description.live = live;
    description.baseTimeUs = baseTimeUs;
    return description;
}

bool CTestSourceEncoder::EncodeVideo(std::int64_t wallUs, std::vector<tagEncodedUnit>& out)
{
    Impl& impl = *m_pImpl;
    if (!impl.video || av_frame_make_writable(impl.picture.get()) < 0)
        return false;
    CTestPattern::Draw(*impl.picture, impl.nextIndex, wallUs, impl.config.label);
    impl.picture->pts = impl.nextIndex;
    impl.wallByIndex[impl.nextIndex] = wallUs;
    ++impl.nextIndex;
    return avcodec_send_frame(impl.video.get(), impl.picture.get()) >= 0 && impl.DrainVideo(out);
}

bool CTestSourceEncoder::EncodeAudio(std::int64_t wallUs, int sampleCount, std::vector<tagEncodedUnit>& out)
{
    Impl& impl = *m_pImpl;
    if (!impl.audio || sampleCount <= 0)
        return false;
    AVFrame& sound = *impl.sound;
    if (sound.nb_samples != sampleCount)
    {
        av_frame_unref(&sound);
        sound.format = AV_SAMPLE_FMT_S16;
        sound.sample_rate = impl.config.audioSampleRate;
        sound.nb_samples = sampleCount;
        av_channel_layout_default(&sound.ch_layout, 1);
        if (av_frame_get_buffer(&sound, 0) < 0)
            return false;
    }
    if (av_frame_make_writable(&sound) < 0)
        return false;
    auto* samples = reinterpret_cast<std::int16_t*>(sound.data[0]);
    for (int i = 0; i < sampleCount; ++i, ++impl.toneSample)
        samples[i] = static_cast<std::int16_t>(
            kToneAmplitude * std::sin(2.0 * M_PI * kToneHz * static_cast<double>(impl.toneSample) /
                                      impl.config.audioSampleRate));
    if (avcodec_send_frame(impl.audio.get(), &sound) < 0 ||
        avcodec_receive_packet(impl.audio.get(), impl.packet.get()) < 0)
        return false;
    tagEncodedUnit unit;
    unit.kind = EMediaKind::Audio;
    unit.data.assign(impl.packet->data, impl.packet->data + impl.packet->size);
    unit.key = true;
    unit.wallUs = unit.decodeWallUs = wallUs;
    out.push_back(std::move(unit));
    av_packet_unref(impl.packet.get());
    return true;
}

bool CTestSourceEncoder::Flush(std::vector<tagEncodedUnit>& out)
{
    Impl& impl = *m_pImpl;
    return impl.video && avcodec_send_frame(impl.video.get(), nullptr) >= 0 && impl.DrainVideo(out);
}

std::vector<std::uint8_t> BuildTestStream(const tagTestSourceConfig& config, std::int64_t startWallUs,
                                          int frameCount, std::vector<tagEncodedUnit>* units)
{
    CTestSourceEncoder encoder;
    if (!encoder.Open(config))
        return {};
    const tagStreamHeader header = MakeStreamHeader(encoder.Description(startWallUs, false));
    std::vector<std::uint8_t> stream(kStreamHeaderSize);
    EncodeStreamHeader(header, stream.data());
    CStreamMuxer muxer;
    if (!muxer.Open(header, [&stream](const std::uint8_t* data, std::size_t size)
                    { stream.insert(stream.end(), data, data + size); }))
        return {};
    const std::int64_t frameUs = 1000000 / config.frameRate;
    const int samplesPerFrame = config.audioSampleRate / config.frameRate;
    std::vector<tagEncodedUnit> encoded;
    for (int i = 0; i <= frameCount; ++i)
    {
        const std::int64_t wallUs = startWallUs + i * frameUs;
        const bool ok = i < frameCount ? encoder.EncodeVideo(wallUs, encoded) : encoder.Flush(encoded);
        if (ok && config.audio && i < frameCount)
            encoder.EncodeAudio(wallUs, samplesPerFrame, encoded);
        if (!ok)
            return {};
    }
    for (const tagEncodedUnit& unit : encoded)
    {
        const bool written = unit.kind == EMediaKind::Video
                                 ? muxer.WriteVideo(unit.data.data(), unit.data.size(), unit.key, unit.wallUs,
                                                    unit.decodeWallUs)
                                 : muxer.WriteAudio(unit.data.data(), unit.data.size(), unit.wallUs);
        if (!written)
            return {};
    }
    muxer.Close();
    if (units)
        *units = std::move(encoded);
    return stream;
}

} // namespace StreamFormat

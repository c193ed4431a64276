// The RTSP session and the conversion into stream data.
#include "RtspPlayer.h"

#include "FfmpegLog.h"

#include "platform/StreamFormat/StreamHeader.h"
#include "platform/StreamFormat/TimeAnchor.h"

extern "C"
{
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace StreamLink
{
namespace
{
constexpr AVRational kMicroseconds = {1, 1000000};

int64_t WallNowUs()
{
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

int ErrorOf(int result, bool timedOut)
{
    if (timedOut || result == AVERROR(ETIMEDOUT))
        return VTLS_ERR_TIMEOUT;
    switch (result)
    {
    case AVERROR_HTTP_UNAUTHORIZED:
    case AVERROR_HTTP_FORBIDDEN:
        return VTLS_ERR_UNAUTHORIZED;
    case AVERROR_HTTP_NOT_FOUND:
        return VTLS_ERR_NOT_FOUND;
    case AVERROR(ECONNREFUSED):
    case AVERROR(EHOSTUNREACH):
    case AVERROR(ENETUNREACH):
    case AVERROR(ECONNRESET):
    case AVERROR(EPIPE):
        return VTLS_ERR_CONNECT;
    case AVERROR(ENOMEM):
        return VTLS_ERR_RESOURCE;
    case AVERROR_EOF:
        return VTLS_ERR_CONNECT; // the server ended the session
    default:
        return VTLS_ERR_REFUSED;
    }
}

int64_t MediaUs(const AVPacket& packet, const AVStream& stream)
{
    const int64_t time = packet.pts != AV_NOPTS_VALUE ? packet.pts : packet.dts;
    return time == AV_NOPTS_VALUE ? AV_NOPTS_VALUE : av_rescale_q(time, stream.time_base, kMicroseconds);
}

StreamFormat::EAudioCodec AudioCodecOf(AVCodecID id)
{
    switch (id)
    {
    case AV_CODEC_ID_PCM_MULAW:
        return StreamFormat::EAudioCodec::G711MuLaw;
    case AV_CODEC_ID_PCM_ALAW:
        return StreamFormat::EAudioCodec::G711ALaw;
    default:
        return StreamFormat::EAudioCodec::None;
    }
}
// Decodes a key frame for its picture size.
bool PictureSize(const AVCodecParameters& parameters, const AVPacket& key, int& width, int& height)
{
    const AVCodec* codec = avcodec_find_decoder(parameters.codec_id);
    AVCodecContext* context = codec != nullptr ? avcodec_alloc_context3(codec) : nullptr;
    AVFrame* frame = av_frame_alloc();
    bool found = false;
    if (context != nullptr && frame != nullptr && avcodec_parameters_to_context(context, &parameters) >= 0 &&
        avcodec_open2(context, codec, nullptr) >= 0 && avcodec_send_packet(context, &key) >= 0 &&
        avcodec_send_packet(context, nullptr) >= 0 && avcodec_receive_frame(context, frame) >= 0)
    {
        width = frame->width;
        height = frame->height;
        found = width > 0 && height > 0;
    }
    av_frame_free(&frame);
    avcodec_free_context(&context);
    return found;
}
} // namespace

CRtspPlayer::CRtspPlayer(int handle, VTLS_DATA_CALLBACK onData, VTLS_MSG_CALLBACK onMessage)
    : m_handle(handle), m_onData(onData), m_onMessage(onMessage)
{
}

CRtspPlayer::~CRtspPlayer()
{
    Close();
}

int CRtspPlayer::Interrupted(void* opaque)
{
    auto* player = static_cast<CRtspPlayer*>(opaque);
    if (player->m_abort.load())
        return 1;
    if (Steady::now().time_since_epoch().count() <= player->m_deadline.load())
        return 0;
    player->m_timedOut = true;
    return 1;
}

void CRtspPlayer::Close()
{
    av_packet_free(&m_pending);
    if (m_format != nullptr)
    {
        avformat_close_input(&m_format);
    }
    m_bridge.Close();
    if (!m_secret.empty())
        RemoveSecret(m_secret);
    m_secret.clear();
}

int CRtspPlayer::PlainUrl(const std::string& url, const std::string& fingerprint, std::string& plain)
{
    const std::string secure = "rtsps://";
    if (url.compare(0, secure.size(), secure) != 0)
    {
        plain = url;
        return VTLS_ERR_NONE;
    }
    const size_t pathAt = url.find('/', secure.size());
    const std::string authority = url.substr(secure.size(), pathAt - secure.size());
    const size_t colon = authority.rfind(':');
    const unsigned long port =
        colon == std::string::npos ? 322 : std::strtoul(authority.c_str() + colon + 1, nullptr, 10);
    if (port == 0 || port > 65535 || authority.find('@') != std::string::npos)
        return VTLS_ERR_PARAMETER;
    const int opened = m_bridge.Open(authority.substr(0, colon), static_cast<uint16_t>(port), fingerprint,
                                     Steady::now() + std::chrono::milliseconds(VTLS_TIMEOUT_MS), m_abort);
    if (opened != VTLS_ERR_NONE)
        return opened;
    plain = "rtsp://127.0.0.1:" + std::to_string(m_bridge.LocalPort()) +
            (pathAt == std::string::npos ? std::string("/") : url.substr(pathAt));
    return VTLS_ERR_NONE;
}

int CRtspPlayer::Open(const std::string& url, const std::string& fingerprint, void* user)
{
    if (m_format != nullptr || m_thread.joinable())
        return VTLS_ERR_STATE;
    m_user = user;
    const size_t scheme = url.find("://");
    const size_t pathAt = scheme == std::string::npos ? std::string::npos : url.find('/', scheme + 3);
    m_secret = pathAt == std::string::npos ? std::string() : url.substr(pathAt + 1);
    if (!m_secret.empty())
        AddSecret(m_secret);
    m_deadline = (Steady::now() + std::chrono::milliseconds(VTLS_TIMEOUT_MS)).time_since_epoch().count();
    std::string plain;
    const int bridged = PlainUrl(url, fingerprint, plain);
    if (bridged != VTLS_ERR_NONE)
    {
        Close();
        return bridged;
    }
    m_format = avformat_alloc_context();
    if (m_format == nullptr)
        return VTLS_ERR_RESOURCE;
    m_format->interrupt_callback = {&CRtspPlayer::Interrupted, this};
    AVDictionary* options = nullptr;
    av_dict_set(&options, "rtsp_transport", "tcp", 0);
    av_dict_set_int(&options, "timeout", static_cast<int64_t>(VTLS_TIMEOUT_MS) * 1000, 0);
    const int opened =
        avformat_open_input(&m_format, plain.c_str(), nullptr, &options); // frees m_format on failure
    av_dict_free(&options);
    if (opened < 0)
    {
        Close();
        return ErrorOf(opened, m_timedOut.load());
    }
    m_video = av_find_best_stream(m_format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (m_video < 0 || m_format->streams[m_video]->codecpar->codec_id != AV_CODEC_ID_H264)
    {
        Close();
        return VTLS_ERR_STREAM;
    }
    const int audio = av_find_best_stream(m_format, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    if (audio >= 0 &&
        AudioCodecOf(m_format->streams[audio]->codecpar->codec_id) != StreamFormat::EAudioCodec::None)
        m_audio = audio;
    // The stream starts at its first key frame, which also tells the picture size
    // (probing the whole stream's information would wait for more).
    const int first = ReadFirstKeyFrame();
    if (first != VTLS_ERR_NONE)
    {
        Close();
        return first;
    }
    return VTLS_ERR_NONE;
}

int CRtspPlayer::ReadFirstKeyFrame()
{
    m_pending = av_packet_alloc();
    if (m_pending == nullptr)
        return VTLS_ERR_RESOURCE;
    for (;;)
    {
        const int result = av_read_frame(m_format, m_pending);
        if (result == AVERROR(EAGAIN))
            continue;
        if (result < 0)
            return ErrorOf(result, m_timedOut.load());
        if (m_pending->stream_index == m_video && (m_pending->flags & AV_PKT_FLAG_KEY) != 0)
            break;
        av_packet_unref(m_pending);
    }
    AVCodecParameters& video = *m_format->streams[m_video]->codecpar;
    if (video.width > 0 && video.height > 0)
        return VTLS_ERR_NONE;
    return PictureSize(video, *m_pending, video.width, video.height) ? VTLS_ERR_NONE : VTLS_ERR_STREAM;
}

int CRtspPlayer::Play()
{
    if (m_format == nullptr || m_thread.joinable())
        return VTLS_ERR_STATE;
    try
    {
        m_thread = std::thread([self = shared_from_this()] { self->Run(); });
    }
    catch (const std::system_error&)
    {
        return VTLS_ERR_RESOURCE;
    }
    return VTLS_ERR_NONE;
}

void CRtspPlayer::Stop()
{
    {
        std::lock_guard<std::recursive_mutex> lock(m_deliver); // waits for a running callback
        m_stopped = true;
    }
    m_abort = true;
    if (m_thread.get_id() == std::this_thread::get_id())
    {
        m_detached = true;
        m_thread.detach(); // stopped from its own callback: the thread ends when it returns
        return;
    }
    if (m_thread.joinable())
        m_thread.join();
    Close();
}

void CRtspPlayer::GetParams(int (&levels)[4]) const
{
    std::lock_guard<std::mutex> lock(m_paramsMutex);
    std::memcpy(levels, m_params, sizeof levels);
}

void CRtspPlayer::SetParams(const int (&levels)[4])
{
    std::lock_guard<std::mutex> lock(m_paramsMutex);
    std::memcpy(m_params, levels, sizeof levels);
}

void CRtspPlayer::Run()
{
    Forward(*m_pending);
    av_packet_unref(m_pending);
    AVPacket* packet = av_packet_alloc();
    int result = packet != nullptr ? 0 : AVERROR(ENOMEM);
    while (result >= 0 && !m_abort.load())
    {
        // A stream silent for the time-out ends.
        m_deadline = (Steady::now() + std::chrono::milliseconds(VTLS_TIMEOUT_MS)).time_since_epoch().count();
        result = av_read_frame(m_format, packet);
        if (result == AVERROR(EAGAIN))
        {
            result = 0;
            continue;
        }
        if (result >= 0)
        {
            Forward(*packet);
            av_packet_unref(packet);
        }
        // After a failed read libavformat still hands out the frame its parser
        // held back; the stream has ended all the same.
        if (m_timedOut.load())
            result = AVERROR(ETIMEDOUT);
    }
    av_packet_free(&packet);
    if (!m_abort.load())
    {
        std::lock_guard<std::recursive_mutex> lock(m_deliver);
        if (!m_stopped && m_onMessage != nullptr)
            m_onMessage(m_handle, VTLS_MSG_STREAM_END, ErrorOf(result, m_timedOut.load()), 0);
    }
    m_muxer.Close();
    if (m_detached.load())
        Close(); // stopped from its own callback: nobody else closes the session
}

void CRtspPlayer::Forward(const AVPacket& packet)
{
    if (packet.stream_index == m_video)
        ForwardVideo(packet);
    else if (packet.stream_index == m_audio)
        ForwardAudio(packet);
}

void CRtspPlayer::ForwardVideo(const AVPacket& packet)
{
    const bool key = (packet.flags & AV_PKT_FLAG_KEY) != 0;
    const AVStream& stream = *m_format->streams[m_video];
    int64_t mediaUs = MediaUs(packet, stream);
    if (mediaUs == AV_NOPTS_VALUE)
    {
        // The first picture of a session has no time yet: the frame before's plus
        // a frame, which puts the first at 0, where the times of the next ones start.
        const AVRational rate = stream.avg_frame_rate.num > 0 ? stream.avg_frame_rate : AVRational{25, 1};
        mediaUs =
            m_lastVideoUs == AV_NOPTS_VALUE ? 0 : m_lastVideoUs + av_rescale(1000000, rate.den, rate.num);
    }
    m_lastVideoUs = mediaUs;
    if ((!m_started && !key) || packet.size <= 0)
        return; // a player can start at a key frame only
    int64_t wallUs = 0;
    if (StreamFormat::FindAnchorSei(packet.data, static_cast<size_t>(packet.size), 0, wallUs))
    {
        m_anchored = true;
        m_anchorWallUs = wallUs;
        m_anchorMediaUs = mediaUs;
    }
    else if (m_anchored)
    {
        wallUs = m_anchorWallUs + (mediaUs - m_anchorMediaUs);
    }
    else
    {
        // A server that stamps no time: this computer's clock at the first frame.
        wallUs = WallNowUs();
        m_anchored = true;
        m_anchorWallUs = wallUs;
        m_anchorMediaUs = mediaUs;
    }
    if (!m_started && !StartStream(wallUs))
        return;
    m_output.clear();
    if (m_muxer.WriteVideo(packet.data, static_cast<size_t>(packet.size), key, wallUs))
        DeliverOutput();
}

void CRtspPlayer::ForwardAudio(const AVPacket& packet)
{
    const int64_t mediaUs = MediaUs(packet, *m_format->streams[m_audio]);
    if (!m_started || mediaUs == AV_NOPTS_VALUE || packet.size <= 0)
        return;
    m_output.clear();
    if (m_muxer.WriteAudio(packet.data, static_cast<size_t>(packet.size),
                           m_anchorWallUs + (mediaUs - m_anchorMediaUs)))
        DeliverOutput();
}

bool CRtspPlayer::StartStream(int64_t baseWallUs)
{
    const AVStream& video = *m_format->streams[m_video];
    StreamFormat::tagStreamDescription description;
    description.videoCodec = StreamFormat::EVideoCodec::H264;
    description.width = video.codecpar->width;
    description.height = video.codecpar->height;
    AVRational rate = video.avg_frame_rate.num > 0 ? video.avg_frame_rate : video.r_frame_rate;
    if (rate.num <= 0 || rate.den <= 0 || rate.num > 65535 || rate.den > 65535)
        rate = {25, 1};
    description.frameRateNum = rate.num;
    description.frameRateDen = rate.den;
    if (m_audio >= 0)
    {
        const AVCodecParameters& audio = *m_format->streams[m_audio]->codecpar;
        description.audioCodec = AudioCodecOf(audio.codec_id);
        description.audioSampleRate = audio.sample_rate;
        description.audioChannels = audio.ch_layout.nb_channels > 0 ? audio.ch_layout.nb_channels : 1;
    }
    description.live = true;
    description.baseTimeUs = baseWallUs;
    const StreamFormat::tagStreamHeader header = StreamFormat::MakeStreamHeader(description);
    if (!m_muxer.Open(header, [this](const uint8_t* data, size_t size)
                      { m_output.insert(m_output.end(), data, data + size); }))
        return false;
    uint8_t bytes[StreamFormat::kStreamHeaderSize];
    StreamFormat::EncodeStreamHeader(header, bytes);
    Deliver(VTLS_DATA_HEADER, bytes, sizeof bytes);
    m_output.clear(); // the tables the muxer wrote at its start come again before each key frame
    m_started = true;
    return true;
}

void CRtspPlayer::DeliverOutput()
{
    if (!m_output.empty())
        Deliver(VTLS_DATA_STREAM, m_output.data(), m_output.size());
}

void CRtspPlayer::Deliver(int type, const uint8_t* data, size_t size)
{
    std::lock_guard<std::recursive_mutex> lock(m_deliver);
    if (!m_stopped)
        m_onData(m_handle, m_user, type, reinterpret_cast<char*>(const_cast<uint8_t*>(data)),
                 static_cast<int>(size));
}
} // namespace StreamLink

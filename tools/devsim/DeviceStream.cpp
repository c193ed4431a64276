// Live streams of a simulated device over its own stream links: the requests
// and the sending of one stream (40-byte header, then one frame of MPEG-TS
// stream data per message).
#include "DeviceConnection.h"

#include "LiveSource.h"
#include "StreamHub.h"

#include "platform/StreamFormat/StreamHeader.h"
#include "platform/StreamFormat/StreamMuxer.h"

#include <cerrno>
#include <poll.h>
#include <sys/socket.h>

namespace DevSim
{
namespace
{
constexpr unsigned kSendTimeoutMs = 5000;
constexpr uint8_t kLastKind = static_cast<uint8_t>(StreamKind::Zero);

StreamSelector SelectorOf(StreamKind kind)
{
    return kind == StreamKind::Main ? StreamSelector::Main
                                    : (kind == StreamKind::Sub ? StreamSelector::Sub : StreamSelector::Zero);
}

// Reads channel and kind; false on a malformed request.
bool ReadTarget(DevWire::CReader& request, int32_t& channel, StreamKind& kind)
{
    uint8_t kindByte = 0;
    if (!request.I32(channel) || !request.U8(kindByte) || kindByte > kLastKind)
    {
        return false;
    }
    kind = static_cast<StreamKind>(kindByte);
    return true;
}

// One wire frame built in place: header room first, the payload appended.
class CFrameBuffer
{
public:
    void Begin() { m_bytes.assign(DevWire::kHeaderSize, 0); }
    void Append(const uint8_t* data, size_t size) { m_bytes.insert(m_bytes.end(), data, data + size); }
    size_t PayloadSize() const { return m_bytes.size() - DevWire::kHeaderSize; }
    // Spoils the middle third of the payload, sync bytes of its transport
    // packets included, so the receiver has to find its way back in.
    void Damage()
    {
        const size_t payload = PayloadSize();
        for (size_t i = payload / 3; i < 2 * payload / 3; ++i)
        {
            m_bytes[DevWire::kHeaderSize + i] ^= 0xA7;
        }
    }
    bool Send(int fd, uint16_t code)
    {
        DevWire::tagFrameHeader header;
        header.code = code;
        header.length = static_cast<uint32_t>(PayloadSize());
        DevWire::EncodeHeader(header, m_bytes.data());
        return DevWire::SendAll(fd, m_bytes.data(), m_bytes.size(), DevWire::DeadlineIn(kSendTimeoutMs)) ==
               DevWire::IoStatus::Ok;
    }

private:
    std::vector<uint8_t> m_bytes;
};

// The client sends nothing on a stream link: anything it sends is dropped, and
// its end of the link closing ends the stream.
bool PeerClosed(int fd)
{
    uint8_t scratch[512];
    for (;;)
    {
        pollfd entry{fd, POLLIN, 0};
        if (::poll(&entry, 1, 0) <= 0)
        {
            return false;
        }
        const ssize_t n = ::recv(fd, scratch, sizeof scratch, MSG_DONTWAIT);
        if (n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR))
        {
            return true;
        }
        if (n < 0)
        {
            return false;
        }
    }
}

StreamFormat::tagStreamHeader HeaderOf(const CLiveSource& source)
{
    const tagLoopKey& key = source.Loop().Key();
    StreamFormat::tagStreamDescription description;
    description.videoCodec = StreamFormat::EVideoCodec::H264;
    description.width = static_cast<int>(key.width);
    description.height = static_cast<int>(key.height);
    description.frameRateNum = static_cast<int>(key.frameRate);
    description.frameRateDen = 1;
    description.audioCodec =
        key.audio ? StreamFormat::EAudioCodec::G711MuLaw : StreamFormat::EAudioCodec::None;
    description.audioSampleRate = 8000;
    description.audioChannels = 1;
    description.live = true;
    description.baseTimeUs = source.StartWallUs();
    return StreamFormat::MakeStreamHeader(description);
}
} // namespace

int CDeviceConnection::OnStreamOpen(DevWire::CReader& request, DevWire::CWriter&)
{
    SessionToken token{};
    int32_t channel = 0;
    StreamKind kind = StreamKind::Main;
    if (!request.Raw(token.data(), token.size()) || !ReadTarget(request, channel, kind) || !request.AtEnd())
    {
        return DEZ_ERR_BAD_DATA;
    }
    if (!m_device.HasSession(token))
    {
        return DEZ_ERR_USER_ID;
    }
    tagLoopKey key;
    if (const int refused = ResolveStream(m_device, channel, kind, key))
    {
        return refused;
    }
    m_stream = std::make_shared<CLiveSource>(CMediaLibrary::Instance().Loop(key), channel, kind);
    m_stage = Stage::Streaming;
    return DEZ_ERR_NONE;
}

int CDeviceConnection::OnMakeKeyFrame(DevWire::CReader& request, DevWire::CWriter&)
{
    int32_t channel = 0;
    StreamKind kind = StreamKind::Main;
    if (!ReadTarget(request, channel, kind) || !request.AtEnd())
    {
        return DEZ_ERR_BAD_DATA;
    }
    if (kind == StreamKind::Zero ? !m_device.IsZeroChannel(channel) : !m_device.IsVideoChannel(channel))
    {
        return DEZ_ERR_CHANNEL;
    }
    m_device.Streams().ForEach(channel, SelectorOf(kind),
                               [](CLiveSource& source) { source.RequestKeyFrame(); });
    return DEZ_ERR_NONE;
}

int CDeviceConnection::OnPreviewRequest(DevWire::CReader& request, DevWire::CWriter&)
{
    int32_t channel = 0;
    StreamKind kind = StreamKind::Main;
    uint8_t protocol = 0;
    if (!ReadTarget(request, channel, kind) || !request.U8(protocol) || !request.AtEnd())
    {
        return DEZ_ERR_BAD_DATA;
    }
    // The stream itself then comes over a stream link the client opens.
    tagLoopKey key;
    return ResolveStream(m_device, channel, kind, key);
}

void CDeviceConnection::RunStream()
{
    CLiveSource& source = *m_stream;
    CStreamRegistration registration(m_device.Streams(), source);
    const StreamFormat::tagStreamHeader header = HeaderOf(source);
    CFrameBuffer frame;
    frame.Begin();
    uint8_t headerBytes[StreamFormat::kStreamHeaderSize];
    StreamFormat::EncodeStreamHeader(header, headerBytes);
    frame.Append(headerBytes, sizeof headerBytes);
    StreamFormat::CStreamMuxer muxer;
    if (!frame.Send(m_fd, DevWire::kStreamHeader) ||
        !muxer.Open(header, [&frame](const uint8_t* data, size_t size) { frame.Append(data, size); }))
    {
        return;
    }
    const auto stop = [this] { return m_stopping.load() || m_device.IsDown() || PeerClosed(m_fd); };
    const std::vector<uint8_t>& audio = source.Loop().AudioChunk();
    tagLiveFrame next;
    while (source.Next(next, stop))
    {
        frame.Begin();
        const auto& unit = next.frame->accessUnit;
        if (!muxer.WriteVideo(unit.data(), unit.size(), next.frame->key, next.wallUs) ||
            (!audio.empty() && !muxer.WriteAudio(audio.data(), audio.size(), next.wallUs)))
        {
            return;
        }
        if (source.Silent())
        {
            continue;
        }
        if (next.damage)
        {
            frame.Damage();
        }
        if (!frame.Send(m_fd, DevWire::kStreamData))
        {
            return;
        }
    }
}
} // namespace DevSim

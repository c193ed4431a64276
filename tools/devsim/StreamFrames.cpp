// Wire frames of stream links and the stream header of a media loop.
#include "StreamFrames.h"

#include <cerrno>
#include <poll.h>
#include <sys/socket.h>

namespace DevSim
{
namespace
{
constexpr unsigned kSendTimeoutMs = 5000;
} // namespace

void CFrameBuffer::Damage()
{
    const size_t payload = PayloadSize();
    for (size_t i = payload / 3; i < 2 * payload / 3; ++i)
    {
        m_bytes[DevWire::kHeaderSize + i] ^= 0xA7;
    }
}

bool CFrameBuffer::Send(int fd, DevWire::CLinkTls& tls, uint16_t code)
{
    DevWire::tagFrameHeader header;
    header.code = code;
    header.length = static_cast<uint32_t>(PayloadSize());
    DevWire::EncodeHeader(header, m_bytes.data());
    return DevWire::SendAll(fd, &tls, m_bytes.data(), m_bytes.size(), DevWire::DeadlineIn(kSendTimeoutMs)) ==
           DevWire::IoStatus::Ok;
}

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

StreamFormat::tagStreamHeader LoopStreamHeader(const tagLoopKey& key, bool live, int64_t baseTimeUs)
{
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
    description.live = live;
    description.baseTimeUs = baseTimeUs;
    return StreamFormat::MakeStreamHeader(description);
}

bool BeginStream(int fd, DevWire::CLinkTls& tls, const StreamFormat::tagStreamHeader& header,
                 CFrameBuffer& frame, StreamFormat::CStreamMuxer& muxer)
{
    frame.Begin();
    uint8_t headerBytes[StreamFormat::kStreamHeaderSize];
    StreamFormat::EncodeStreamHeader(header, headerBytes);
    frame.Append(headerBytes, sizeof headerBytes);
    return frame.Send(fd, tls, DevWire::kStreamHeader) &&
           muxer.Open(header, [&frame](const uint8_t* data, size_t size) { frame.Append(data, size); });
}
} // namespace DevSim

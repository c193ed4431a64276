// Live streams of a simulated device over its own stream links: the requests
// and the sending of one stream (40-byte header, then one frame of MPEG-TS
// stream data per message).
#include "DeviceConnection.h"

#include "LiveSource.h"
#include "StreamFrames.h"
#include "StreamHub.h"

#include "platform/StreamFormat/StreamMuxer.h"

namespace DevSim
{
namespace
{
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

} // namespace

int CDeviceConnection::OnStreamOpen(DevWire::CReader& request, DevWire::CWriter&)
{
    if (const int refused = ProveLink(request))
    {
        return refused;
    }
    int32_t channel = 0;
    StreamKind kind = StreamKind::Main;
    if (!ReadTarget(request, channel, kind) || !request.AtEnd())
    {
        return DEZ_ERR_BAD_DATA;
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
    const StreamFormat::tagStreamHeader header =
        LoopStreamHeader(source.Loop().Key(), true, source.StartWallUs());
    CFrameBuffer frame;
    StreamFormat::CStreamMuxer muxer;
    if (!BeginStream(m_fd, *m_tls, header, frame, muxer))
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
        if (!frame.Send(m_fd, *m_tls, DevWire::kStreamData))
        {
            return;
        }
        source.Delivered();
    }
}
} // namespace DevSim

// Playbacks of a simulated device over their own links: what a playback request
// names (a channel's span, a file, or on a PC-NVR a recorded device's channel and
// span) and the sending of its recordings.
#include "DeviceConnection.h"

#include "PlaybackSender.h"
#include "PlaybackSource.h"
#include "SearchAnswers.h"
#include "StreamHub.h"

#include <cstring>
#include <ctime>

namespace DevSim
{
namespace
{
constexpr size_t kMaxFileName = 100;
constexpr int64_t kMicro = 1000000;

int64_t Now()
{
    return static_cast<int64_t>(std::time(nullptr));
}

// The recorded pieces of [from, to).
std::vector<tagRecordedPiece> PiecesOf(const CRecordingPlan& plan, uint32_t channel, int64_t from, int64_t to)
{
    std::vector<tagRecordedPiece> pieces;
    for (const tagPlanSegment& segment : plan.Segments(channel, from, to, Now()))
    {
        const int64_t begin = std::max(segment.begin, from);
        const int64_t end = std::min(segment.end, to);
        if (begin < end)
        {
            pieces.push_back({begin * kMicro, end * kMicro});
        }
    }
    return pieces;
}

// A span that is no valid pair of dates, or does not rise: DEZ_ERR_PARAMETER.
int ReadSpan(const DEZ_TIME& start, const DEZ_TIME& stop, int64_t& from, int64_t& to)
{
    return FromDezTime(start, from) && FromDezTime(stop, to) && from < to ? DEZ_ERR_NONE : DEZ_ERR_PARAMETER;
}

int ByTime(CSimDevice& device, DevWire::CReader& request, uint32_t& channel,
           std::vector<tagRecordedPiece>& pieces)
{
    DEZ_TIME start;
    DEZ_TIME stop;
    if (!request.U32(channel) || !request.Raw(&start, sizeof start) || !request.Raw(&stop, sizeof stop) ||
        !request.AtEnd())
    {
        return DEZ_ERR_BAD_DATA;
    }
    if (!device.IsVideoChannel(static_cast<int32_t>(channel)))
    {
        return DEZ_ERR_CHANNEL;
    }
    int64_t from = 0;
    int64_t to = 0;
    if (const int refused = ReadSpan(start, stop, from, to))
    {
        return refused;
    }
    pieces = PiecesOf(*device.Recordings().Plan(), channel, from, to);
    return DEZ_ERR_NONE;
}

int ByName(CSimDevice& device, DevWire::CReader& request, uint32_t& channel,
           std::vector<tagRecordedPiece>& pieces)
{
    std::string name;
    if (!request.Text(name, kMaxFileName) || !request.AtEnd())
    {
        return DEZ_ERR_BAD_DATA;
    }
    const auto segment = device.Recordings().Plan()->FindSegment(name, Now());
    if (!segment)
    {
        return DEZ_ERR_PARAMETER;
    }
    channel = segment->channel;
    pieces.push_back({segment->begin * kMicro, segment->end * kMicro});
    return DEZ_ERR_NONE;
}

int ThroughPcNvr(CSimDevice& device, DevWire::CReader& request, uint32_t& channel,
                 std::vector<tagRecordedPiece>& pieces)
{
    const uint8_t* data = nullptr;
    size_t size = 0;
    tagDEZ_PLAYCOND_PCNVR condition;
    if (!request.Blob(data, size, sizeof condition) || !request.AtEnd())
    {
        return DEZ_ERR_BAD_DATA;
    }
    if (!device.Recordings().IsPcNvr())
    {
        return DEZ_ERR_UNSUPPORTED;
    }
    if (size != sizeof condition)
    {
        return DEZ_ERR_PARAMETER;
    }
    std::memcpy(&condition, data, sizeof condition);
    const std::string identifier = FieldText(condition.deviceIdentifier, sizeof condition.deviceIdentifier);
    if (condition.size != sizeof condition || identifier.empty())
    {
        return DEZ_ERR_PARAMETER;
    }
    channel = condition.channel;
    if (channel < 1 || channel > 255)
    {
        return DEZ_ERR_CHANNEL;
    }
    int64_t from = 0;
    int64_t to = 0;
    if (const int refused = ReadSpan(condition.start, condition.stop, from, to))
    {
        return refused;
    }
    pieces = PiecesOf(device.Recordings().Plan()->ForRecordedDevice(identifier), channel, from, to);
    return DEZ_ERR_NONE;
}
} // namespace

int CDeviceConnection::OnPlaybackOpen(DevWire::CReader& request, DevWire::CWriter& answer)
{
    if (const int refused = ProveLink(request))
    {
        return refused;
    }
    uint8_t target = 0;
    if (!request.U8(target))
    {
        return DEZ_ERR_BAD_DATA;
    }
    if (m_device.Recordings().Plan() == nullptr)
    {
        return DEZ_ERR_UNSUPPORTED;
    }
    uint32_t channel = 0;
    std::vector<tagRecordedPiece> pieces;
    int status = DEZ_ERR_BAD_DATA;
    switch (target)
    {
    case DevWire::kPlayByTime:
        status = ByTime(m_device, request, channel, pieces);
        break;
    case DevWire::kPlayByName:
        status = ByName(m_device, request, channel, pieces);
        break;
    case DevWire::kPlayPcNvr:
        status = ThroughPcNvr(m_device, request, channel, pieces);
        break;
    default:
        break;
    }
    if (status != DEZ_ERR_NONE)
    {
        return status;
    }
    m_playback = std::make_unique<CPlaybackSource>(
        CMediaLibrary::Instance().Loop(PlaybackLoopKey(m_device, channel)), std::move(pieces));
    m_playbackFault = m_device.Faults().playback.load();
    m_stage = Stage::Streaming;
    answer.U32(channel);
    return DEZ_ERR_NONE;
}

void CDeviceConnection::RunPlayback()
{
    CPlaybackSender sender(
        m_fd, *m_tls, *m_playback, m_playbackFault, [this] { return m_stopping.load() || m_device.IsDown(); },
        m_device.Recordings());
    m_device.Recordings().PlaybackOpened();
    sender.Run();
    m_device.Recordings().PlaybackClosed();
}
} // namespace DevSim

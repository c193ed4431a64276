// Sending one playback at its pace.
#include "PlaybackSender.h"

#include "StreamFrames.h"

#include "platform/StreamFormat/StreamMuxer.h"

#include <algorithm>
#include <cerrno>
#include <poll.h>

namespace DevSim
{
namespace
{
constexpr int kCommandCheckMs = 50;
constexpr unsigned kCommandReadMs = 2000;
constexpr unsigned kSendTimeoutMs = 5000;
// The media that go before a Break fault cuts the link.
constexpr int64_t kMediaBeforeBreakUs = 1000000;
} // namespace

CPlaybackSender::CPlaybackSender(int fd, DevWire::CLinkTls& tls, CPlaybackSource& source, PlaybackFault fault,
                                 std::function<bool()> stop, CDeviceRecordings& tally)
    : m_fd(fd), m_tls(tls), m_source(source), m_fault(fault), m_stop(std::move(stop)), m_tally(tally)
{
}

bool CPlaybackSender::TakeCommands(int waitMs)
{
    for (int timeout = waitMs;; timeout = 0)
    {
        if (m_stop())
        {
            return false;
        }
        pollfd entry{m_fd, POLLIN, 0};
        const int ready = m_tls.Pending() ? 1 : ::poll(&entry, 1, timeout);
        if (ready == 0)
        {
            return true;
        }
        if (ready < 0)
        {
            return errno == EINTR;
        }
        DevWire::tagFrame frame;
        if (DevWire::RecvFrame(m_fd, &m_tls, frame, DevWire::DeadlineIn(kCommandReadMs)) !=
            DevWire::IoStatus::Ok)
        {
            return false;
        }
        DevWire::CReader reader(frame.payload);
        uint32_t command = 0;
        uint32_t value = 0;
        if (frame.header.code != DevWire::kPlaybackControl || !reader.U32(command) || !reader.U32(value) ||
            !reader.AtEnd())
        {
            continue; // nothing else is the client's to send: dropped
        }
        m_started = m_started || command == DEZ_PLAYSTART;
        m_stopped = m_stopped || command == DEZ_PLAYSTOP;
        m_pace.Command(command, value);
    }
}

void CPlaybackSender::Hold()
{
    while (TakeCommands(kCommandCheckMs))
    {
    }
}

bool CPlaybackSender::SendProgress(uint32_t position)
{
    DevWire::CWriter payload;
    payload.U32(position);
    return DevWire::SendFrame(m_fd, &m_tls, DevWire::kPlaybackProgress, 0, payload.Data(),
                              DevWire::DeadlineIn(kSendTimeoutMs)) == DevWire::IoStatus::Ok;
}

void CPlaybackSender::Run()
{
    while (!m_started)
    {
        if (!TakeCommands(kCommandCheckMs))
        {
            return;
        }
    }
    if (m_fault == PlaybackFault::NoHeader || SendFrames())
    {
        Hold();
    }
}

bool CPlaybackSender::SendFrames()
{
    const tagLoopKey& key = m_source.Loop().Key();
    const StreamFormat::tagStreamHeader header = LoopStreamHeader(key, false, m_source.FirstWallUs());
    CFrameBuffer frame;
    StreamFormat::CStreamMuxer muxer;
    if (!BeginStream(m_fd, m_tls, header, frame, muxer))
    {
        return false;
    }
    const std::vector<uint8_t>& audio = m_source.Loop().AudioChunk();
    uint32_t position = 0;
    tagPlaybackFrame next;
    while (!m_stopped && m_source.Next(next))
    {
        for (auto wait = m_pace.Wait(next.mediaUs); wait > CPlaybackPace::Steady::duration::zero();
             wait = m_pace.Wait(next.mediaUs))
        {
            const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(wait).count();
            if (!TakeCommands(static_cast<int>(std::clamp<int64_t>(ms, 1, kCommandCheckMs))))
            {
                return false;
            }
            if (m_stopped)
            {
                return true;
            }
            if (m_pace.Paused())
            {
                m_tally.PausedCheck();
            }
        }
        if (!TakeCommands(0))
        {
            return false;
        }
        if (m_fault == PlaybackFault::Break && next.mediaUs >= kMediaBeforeBreakUs)
        {
            return false; // the connection closes the link
        }
        frame.Begin();
        const auto& unit = next.frame->accessUnit;
        if (!muxer.WriteVideo(unit.data(), unit.size(), next.frame->key, next.wallUs) ||
            (!audio.empty() && !muxer.WriteAudio(audio.data(), audio.size(), next.wallUs)))
        {
            return false;
        }
        m_pace.Sent(frame.PayloadSize());
        if (!frame.Send(m_fd, m_tls, DevWire::kStreamData))
        {
            return false;
        }
        m_tally.FrameSent();
        if (m_source.Position() != position)
        {
            position = m_source.Position();
            if (!SendProgress(position))
            {
                return false;
            }
        }
    }
    if (m_stopped)
    {
        return true;
    }
    if (m_source.Position() != 100)
    {
        return false; // the loop could not be encoded: the link is cut, the client sees it broken
    }
    // An empty span reports its end here.
    return position == 100 || SendProgress(100);
}
} // namespace DevSim

// Commands and progress of one playback.
#include "Playback.h"

#include "AnswerParse.h"
#include "SdkCore.h"

#include <chrono>

namespace Dudizavu
{
namespace
{
constexpr unsigned kSendTimeoutMs = 3000;

int64_t SteadyMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
} // namespace

bool CPlayback::Send(uint32_t command, uint32_t value)
{
    if (m_broken.load())
    {
        return false; // the peer's end may not have been noticed by the socket yet
    }
    DevWire::CWriter payload;
    payload.U32(command).U32(value);
    std::lock_guard<std::mutex> lock(m_send);
    const bool sent = DevWire::SendFrame(Fd(), Tls(), DevWire::kPlaybackControl, 0, payload.Data(),
                                         DevWire::DeadlineIn(kSendTimeoutMs)) == DevWire::IoStatus::Ok;
    if (sent && (command == DEZ_PLAYSTART || command == DEZ_PLAYRESTART))
    {
        m_activeSinceMs = SteadyMs();
        m_quiet = false;
    }
    else if (sent && (command == DEZ_PLAYPAUSE || command == DEZ_PLAYSTOP))
    {
        m_quiet = true;
    }
    return sent;
}

bool CPlayback::MayBeQuiet() const
{
    if (m_quiet.load() || m_position.load() == DEZ_PLAYPOS_DONE)
    {
        return true;
    }
    // The wait that just ended may have begun while quiet: a whole idle time counts from the start.
    return SteadyMs() - m_activeSinceMs.load() < static_cast<int64_t>(CSdkCore::Instance().IdleLinkMs());
}

uint32_t CPlayback::Position() const
{
    const uint32_t position = m_position.load();
    // Once everything came, a link closed afterwards is no loss.
    return position != DEZ_PLAYPOS_DONE && m_broken.load() ? DEZ_PLAYPOS_BROKEN : position;
}

bool CPlayback::OnOtherFrame(const DevWire::tagFrame& frame)
{
    if (frame.header.code != DevWire::kPlaybackProgress)
    {
        return true;
    }
    uint32_t position = 0;
    if (!ParsePlaybackProgress(frame.payload, position))
    {
        return false;
    }
    m_position = position;
    return true;
}

void CPlayback::OnLinkLost()
{
    m_broken = true;
}
} // namespace Dudizavu

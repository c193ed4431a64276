// Laying a media loop over the recorded pieces of a span.
#include "PlaybackSource.h"

#include <algorithm>

namespace DevSim
{
CPlaybackSource::CPlaybackSource(std::shared_ptr<CMediaLoop> loop, std::vector<tagRecordedPiece> pieces)
    : m_loop(std::move(loop)), m_pieces(std::move(pieces))
{
    for (const tagRecordedPiece& piece : m_pieces)
    {
        m_totalUs += piece.endUs - piece.beginUs;
    }
}

int64_t CPlaybackSource::FirstWallUs() const
{
    return m_pieces.empty() ? 0 : m_pieces.front().beginUs;
}

bool CPlaybackSource::Next(tagPlaybackFrame& out)
{
    const int64_t durationUs = m_loop->FrameDurationUs();
    while (m_piece < m_pieces.size() &&
           m_pieces[m_piece].beginUs + m_frameInPiece * durationUs >= m_pieces[m_piece].endUs)
    {
        NextPiece();
    }
    if (m_piece >= m_pieces.size())
    {
        return false;
    }
    const tagRecordedPiece& piece = m_pieces[m_piece];
    out.frame = m_loop->Frame(m_loopPosition);
    if (out.frame == nullptr)
    {
        return false;
    }
    const int64_t offsetUs = m_frameInPiece * durationUs;
    out.wallUs = piece.beginUs + offsetUs;
    out.mediaUs = m_mediaBeforePieceUs + offsetUs;
    m_sentUs = m_mediaBeforePieceUs + std::min(offsetUs + durationUs, piece.endUs - piece.beginUs);
    m_loopPosition = (m_loopPosition + 1) % m_loop->Length();
    ++m_frameInPiece;
    return true;
}

void CPlaybackSource::NextPiece()
{
    m_mediaBeforePieceUs += m_pieces[m_piece].endUs - m_pieces[m_piece].beginUs;
    ++m_piece;
    m_frameInPiece = 0;
    const size_t gop = m_loop->Key().gopFrames;
    if (gop != 0 && m_loopPosition % gop != 0)
    {
        m_loopPosition = (m_loopPosition / gop + 1) * gop % m_loop->Length();
    }
}

uint64_t PlaybackBytes(const CMediaLoop& loop, const tagRecordedPiece& piece)
{
    // Next() sends every frame that starts inside the piece, from the loop's first.
    const int64_t durationUs = loop.FrameDurationUs();
    const int64_t frames = (piece.endUs - piece.beginUs + durationUs - 1) / durationUs;
    return loop.StreamBytes(static_cast<uint64_t>(std::max<int64_t>(frames, 0)));
}

uint32_t CPlaybackSource::Position() const
{
    if (m_sentUs >= m_totalUs)
    {
        return 100;
    }
    return static_cast<uint32_t>(std::min<int64_t>(99, m_sentUs * 100 / m_totalUs));
}
} // namespace DevSim

// The recorded media of one playback: the frames of a media loop laid over the
// recorded pieces of the span (gaps skipped), each stamped with the moment it was
// recorded, and how much of the span's media has been handed out.
//
// Every piece starts on a key frame (the loop is a whole number of key-frame
// intervals, so its next interval's start follows any frame).  A frame's picture
// time is its place in the span's media: pieces follow one another without gaps.
//
// Not thread-safe: one sending thread.
#pragma once

#include "StreamMedia.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace DevSim
{
// A recorded piece of a span, in microseconds since 1970: [beginUs, endUs).
struct tagRecordedPiece
{
    int64_t beginUs = 0;
    int64_t endUs = 0;
};

// The bytes a playback of one recorded piece sends, its header included: what the
// recording holds.  Waits for the loop to be encoded.
uint64_t PlaybackBytes(const CMediaLoop& loop, const tagRecordedPiece& piece);

struct tagPlaybackFrame
{
    const tagLoopFrame* frame = nullptr;
    int64_t wallUs = 0;  // when it was recorded
    int64_t mediaUs = 0; // its picture time: the span's media before it
};

class CPlaybackSource
{
public:
    // pieces: in time order, none empty, none overlapping.
    CPlaybackSource(std::shared_ptr<CMediaLoop> loop, std::vector<tagRecordedPiece> pieces);

    const CMediaLoop& Loop() const { return *m_loop; }
    // The moment of the first frame (0 for an empty span).
    int64_t FirstWallUs() const;
    int64_t TotalUs() const { return m_totalUs; }
    // The next frame; false at the end of the span, or when the loop could not be encoded.
    bool Next(tagPlaybackFrame& out);
    // The share of the span's media handed out: 0..99, 100 once all of it was.
    uint32_t Position() const;

private:
    // Moves to the next piece, its first frame a key frame.
    void NextPiece();

    const std::shared_ptr<CMediaLoop> m_loop;
    const std::vector<tagRecordedPiece> m_pieces;
    int64_t m_totalUs = 0;
    size_t m_piece = 0;
    int64_t m_frameInPiece = 0;
    int64_t m_mediaBeforePieceUs = 0;
    size_t m_loopPosition = 0;
    int64_t m_sentUs = 0;
};
} // namespace DevSim

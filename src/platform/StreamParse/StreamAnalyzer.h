// The analyser behind a StreamParse handle, also used directly by the
// recording store: cuts pushed stream data into packets (StreamParse.h says
// what a packet is) and tells for each its kind, key mark, time stamps and
// wall-clock time, with the elementary-stream bytes of frames.
//
// Wall-clock time of a frame: the latest anchor SEI (StreamFormat/TimeAnchor.h)
// plus the media-time distance to it; before the first anchor, the header's
// base time plus the media time; -1 when neither is known.  Media time is
// continuous: the 33-bit wrap of the time stamps is undone.
//
// Thread contract: one thread at a time.  Malformed data never make it read
// out of bounds: bytes it cannot place become packets of kind Junk.
#pragma once

#include "platform/StreamFormat/StreamHeader.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

namespace StreamParse
{

enum class EUnitKind
{
    Header, // a 40-byte stream header inside the data
    Junk,   // bytes outside any frame
    Tables, // tables not followed by a frame
    Video,
    Audio, // any elementary stream other than video
};

struct tagAnalyzedUnit
{
    std::int64_t offset = 0; // first byte, counted from the start of the data
    std::uint32_t size = 0;
    EUnitKind kind = EUnitKind::Junk;
    bool key = false;           // video: an IDR access unit
    std::int64_t mediaUs = -1;  // presentation time stamp on the continuous media clock
    std::int64_t decodeUs = -1; // decoding time stamp on the same clock
    std::int64_t wallUs = -1;   // presentation time on the wall clock (UTC microseconds)
    std::int64_t decodeWallUs = -1;
    std::uint32_t frameNumber = 0;     // video frames begun since open, this one included
    std::vector<std::uint8_t> payload; // the frame's elementary-stream bytes (Video, Audio)
};

class CStreamAnalyzer
{
public:
    CStreamAnalyzer();
    ~CStreamAnalyzer();
    CStreamAnalyzer(const CStreamAnalyzer&) = delete;
    CStreamAnalyzer& operator=(const CStreamAnalyzer&) = delete;

    // Starts over.  header (40 bytes) may be null; false when it is given but
    // invalid, which leaves the analyser open without a base time.
    bool Open(const std::uint8_t* header);

    // Appends data; false (nothing taken) when the bytes held would exceed maxPending.
    bool Input(const std::uint8_t* data, std::size_t size);

    // The next complete unit; false when more data are needed.
    bool Next(tagAnalyzedUnit& unit);

    // From the first byte of the unit Next gave last to the end of the input.
    bool Tail(const std::uint8_t*& data, std::size_t& size) const;

    // The stream header in force (from Open or found in the data); null when none.
    const StreamFormat::tagStreamHeader* Header() const;

    void SetMaxPending(std::size_t bytes);

private:
    struct Impl;
    std::unique_ptr<Impl> m_pImpl;
};

} // namespace StreamParse

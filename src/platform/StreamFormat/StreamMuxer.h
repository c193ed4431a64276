// Turns encoded frames into the stream data that follow the 40-byte header.
//
// The data are an MPEG transport stream (libavformat's muxer): H.264 access
// units on PID 0x100 (stream type 0x1b), G.711 audio as a private stream on
// PID 0x101 (stream type 0x06; the header names the codec).  Each video frame is
// one PES packet with its length written, so a demuxer hands it on as soon as it
// is complete; a key frame is preceded by the PAT and PMT, so data cut at the
// PAT before a key frame demux and decode on their own.
//
// Time: PTS and DTS are 90 kHz media time, wall-clock time minus the header's
// base time.  The wall-clock time of a frame travels as an anchor SEI inside
// every key frame (TimeAnchor.h), and inside the first frame after the clock
// jumps (backwards, or more than 5 s forwards); media time stays continuous over
// such jumps, so demuxers and players never see time run backwards.
//
// Thread contract: one thread at a time per muxer.  The sink is called on that
// thread, inside Write*, with the bytes of that frame (and any tables before it).
#pragma once

#include "platform/StreamFormat/StreamHeader.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

namespace StreamFormat
{

class CStreamMuxer
{
public:
    using Sink = std::function<void(const std::uint8_t* data, std::size_t size)>;
    static constexpr std::int64_t kSameAsPresentation = INT64_MIN;

    CStreamMuxer();
    ~CStreamMuxer();
    CStreamMuxer(const CStreamMuxer&) = delete;
    CStreamMuxer& operator=(const CStreamMuxer&) = delete;

    // False when the header names no stream or the muxer cannot be set up.
    bool Open(const tagStreamHeader& header, Sink sink);

    // One Annex B access unit (it should begin with an access unit delimiter,
    // else the muxer adds one by copying).  decodeWallUs is the wall time of its
    // decoding when frames are reordered (B frames).  A unit that already carries
    // an anchor for wallUs keeps it and gets no second one.
    bool WriteVideo(const std::uint8_t* accessUnit, std::size_t size, bool key, std::int64_t wallUs,
                    std::int64_t decodeWallUs = kSameAsPresentation);

    // G.711 bytes, one byte per sample and channel.
    bool WriteAudio(const std::uint8_t* samples, std::size_t size, std::int64_t wallUs);

    // Writes what is still buffered and ends the stream; Open may be called again.
    void Close();

private:
    struct Impl;
    std::unique_ptr<Impl> m_pImpl;
};

} // namespace StreamFormat

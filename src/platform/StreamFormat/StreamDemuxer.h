// Reads stream data (or a whole media file) back into frames with their key
// marks, media times and wall-clock times.
//
// Sources: OpenStream reads the data that follow a 40-byte header from a byte
// source (the player's source buffer, a memory block); OpenFile reads a file
// made of a header and stream data, or any file libavformat reads (an .mp4
// recording).  Wall-clock time of a frame: the latest anchor SEI (TimeAnchor.h)
// plus the media-time distance to it; before the first anchor, the header's base
// time plus the media time (stream data), or the file's "creation_time" metadata
// at its first frame (other files); -1 when none of these is known.
//
// Media time is continuous: the 33-bit wrap of MPEG-TS time stamps is undone.
//
// Thread contract: one thread at a time; Read may block inside the source.
// Malformed data never make it crash or read out of bounds: the transport
// stream demuxer resynchronises and damaged frames go to the decoder as they are.
#pragma once

#include "platform/StreamFormat/ByteSource.h"
#include "platform/StreamFormat/StreamHeader.h"

#include <cstdint>
#include <memory>
#include <string>

struct AVPacket;
struct AVCodecParameters;

namespace StreamFormat
{

enum class EMediaKind
{
    Video,
    Audio,
};

struct tagDemuxedFrame
{
    // Owned by the demuxer, valid until the next Read; the reader may take its data
    // (av_packet_move_ref).  Carries no side data.
    AVPacket* packet = nullptr;
    const AVCodecParameters* parameters = nullptr; // of the frame's stream, valid until Close
    EMediaKind kind = EMediaKind::Video;
    bool key = false;
    std::int64_t mediaUs = 0;   // presentation time on the continuous media clock
    std::int64_t decodeUs = 0;  // decoding time on the same clock
    std::int64_t wallUs = -1;   // microseconds since 1970 (UTC), -1 when unknown
    std::int64_t position = -1; // byte offset of the packet in the file, or in the stream data
};

// First and last frame of a file.
struct tagFileSpan
{
    std::int64_t firstMediaUs = 0;
    std::int64_t lastMediaUs = 0;
    std::int64_t firstWallUs = -1;
    std::int64_t lastWallUs = -1;
};

class CStreamDemuxer
{
public:
    CStreamDemuxer();
    ~CStreamDemuxer();
    CStreamDemuxer(const CStreamDemuxer&) = delete;
    CStreamDemuxer& operator=(const CStreamDemuxer&) = delete;

    // The source must outlive the demuxer's use of it (until Close).  Blocks
    // until the transport stream's tables have been read or the source ends.
    bool OpenStream(const tagStreamHeader& header, CByteSource& source);
    bool OpenFile(const std::string& path);
    void Close();

    // 1 with a frame, 0 at the end of the data, negative on an error or when the
    // source aborted.  Frames of other streams (data, subtitles) are skipped.
    int Read(tagDemuxedFrame& frame);

    // Files only.  The header of a stream file (all zero magic for other files).
    const tagStreamHeader& Header() const;
    // Reads the first and last frames; leaves the read position at the start.
    bool ScanSpan(tagFileSpan& span);
    // Moves to about fraction (0..1) of the file; the next video frames may
    // precede a key frame (the caller skips to one).
    bool SeekFraction(double fraction);

private:
    struct Impl;
    std::unique_ptr<Impl> m_pImpl;
};

} // namespace StreamFormat

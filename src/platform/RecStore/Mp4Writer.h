// One .mp4 file of a recording (libavformat's mp4 muxer, fragmented at key
// frames): H.264 access units exactly as they came, sound as AAC.
//
// Times: media-clock microseconds of the stream; the file's time 0 is origin
// (the decoding time of its first video frame).  Sound of the file's first
// moments (the AAC encoder's delay, 1024 samples) is dropped, so that no time
// stamp falls before the file's start.
// Thread contract: one thread at a time.  Errors: false from any call; after
// a failure only Close is of use.  NoSpace tells a full volume apart.
#pragma once

#include "platform/StreamFormat/StreamHeader.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace RecStore
{

class CMp4Writer
{
public:
    CMp4Writer();
    ~CMp4Writer();
    CMp4Writer(const CMp4Writer&) = delete;
    CMp4Writer& operator=(const CMp4Writer&) = delete;

    // keyFrame: the Annex B key frame the file begins with (its parameter sets
    // describe the video); startWallUs the wall time of that frame (-1 unknown)
    // for the file's creation time.
    bool Open(const std::string& path, const StreamFormat::tagStreamHeader& header,
              const std::uint8_t* keyFrame, std::size_t keyFrameSize, std::int64_t originUs,
              std::int64_t startWallUs);

    bool WriteVideo(const std::uint8_t* accessUnit, std::size_t size, bool key, std::int64_t ptsUs,
                    std::int64_t dtsUs);
    bool WriteAudio(const std::uint8_t* samples, std::size_t size, std::int64_t ptsUs);

    // Writes what is held back and the end of the file; false when that failed.
    bool Close();

    bool IsOpen() const;
    // Bytes of media written so far (what the size limit counts).
    std::uint64_t MediaBytes() const;
    bool NoSpace() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_pImpl;
};

} // namespace RecStore

// G.711 mu-law coding of voice audio (talk and broadcast): 8 kHz mono signed
// 16-bit samples <-> one byte per sample, through FFmpeg's codecs.
//
// Thread contract: one coder is used by one thread at a time; separate coders
// may run in parallel.  Every call handles any number of samples at once.
#pragma once

#include "platform/StreamFormat/FFmpegPtr.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace StreamFormat
{

constexpr int kVoiceSampleRate = 8000;

class CG711Encoder
{
public:
    CG711Encoder();
    // False when FFmpeg has no G.711 encoder (every Encode then fails).
    bool IsOpen() const { return m_context != nullptr; }
    // Replaces out with one byte per sample; false when the samples could not be coded.
    bool Encode(const std::int16_t* samples, std::size_t count, std::vector<std::uint8_t>& out);

private:
    CodecContextPtr m_context;
    FramePtr m_frame;
    PacketPtr m_packet;
};

class CG711Decoder
{
public:
    CG711Decoder();
    bool IsOpen() const { return m_context != nullptr; }
    // Replaces out with one sample per byte; false when the bytes could not be decoded.
    bool Decode(const std::uint8_t* bytes, std::size_t count, std::vector<std::int16_t>& out);

private:
    CodecContextPtr m_context;
    FramePtr m_frame;
    PacketPtr m_packet;
};

} // namespace StreamFormat

// The 40-byte stream header that precedes every stream: it says what the data
// after it carry.  Every consumer (player port, recording, clip, download file)
// is given these 40 bytes before any data.
//
// Wire layout (all numbers little-endian):
//   0  magic "DZSF"             4 bytes
//   4  version (1)              u16
//   6  header size (40)         u16
//   8  container (1 MPEG-TS)    u16
//  10  video codec              u16   0 none, 1 H.264
//  12  audio codec              u16   0 none, 1 G.711 mu-law, 2 G.711 A-law
//  14  audio sample rate (Hz)   u16
//  16  width                    u16
//  18  height                   u16
//  20  frame rate numerator     u16
//  22  frame rate denominator   u16
//  24  audio channels           u8
//  25  flags                    u8    bit 0: live source
//  26  reserved (0)             6 bytes
//  32  base time                i64   wall-clock microseconds since 1970 (UTC) at media time 0
//
// A file made of this header and the stream data plays in common players: the
// data are an MPEG transport stream (see StreamMuxer.h for what travels in it).
#pragma once

#include <cstddef>
#include <cstdint>

namespace StreamFormat
{

constexpr std::size_t kStreamHeaderSize = 40;
constexpr std::uint16_t kStreamFormatVersion = 1;

enum class EContainer : std::uint16_t
{
    MpegTs = 1,
};

enum class EVideoCodec : std::uint16_t
{
    None = 0,
    H264 = 1,
};

enum class EAudioCodec : std::uint16_t
{
    None = 0,
    G711MuLaw = 1,
    G711ALaw = 2,
};

enum : std::uint8_t
{
    kStreamFlagLive = 0x01,
};

struct tagStreamHeader
{
    char magic[4];
    std::uint16_t version;
    std::uint16_t headerSize;
    std::uint16_t container;
    std::uint16_t videoCodec;
    std::uint16_t audioCodec;
    std::uint16_t audioSampleRate;
    std::uint16_t width;
    std::uint16_t height;
    std::uint16_t frameRateNum;
    std::uint16_t frameRateDen;
    std::uint8_t audioChannels;
    std::uint8_t flags;
    std::uint8_t reserved[6];
    std::int64_t baseTimeUs;
};
static_assert(sizeof(tagStreamHeader) == kStreamHeaderSize, "the stream header is 40 bytes on the wire");

// What a stream is made of; MakeStreamHeader fills magic, version, size and container.
struct tagStreamDescription
{
    EVideoCodec videoCodec = EVideoCodec::H264;
    int width = 0;
    int height = 0;
    int frameRateNum = 25;
    int frameRateDen = 1;
    EAudioCodec audioCodec = EAudioCodec::None;
    int audioSampleRate = 8000;
    int audioChannels = 1;
    bool live = false;
    std::int64_t baseTimeUs = 0;
};

tagStreamHeader MakeStreamHeader(const tagStreamDescription& description);

// Writes the header's 40 wire bytes to out.
void EncodeStreamHeader(const tagStreamHeader& header, std::uint8_t* out);

// Reads 40 wire bytes.  False (header untouched) when size is short, the magic or
// the header size differ, or the version, container or a codec is one this
// build does not know.
bool DecodeStreamHeader(const std::uint8_t* data, std::size_t size, tagStreamHeader& header);

// True when the data begin with the header's magic (cheap test for file types).
bool HasStreamMagic(const std::uint8_t* data, std::size_t size);

} // namespace StreamFormat

#include "platform/StreamFormat/StreamHeader.h"

#include <cstring>

namespace StreamFormat
{
namespace
{
constexpr char kMagic[4] = {'D', 'Z', 'S', 'F'};

void PutU16(std::uint8_t* out, std::uint16_t value)
{
    out[0] = static_cast<std::uint8_t>(value);
    out[1] = static_cast<std::uint8_t>(value >> 8);
}

std::uint16_t GetU16(const std::uint8_t* in)
{
    return static_cast<std::uint16_t>(in[0] | (in[1] << 8));
}

void PutI64(std::uint8_t* out, std::int64_t value)
{
    const auto bits = static_cast<std::uint64_t>(value);
    for (int i = 0; i < 8; ++i)
        out[i] = static_cast<std::uint8_t>(bits >> (8 * i));
}

std::int64_t GetI64(const std::uint8_t* in)
{
    std::uint64_t bits = 0;
    for (int i = 7; i >= 0; --i)
        bits = (bits << 8) | in[i];
    return static_cast<std::int64_t>(bits);
}

bool IsKnownVideo(std::uint16_t codec)
{
    return codec == static_cast<std::uint16_t>(EVideoCodec::None) ||
           codec == static_cast<std::uint16_t>(EVideoCodec::H264);
}

bool IsKnownAudio(std::uint16_t codec)
{
    return codec <= static_cast<std::uint16_t>(EAudioCodec::G711ALaw);
}
} // namespace

tagStreamHeader MakeStreamHeader(const tagStreamDescription& description)
{
    tagStreamHeader header{};
    std::memcpy(header.magic, kMagic, sizeof(kMagic));
    header.version = kStreamFormatVersion;
    header.headerSize = kStreamHeaderSize;
    header.container = static_cast<std::uint16_t>(EContainer::MpegTs);
    header.videoCodec = static_cast<std::uint16_t>(description.videoCodec);
    header.audioCodec = static_cast<std::uint16_t>(description.audioCodec);
    header.audioSampleRate = static_cast<std::uint16_t>(description.audioSampleRate);
    header.width = static_cast<std::uint16_t>(description.width);
    header.height = static_cast<std::uint16_t>(description.height);
    header.frameRateNum = static_cast<std::uint16_t>(description.frameRateNum);
    header.frameRateDen = static_cast<std::uint16_t>(description.frameRateDen);
    header.audioChannels = static_cast<std::uint8_t>(description.audioChannels);
    header.flags = description.live ? kStreamFlagLive : 0;
    header.baseTimeUs = description.baseTimeUs;
    return header;
}

void EncodeStreamHeader(const tagStreamHeader& header, std::uint8_t* out)
{
    std::memset(out, 0, kStreamHeaderSize);
    std::memcpy(out, header.magic, 4);
    PutU16(out + 4, header.version);
    PutU16(out + 6, header.headerSize);
    PutU16(out + 8, header.container);
    PutU16(out + 10, header.videoCodec);
    PutU16(out + 12, header.audioCodec);
    PutU16(out + 14, header.audioSampleRate);
    PutU16(out + 16, header.width);
    PutU16(out + 18, header.height);
    PutU16(out + 20, header.frameRateNum);
    PutU16(out + 22, header.frameRateDen);
    out[24] = header.audioChannels;
    out[25] = header.flags;
    PutI64(out + 32, header.baseTimeUs);
}

bool HasStreamMagic(const std::uint8_t* data, std::size_t size)
{
    return data && size >= sizeof(kMagic) && std::memcmp(data, kMagic, sizeof(kMagic)) == 0;
}

bool DecodeStreamHeader(const std::uint8_t* data, std::size_t size, tagStreamHeader& header)
{
    if (size < kStreamHeaderSize || !HasStreamMagic(data, size))
        return false;
    tagStreamHeader parsed{};
    std::memcpy(parsed.magic, data, 4);
    parsed.version = GetU16(data + 4);
    parsed.headerSize = GetU16(data + 6);
    parsed.container = GetU16(data + 8);
    parsed.videoCodec = GetU16(data + 10);
    parsed.audioCodec = GetU16(data + 12);
    parsed.audioSampleRate = GetU16(data + 14);
    parsed.width = GetU16(data + 16);
    parsed.height = GetU16(data + 18);
    parsed.frameRateNum = GetU16(data + 20);
    parsed.frameRateDen = GetU16(data + 22);
    parsed.audioChannels = data[24];
    parsed.flags = data[25];
    parsed.baseTimeUs = GetI64(data + 32);
    if (parsed.version != kStreamFormatVersion || parsed.headerSize != kStreamHeaderSize ||
        parsed.container != static_cast<std::uint16_t>(EContainer::MpegTs) ||
        !IsKnownVideo(parsed.videoCodec) || !IsKnownAudio(parsed.audioCodec))
        return false;
    if (parsed.audioCodec != 0 && (parsed.audioSampleRate == 0 || parsed.audioChannels == 0))
        return false;
    header = parsed;
    return true;
}

} // namespace StreamFormat

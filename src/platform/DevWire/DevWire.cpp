// Frame headers and the little-endian codec.
#include "platform/DevWire/DevWire.h"

#include <cstring>
#include <openssl/crypto.h>
#include <openssl/rand.h>

namespace DevWire
{
namespace
{
void Put16(uint8_t* at, uint16_t value)
{
    at[0] = static_cast<uint8_t>(value);
    at[1] = static_cast<uint8_t>(value >> 8);
}

void Put32(uint8_t* at, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
    {
        at[i] = static_cast<uint8_t>(value >> (8 * i));
    }
}

uint16_t Get16(const uint8_t* at)
{
    return static_cast<uint16_t>(at[0] | (at[1] << 8));
}

uint32_t Get32(const uint8_t* at)
{
    return static_cast<uint32_t>(at[0]) | (static_cast<uint32_t>(at[1]) << 8) |
           (static_cast<uint32_t>(at[2]) << 16) | (static_cast<uint32_t>(at[3]) << 24);
}
struct tagCodeLimit
{
    uint16_t code;
    uint32_t maxPayload;
};

// Small frames: the hello, the log-in and the opens of secondary links with their
// answers, keep-alives, controls, progress, pushes and audio.  Everything else of
// kAllMessageCodes may carry records, pictures or stream data.
constexpr uint32_t kSmall = 4096;
constexpr tagCodeLimit kCodeLimits[] = {
    {kHello, 256},
    {kLogin, kSmall},
    {kLogout, 256},
    {kKeepAlive, 256},
    {kTalkOpen, kSmall},
    {kAlarmOpen, kSmall},
    {kBroadcastOpen, kSmall},
    {kStreamOpen, kSmall},
    {kStreamHeader, kSmall},
    {kMakeKeyFrame, kSmall},
    {kPreviewRequest, kSmall},
    {kPlaybackControl, 256},
    {kPlaybackProgress, 256},
    {kSearchClose, kSmall},
    {kSmsStateQuery, kSmall},
    {kSmsRemoteConfig, kSmall},
    {kResolve, kSmall},
    {kPtzControl, kSmall},
    {kPtzPreset, kSmall},
    {kPtzCruise, kSmall},
    {kPtzTrack, kSmall},
    {kTalkAudio, kMaxVoiceFrame + 64},
    {kBroadcastAudio, kMaxVoiceFrame + 64},
    {kAlarmPush, 128u * 1024u}, // code, serial and a payload of at most 64 KiB
};

bool IsKnownCode(uint16_t code)
{
    for (uint16_t known : kAllMessageCodes)
    {
        if (known == code)
        {
            return true;
        }
    }
    return false;
}
} // namespace

uint32_t MaxPayloadOf(uint16_t code)
{
    const uint16_t request = static_cast<uint16_t>(code & ~kAnswerFlag);
    for (const tagCodeLimit& limit : kCodeLimits)
    {
        if (limit.code == request)
        {
            return limit.maxPayload;
        }
    }
    return IsKnownCode(request) ? kMaxPayload : kMaxUnknownPayload;
}

void EncodeHeader(const tagFrameHeader& header, uint8_t out[kHeaderSize])
{
    Put32(out, kMagic);
    Put16(out + 4, header.version);
    Put16(out + 6, header.code);
    Put32(out + 8, header.sequence);
    Put32(out + 12, header.length);
}

HeaderStatus DecodeHeader(const uint8_t in[kHeaderSize], tagFrameHeader& header)
{
    if (Get32(in) != kMagic)
    {
        return HeaderStatus::BadMagic;
    }
    header.version = Get16(in + 4);
    header.code = Get16(in + 6);
    header.sequence = Get32(in + 8);
    header.length = Get32(in + 12);
    if (header.version != kProtocolVersion)
    {
        return HeaderStatus::BadVersion;
    }
    return header.length > MaxPayloadOf(header.code) ? HeaderStatus::TooLarge : HeaderStatus::Ok;
}

CWriter& CWriter::U8(uint8_t value)
{
    m_data.push_back(value);
    return *this;
}

CWriter& CWriter::U16(uint16_t value)
{
    uint8_t bytes[2];
    Put16(bytes, value);
    return Raw(bytes, sizeof bytes);
}

CWriter& CWriter::U32(uint32_t value)
{
    uint8_t bytes[4];
    Put32(bytes, value);
    return Raw(bytes, sizeof bytes);
}

CWriter& CWriter::Raw(const void* data, size_t size)
{
    const auto* bytes = static_cast<const uint8_t*>(data);
    m_data.insert(m_data.end(), bytes, bytes + size);
    return *this;
}

CWriter& CWriter::Text(std::string_view text)
{
    const size_t size = text.size() > 0xFFFF ? 0xFFFF : text.size();
    U16(static_cast<uint16_t>(size));
    return Raw(text.data(), size);
}

CWriter& CWriter::Blob(const void* data, size_t size)
{
    U32(static_cast<uint32_t>(size));
    return Raw(data, size);
}

bool CReader::Take(size_t size, const uint8_t*& at)
{
    if (m_failed || m_size - m_offset < size)
    {
        m_failed = true;
        return false;
    }
    at = m_data + m_offset;
    m_offset += size;
    return true;
}

bool CReader::U8(uint8_t& value)
{
    const uint8_t* at = nullptr;
    if (!Take(1, at))
    {
        return false;
    }
    value = *at;
    return true;
}

bool CReader::U16(uint16_t& value)
{
    const uint8_t* at = nullptr;
    if (!Take(2, at))
    {
        return false;
    }
    value = Get16(at);
    return true;
}

bool CReader::U32(uint32_t& value)
{
    const uint8_t* at = nullptr;
    if (!Take(4, at))
    {
        return false;
    }
    value = Get32(at);
    return true;
}

bool CReader::I32(int32_t& value)
{
    uint32_t raw = 0;
    if (!U32(raw))
    {
        return false;
    }
    value = static_cast<int32_t>(raw);
    return true;
}

bool CReader::Raw(void* out, size_t size)
{
    const uint8_t* at = nullptr;
    if (!Take(size, at))
    {
        return false;
    }
    if (size != 0) // an empty payload has no data pointer at all
    {
        std::memcpy(out, at, size);
    }
    return true;
}

bool CReader::Text(std::string& text, size_t maxLength)
{
    uint16_t size = 0;
    const uint8_t* at = nullptr;
    if (!U16(size) || size > maxLength || !Take(size, at))
    {
        m_failed = true;
        return false;
    }
    text.assign(reinterpret_cast<const char*>(at), size);
    return true;
}

bool CReader::Blob(const uint8_t*& data, size_t& size, size_t maxLength)
{
    uint32_t length = 0;
    if (!U32(length) || length > maxLength || !Take(length, data))
    {
        m_failed = true;
        return false;
    }
    size = length;
    return true;
}

bool SameSecret(const uint8_t* a, const uint8_t* b, size_t size)
{
    return CRYPTO_memcmp(a, b, size) == 0;
}

bool RandomBytes(uint8_t* out, size_t size)
{
    return RAND_bytes(out, static_cast<int>(size)) == 1;
}
} // namespace DevWire

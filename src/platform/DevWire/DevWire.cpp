// Frame headers, the little-endian codec and the log-in proof.
#include "platform/DevWire/DevWire.h"
#include "platform/DevWire/LoginDerivation.h"

#include <cstring>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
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
    {kAlarmPush, 128u * 1024u},                  // code, serial and a payload of at most 64 KiB
    {kSealedFrame, kMaxPayload + kSealOverhead}, // the carried frame keeps its own code's limit
    {kSealBroken, 256},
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

namespace
{
std::vector<uint8_t> Mac(const void* key, size_t keySize, const std::vector<uint8_t>& message)
{
    std::vector<uint8_t> mac(kProofSize);
    unsigned int length = 0;
    const unsigned char* ok = HMAC(EVP_sha256(), key, static_cast<int>(keySize), message.data(),
                                   message.size(), mac.data(), &length);
    if (ok == nullptr || length != kProofSize)
    {
        // Unpredictable, so a failed computation never proves anything.
        if (!RandomBytes(mac.data(), mac.size()))
        {
            mac.assign(kProofSize, 0xFF);
        }
    }
    return mac;
}

// label NUL device nonce, client nonce, user
std::vector<uint8_t> LoginMessage(std::string_view label, const tagNonces& nonces, std::string_view user)
{
    std::vector<uint8_t> message(label.begin(), label.end());
    message.push_back(0);
    message.insert(message.end(), nonces.device, nonces.device + kNonceSize);
    message.insert(message.end(), nonces.client, nonces.client + kNonceSize);
    message.insert(message.end(), user.begin(), user.end());
    return message;
}
} // namespace

uint32_t LoginIterations(const uint8_t* deviceNonce)
{
    const uint8_t* at = deviceNonce + kNonceIterationsAt;
    return uint32_t(at[0]) | uint32_t(at[1]) << 8 | uint32_t(at[2]) << 16 | uint32_t(at[3]) << 24;
}

void AnnounceLoginIterations(uint8_t* deviceNonce, uint32_t iterations)
{
    for (size_t byte = 0; byte < 4; ++byte)
    {
        deviceNonce[kNonceIterationsAt + byte] = static_cast<uint8_t>(iterations >> (8 * byte));
    }
}

bool AcceptableLoginIterations(uint32_t iterations)
{
    return iterations >= kMinLoginIterations && iterations <= kMaxLoginIterations;
}

std::vector<uint8_t> LoginKey(std::string_view password, const tagNonces& nonces, std::string_view user)
{
    const std::vector<uint8_t> salt = LoginMessage({}, nonces, user);
    const uint32_t iterations = LoginIterations(nonces.device);
    std::vector<uint8_t> key(kLinkKeySize);
    const bool derived = iterations > 0 && iterations <= kMaxLoginIterations &&
                         DeriveLoginKey(password, salt.data(), salt.size(), iterations, key.data(), key.size());
    if (!derived && !RandomBytes(key.data(), key.size()))
    {
        key.assign(kLinkKeySize, 0xFF);
    }
    return key;
}

std::vector<uint8_t> LoginProof(const std::vector<uint8_t>& loginKey, const tagNonces& nonces,
                                std::string_view user)
{
    return Mac(loginKey.data(), loginKey.size(), LoginMessage("client", nonces, user));
}

std::vector<uint8_t> DeviceProof(const std::vector<uint8_t>& loginKey, const tagNonces& nonces,
                                 std::string_view user)
{
    return Mac(loginKey.data(), loginKey.size(), LoginMessage("device", nonces, user));
}

std::vector<uint8_t> LinkKey(const std::vector<uint8_t>& loginKey, const tagNonces& nonces,
                             std::string_view user)
{
    return Mac(loginKey.data(), loginKey.size(), LoginMessage("link key", nonces, user));
}

std::vector<uint8_t> LinkProof(const std::vector<uint8_t>& linkKey, const tagNonces& nonces,
                               uint16_t openCode, const uint8_t* sessionId)
{
    std::vector<uint8_t> message = LoginMessage("link", nonces, {});
    message.push_back(static_cast<uint8_t>(openCode));
    message.push_back(static_cast<uint8_t>(openCode >> 8));
    message.insert(message.end(), sessionId, sessionId + kTokenSize);
    return Mac(linkKey.data(), linkKey.size(), message);
}

bool SameProof(const uint8_t* a, const uint8_t* b, size_t size)
{
    return CRYPTO_memcmp(a, b, size) == 0;
}

bool RandomBytes(uint8_t* out, size_t size)
{
    return RAND_bytes(out, static_cast<int>(size)) == 1;
}
} // namespace DevWire

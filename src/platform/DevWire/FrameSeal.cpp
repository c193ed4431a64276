// Session keys and the sealing of frames.
#include "platform/DevWire/FrameSeal.h"

#include "platform/DevWire/WireSocket.h"

#include <cstring>
#include <openssl/evp.h>
#include <openssl/hmac.h>

namespace DevWire
{
namespace
{
constexpr size_t kIvSize = 12;

std::vector<uint8_t> SealKey(const std::vector<uint8_t>& secret, std::string_view label,
                             const std::vector<uint8_t>& context)
{
    std::vector<uint8_t> message(label.begin(), label.end());
    message.push_back(0);
    message.insert(message.end(), context.begin(), context.end());
    std::vector<uint8_t> key(kLinkKeySize);
    unsigned int length = 0;
    if (HMAC(EVP_sha256(), secret.data(), static_cast<int>(secret.size()), message.data(), message.size(),
             key.data(), &length) == nullptr ||
        length != key.size())
    {
        key.clear(); // Start refuses it
    }
    return key;
}

std::vector<uint8_t> NonceContext(const tagNonces& nonces)
{
    std::vector<uint8_t> context(nonces.device, nonces.device + kNonceSize);
    context.insert(context.end(), nonces.client, nonces.client + kNonceSize);
    return context;
}

tagSealKeys KeysOver(const std::vector<uint8_t>& secret, const std::vector<uint8_t>& context)
{
    return {SealKey(secret, "seal client to device", context),
            SealKey(secret, "seal device to client", context)};
}

// The nonce of the count-th frame of a direction.
void CountIv(uint64_t count, uint8_t iv[kIvSize])
{
    std::memset(iv, 0, kIvSize);
    for (size_t byte = 0; byte < 8; ++byte)
    {
        iv[4 + byte] = static_cast<uint8_t>(count >> (8 * byte));
    }
}
} // namespace

tagSealKeys LoginSealKeys(const std::vector<uint8_t>& loginKey, const tagNonces& nonces,
                          std::string_view user)
{
    std::vector<uint8_t> context = NonceContext(nonces);
    context.insert(context.end(), user.begin(), user.end());
    return KeysOver(loginKey, context);
}

tagSealKeys LinkSealKeys(const std::vector<uint8_t>& linkKey, const tagNonces& nonces, uint16_t openCode,
                         const uint8_t* sessionId)
{
    std::vector<uint8_t> context = NonceContext(nonces);
    context.push_back(static_cast<uint8_t>(openCode));
    context.push_back(static_cast<uint8_t>(openCode >> 8));
    context.insert(context.end(), sessionId, sessionId + kTokenSize);
    return KeysOver(linkKey, context);
}

// One direction's cipher, keyed once, and the count of its frames.
struct CFrameSeal::tagDirection
{
    EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
    uint64_t count = 0;

    ~tagDirection() { EVP_CIPHER_CTX_free(context); }
    bool Key(const std::vector<uint8_t>& key, bool encrypt)
    {
        const EVP_CIPHER* cipher = EVP_aes_256_gcm();
        return context != nullptr && key.size() == kLinkKeySize &&
               EVP_CipherInit_ex(context, cipher, nullptr, nullptr, nullptr, encrypt ? 1 : 0) == 1 &&
               EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_GCM_SET_IVLEN, kIvSize, nullptr) == 1 &&
               EVP_CipherInit_ex(context, nullptr, nullptr, key.data(), nullptr, -1) == 1;
    }
};

CFrameSeal::CFrameSeal() = default;
CFrameSeal::~CFrameSeal() = default;

bool CFrameSeal::Start(const tagSealKeys& keys, SealSide side)
{
    const bool client = side == SealSide::Client;
    auto send = std::make_unique<tagDirection>();
    auto receive = std::make_unique<tagDirection>();
    if (!send->Key(client ? keys.clientToDevice : keys.deviceToClient, true) ||
        !receive->Key(client ? keys.deviceToClient : keys.clientToDevice, false))
    {
        return false;
    }
    m_send = std::move(send);
    m_receive = std::move(receive);
    m_started = true;
    return true;
}

bool CFrameSeal::Seal(uint16_t code, uint32_t sequence, const uint8_t* payload, size_t size,
                      std::vector<uint8_t>& wire)
{
    tagFrameHeader inner;
    inner.code = code;
    inner.sequence = sequence;
    inner.length = static_cast<uint32_t>(size);
    if (size > kMaxPayload)
    {
        return false;
    }
    if (!m_started)
    {
        wire.resize(kHeaderSize + size);
        EncodeHeader(inner, wire.data());
        if (size != 0)
        {
            std::memcpy(wire.data() + kHeaderSize, payload, size);
        }
        return true;
    }
    tagFrameHeader outer;
    outer.code = kSealedFrame;
    outer.sequence = static_cast<uint32_t>(m_send->count);
    outer.length = static_cast<uint32_t>(size + kSealOverhead);
    wire.resize(kHeaderSize + outer.length);
    EncodeHeader(outer, wire.data());
    uint8_t* body = wire.data() + kHeaderSize;
    EncodeHeader(inner, body);
    if (size != 0)
    {
        std::memcpy(body + kHeaderSize, payload, size);
    }
    uint8_t iv[kIvSize];
    CountIv(m_send->count++, iv);
    EVP_CIPHER_CTX* context = m_send->context;
    int length = 0;
    const int plain = static_cast<int>(kHeaderSize + size);
    return EVP_EncryptInit_ex(context, nullptr, nullptr, nullptr, iv) == 1 &&
           EVP_EncryptUpdate(context, nullptr, &length, wire.data(), static_cast<int>(kHeaderSize)) == 1 &&
           EVP_EncryptUpdate(context, body, &length, body, plain) == 1 &&
           EVP_EncryptFinal_ex(context, body + length, &length) == 1 &&
           EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_GCM_GET_TAG, kSealTagSize, body + plain) == 1;
}

bool CFrameSeal::Open(tagFrame& frame)
{
    if (!m_started)
    {
        return true;
    }
    const size_t size = frame.payload.size();
    const bool shaped = !m_refused && frame.header.code == kSealedFrame && size == frame.header.length &&
                        size >= kSealOverhead &&
                        frame.header.sequence == static_cast<uint32_t>(m_receive->count);
    if (!shaped)
    {
        m_refused = true;
        return false;
    }
    uint8_t outer[kHeaderSize];
    EncodeHeader(frame.header, outer);
    uint8_t iv[kIvSize];
    CountIv(m_receive->count++, iv);
    EVP_CIPHER_CTX* context = m_receive->context;
    uint8_t* body = frame.payload.data();
    const int sealed = static_cast<int>(size - kSealTagSize);
    int length = 0;
    tagFrameHeader inner;
    const bool opened =
        EVP_DecryptInit_ex(context, nullptr, nullptr, nullptr, iv) == 1 &&
        EVP_DecryptUpdate(context, nullptr, &length, outer, static_cast<int>(kHeaderSize)) == 1 &&
        EVP_DecryptUpdate(context, body, &length, body, sealed) == 1 &&
        EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_GCM_SET_TAG, kSealTagSize, body + sealed) == 1 &&
        EVP_DecryptFinal_ex(context, body + length, &length) == 1 &&
        DecodeHeader(body, inner) == HeaderStatus::Ok && inner.code != kSealedFrame &&
        inner.code != kSealBroken && inner.length == size - kSealOverhead;
    if (!opened)
    {
        m_refused = true;
        return false;
    }
    frame.header = inner;
    frame.payload.erase(frame.payload.begin(), frame.payload.begin() + kHeaderSize);
    frame.payload.resize(inner.length);
    return true;
}
} // namespace DevWire

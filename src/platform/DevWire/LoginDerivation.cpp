#include "platform/DevWire/LoginDerivation.h"

#include <openssl/crypto.h>
#include <openssl/sha.h>

#include <algorithm>
#include <array>
#include <cstring>

// The plain SHA-256 calls work on a context of the caller's (no allocation); OpenSSL 3 still has
// them, marked deprecated in favour of the allocating EVP interface.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

namespace DevWire
{
namespace
{
constexpr size_t kBlock = SHA256_CBLOCK;         // 64
constexpr size_t kDigest = SHA256_DIGEST_LENGTH; // 32
using Digest = std::array<uint8_t, kDigest>;

// HMAC-SHA256 with its key absorbed once: the inner and outer states after the padded key.
class CKeyedSha256
{
public:
    explicit CKeyedSha256(std::string_view key)
    {
        uint8_t block[kBlock] = {};
        if (key.size() > kBlock)
        {
            SHA256(reinterpret_cast<const uint8_t*>(key.data()), key.size(), block);
        }
        else
        {
            std::memcpy(block, key.data(), key.size());
        }
        uint8_t pad[kBlock];
        Absorb(m_inner, block, 0x36, pad);
        Absorb(m_outer, block, 0x5c, pad);
        OPENSSL_cleanse(block, sizeof block);
        OPENSSL_cleanse(pad, sizeof pad);
    }
    ~CKeyedSha256()
    {
        OPENSSL_cleanse(&m_inner, sizeof m_inner);
        OPENSSL_cleanse(&m_outer, sizeof m_outer);
    }
    CKeyedSha256(const CKeyedSha256&) = delete;
    CKeyedSha256& operator=(const CKeyedSha256&) = delete;

    // HMAC of first followed by second (second may be empty).
    void Mac(const uint8_t* first, size_t firstSize, const uint8_t* second, size_t secondSize,
             uint8_t out[kDigest]) const
    {
        SHA256_CTX context = m_inner;
        SHA256_Update(&context, first, firstSize);
        if (secondSize > 0)
        {
            SHA256_Update(&context, second, secondSize);
        }
        uint8_t inner[kDigest];
        SHA256_Final(inner, &context);
        context = m_outer;
        SHA256_Update(&context, inner, sizeof inner);
        SHA256_Final(out, &context);
        OPENSSL_cleanse(&context, sizeof context);
    }

private:
    static void Absorb(SHA256_CTX& state, const uint8_t block[kBlock], uint8_t mask, uint8_t pad[kBlock])
    {
        for (size_t i = 0; i < kBlock; ++i)
        {
            pad[i] = static_cast<uint8_t>(block[i] ^ mask);
        }
        SHA256_Init(&state);
        SHA256_Update(&state, pad, kBlock);
    }

    SHA256_CTX m_inner;
    SHA256_CTX m_outer;
};

// One output block: the XOR of the rounds' MACs, the first over salt and the block's number.
void DeriveBlock(const CKeyedSha256& mac, const uint8_t* salt, size_t saltSize, uint32_t iterations,
                 uint32_t blockNumber, Digest& result)
{
    const uint8_t number[4] = {static_cast<uint8_t>(blockNumber >> 24),
                               static_cast<uint8_t>(blockNumber >> 16),
                               static_cast<uint8_t>(blockNumber >> 8), static_cast<uint8_t>(blockNumber)};
    Digest round;
    mac.Mac(salt, saltSize, number, sizeof number, round.data());
    result = round;
    for (uint32_t i = 1; i < iterations; ++i)
    {
        mac.Mac(round.data(), round.size(), nullptr, 0, round.data());
        for (size_t b = 0; b < kDigest; ++b)
        {
            result[b] ^= round[b];
        }
    }
    OPENSSL_cleanse(round.data(), round.size());
}
} // namespace

bool DeriveLoginKey(std::string_view password, const uint8_t* salt, size_t saltSize, uint32_t iterations,
                    uint8_t* out, size_t outSize)
{
    if (iterations == 0 || (salt == nullptr && saltSize > 0))
    {
        return false;
    }
    const CKeyedSha256 mac(password);
    Digest block;
    for (uint32_t number = 1; outSize > 0; ++number)
    {
        DeriveBlock(mac, salt, saltSize, iterations, number, block);
        const size_t taken = std::min(outSize, kDigest);
        std::memcpy(out, block.data(), taken);
        out += taken;
        outSize -= taken;
    }
    OPENSSL_cleanse(block.data(), block.size());
    return true;
}
} // namespace DevWire

#pragma GCC diagnostic pop

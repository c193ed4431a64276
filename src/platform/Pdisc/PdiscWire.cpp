#include "PdiscWire.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <sstream>

namespace Pdisc
{
namespace
{
std::string Hex(const unsigned char* data, size_t size)
{
    static const char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(size * 2);
    for (size_t i = 0; i < size; ++i)
    {
        text += kDigits[data[i] >> 4];
        text += kDigits[data[i] & 0x0F];
    }
    return text;
}

std::string Hmac(const std::string& key, const std::string& message)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
             reinterpret_cast<const unsigned char*>(message.data()), message.size(), digest,
             &size) == nullptr)
        return std::string();
    return Hex(digest, size);
}
} // namespace

std::string Encode(const Message& message)
{
    std::string text = "op=" + Field(message, "op") + "\n";
    for (const auto& [key, value] : message)
    {
        if (key != "op")
            text += key + "=" + value + "\n";
    }
    return text;
}

Message Decode(const std::string& datagram)
{
    Message message;
    std::istringstream lines(datagram);
    std::string line;
    while (std::getline(lines, line))
    {
        const size_t equals = line.find('=');
        if (equals != std::string::npos && equals > 0)
            message[line.substr(0, equals)] = line.substr(equals + 1);
    }
    return message;
}

std::string Field(const Message& message, const char* key)
{
    const auto found = message.find(key);
    return found == message.end() ? std::string() : found->second;
}

std::string ModifyProof(const std::string& password, const std::string& nonce, const std::string& mac,
                        const std::string& ipv4, const std::string& mask, const std::string& port)
{
    return Hmac(password, "modify|" + nonce + "|" + mac + "|" + ipv4 + "|" + mask + "|" + port);
}

std::string ResetProof(const std::string& text, const std::string& nonce, const std::string& serial)
{
    return Hmac(text, "reset|" + nonce + "|" + serial);
}

std::string NewNonce()
{
    unsigned char bytes[16];
    if (RAND_bytes(bytes, sizeof bytes) != 1)
        return std::string();
    return Hex(bytes, sizeof bytes);
}

bool SameProof(const std::string& a, const std::string& b)
{
    return !a.empty() && a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}
} // namespace Pdisc

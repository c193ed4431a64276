#include "module/Crypto/PasswordHash.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <atomic>
#include <cstdlib>
#include <vector>

#include "module/Crypto/Base64Text.h"

namespace Dizid
{

namespace
{

const char s_szPrefix[] = "$pbkdf2-sha256$";
const size_t s_nSaltBytes = 16;
const size_t s_nHashBytes = 32;
const int s_nMaxIterations = 10000000;
std::atomic<unsigned long long> s_nRoundsRun{0};

bool Derive(const std::string& password, const std::string& salt, int iterations, std::string& hash)
{
    unsigned char out[s_nHashBytes];
    s_nRoundsRun.fetch_add(static_cast<unsigned long long>(iterations), std::memory_order_relaxed);
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                          reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()),
                          iterations, EVP_sha256(), sizeof(out), out) != 1)
    {
        return false;
    }
    hash.assign(reinterpret_cast<const char*>(out), sizeof(out));
    return true;
}

struct ParsedHash
{
    int iterations = 0;
    std::string salt;
    std::string hash;
};

bool Parse(const std::string& stored, ParsedHash& parsed)
{
    const size_t prefixLength = sizeof(s_szPrefix) - 1;
    if (stored.compare(0, prefixLength, s_szPrefix) != 0)
    {
        return false;
    }
    size_t iterEnd = stored.find('$', prefixLength);
    if (iterEnd == std::string::npos)
    {
        return false;
    }
    size_t saltEnd = stored.find('$', iterEnd + 1);
    if (saltEnd == std::string::npos)
    {
        return false;
    }
    std::string iterText = stored.substr(prefixLength, iterEnd - prefixLength);
    if (iterText.empty() || iterText.size() > 8 ||
        iterText.find_first_not_of("0123456789") != std::string::npos)
    {
        return false;
    }
    parsed.iterations = std::atoi(iterText.c_str());
    if (parsed.iterations < 1 || parsed.iterations > s_nMaxIterations)
    {
        return false;
    }
    return DecodeBase64Text(stored.substr(iterEnd + 1, saltEnd - iterEnd - 1), parsed.salt) &&
           DecodeBase64Text(stored.substr(saltEnd + 1), parsed.hash) && parsed.salt.size() == s_nSaltBytes &&
           parsed.hash.size() == s_nHashBytes;
}

} // namespace

std::string CPasswordHash::Make(const std::string& password, int iterations)
{
    unsigned char salt[s_nSaltBytes];
    if (RAND_bytes(salt, sizeof(salt)) != 1)
    {
        return std::string();
    }
    std::string saltText(reinterpret_cast<const char*>(salt), sizeof(salt));
    std::string hash;
    if (!Derive(password, saltText, iterations, hash))
    {
        return std::string();
    }
    return s_szPrefix + std::to_string(iterations) + "$" + EncodeBase64Text(saltText) + "$" +
           EncodeBase64Text(hash);
}

bool CPasswordHash::IsHash(const std::string& stored)
{
    ParsedHash parsed;
    return Parse(stored, parsed);
}

bool CPasswordHash::Verify(const std::string& password, const std::string& stored)
{
    ParsedHash parsed;
    if (!Parse(stored, parsed))
    {
        return false;
    }
    std::string hash;
    if (!Derive(password, parsed.salt, parsed.iterations, hash))
    {
        return false;
    }
    return CRYPTO_memcmp(hash.data(), parsed.hash.data(), hash.size()) == 0;
}

void CPasswordHash::VerifyNone(const std::string& password)
{
    static const std::string s_salt(s_nSaltBytes, '\x5a');
    std::string hash;
    Derive(password, s_salt, s_nDefaultIterations, hash);
}

unsigned long long CPasswordHash::RoundsRun()
{
    return s_nRoundsRun.load(std::memory_order_relaxed);
}

} // namespace Dizid

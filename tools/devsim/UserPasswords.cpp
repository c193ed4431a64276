// The accounts' written passwords as salted, slow derivations.
#include "UserPasswords.h"

#include "platform/DevWire/DevWire.h"

#include <openssl/evp.h>

namespace DevSim
{
namespace
{
constexpr size_t kSaltSize = 16;
constexpr size_t kHashSize = 32;
constexpr int kIterations = 10000;
} // namespace

std::vector<uint8_t> CUserPasswords::Hash(const std::string& user, const std::string& password,
                                          const std::vector<uint8_t>& salt)
{
    // PBKDF2-HMAC-SHA256 over the salt and the user name, so no two accounts share a hash.
    std::vector<uint8_t> input(salt);
    input.insert(input.end(), user.begin(), user.end());
    std::vector<uint8_t> hash(kHashSize);
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), input.data(),
                          static_cast<int>(input.size()), kIterations, EVP_sha256(),
                          static_cast<int>(hash.size()), hash.data()) != 1)
    {
        hash.clear(); // matches nothing
    }
    return hash;
}

void CUserPasswords::Set(const std::string& user, const std::string& password)
{
    tagHash kept;
    kept.salt.resize(kSaltSize);
    if (!DevWire::RandomBytes(kept.salt.data(), kept.salt.size()))
    {
        return;
    }
    kept.hash = Hash(user, password, kept.salt);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_hashes[user] = std::move(kept);
}

bool CUserPasswords::Matches(const std::string& user, const std::string& password, bool& written) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_hashes.find(user);
    written = found != m_hashes.end();
    if (!written)
    {
        return false;
    }
    const std::vector<uint8_t> hash = Hash(user, password, found->second.salt);
    return !hash.empty() && hash.size() == found->second.hash.size() &&
           DevWire::SameSecret(hash.data(), found->second.hash.data(), hash.size());
}
CUserPasswords& UserPasswordsOf(const std::string& device)
{
    static std::mutex mutex;
    static std::map<std::string, CUserPasswords> devices;
    std::lock_guard<std::mutex> lock(mutex);
    return devices[device]; // a std::map never moves its elements
}
} // namespace DevSim

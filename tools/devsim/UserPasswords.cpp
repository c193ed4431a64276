// The accounts' written passwords as salted, slow derivations.
#include "UserPasswords.h"

#include "platform/DevWire/DevWire.h"

namespace DevSim
{
std::vector<uint8_t> CUserPasswords::Hash(const std::string& user, const std::string& password,
                                          const std::vector<uint8_t>& salt)
{
    // The log-in key's slow derivation over the salt in both nonce places (the salt announces
    // its iterations as a device nonce does).
    return DevWire::LoginKey(password, DevWire::tagNonces{salt.data(), salt.data()}, user);
}

void CUserPasswords::Set(const std::string& user, const std::string& password)
{
    tagHash kept;
    kept.salt.resize(DevWire::kNonceSize);
    if (!DevWire::RandomBytes(kept.salt.data(), kept.salt.size()))
    {
        return;
    }
    DevWire::AnnounceLoginIterations(kept.salt.data(), DevWire::kMinLoginIterations);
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
    return hash.size() == found->second.hash.size() &&
           DevWire::SameProof(hash.data(), found->second.hash.data(), hash.size());
}
CUserPasswords& UserPasswordsOf(const std::string& device)
{
    static std::mutex mutex;
    static std::map<std::string, CUserPasswords> devices;
    std::lock_guard<std::mutex> lock(mutex);
    return devices[device]; // a std::map never moves its elements
}
} // namespace DevSim

// The passwords clients write for a device's accounts, kept only as a salted, slow derivation
// each so the device can check one without holding it.  An account whose password no client wrote answers
// by its profile password.
//
// Thread-safe: connection threads and the control port share each device's instance.
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace DevSim
{
class CUserPasswords
{
public:
    void Set(const std::string& user, const std::string& password);
    // Whether password is the one last written for user; false when none was written, with
    // written false then.
    bool Matches(const std::string& user, const std::string& password, bool& written) const;

private:
    struct tagHash
    {
        std::vector<uint8_t> salt;
        std::vector<uint8_t> hash;
    };
    static std::vector<uint8_t> Hash(const std::string& user, const std::string& password,
                                     const std::vector<uint8_t>& salt);

    mutable std::mutex m_mutex;
    std::map<std::string, tagHash> m_hashes;
};

// The passwords of the device of that (unique) profile name, kept for the simulator's life.
CUserPasswords& UserPasswordsOf(const std::string& device);
} // namespace DevSim

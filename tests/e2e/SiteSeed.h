// A program folder's database filled before the client starts: the shipped reference copy
// taken as ZozAzo.db, then a super user, devices with their channels, and their channels as
// cameras in groups of at most 64, and the NVR list's recorders, written through the core's table layer (so
// passwords are hashed or encrypted with the folder's own key exactly as the client would).
#pragma once

#include <string>
#include <vector>

namespace DizidTest
{
struct tagSeedDevice
{
    std::string name;
    std::string address;
    unsigned port = 8000;
    std::string user;
    std::string password;
    int channels = 1;
    bool armed = false; // an alarm guard row: the client opens its alarm channel at log-in
};

struct tagSeedSite
{
    std::string superUser; // empty: none (the client will ask for one)
    std::string superPassword;
    std::vector<tagSeedDevice> devices;
    std::vector<tagSeedDevice> nvrs; // the NVR list's recorders (address, port, log-in)
};

// folder: the program folder (holding maintain/ZozAzo.db.benchmark).  False with error.
bool SeedProgramFolder(const std::string& folder, const tagSeedSite& site, std::string& error);
} // namespace DizidTest

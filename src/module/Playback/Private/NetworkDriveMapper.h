// Network-store shares mapped to local folders for the remote streams of store recordings:
// one mount folder per share, counted per user, unmapped when nobody uses it any more (one
// at a time, after the next new mapping) and all at the end.
//
// Mount folders are <mount base><letter>/ with the letter from Z down to B; the mount base
// lies under the user's cache folder.  Shares are given the user's account for network
// stores (NasAccount.conf in the user's configuration folder, the password encrypted with
// the installation's secret key), or no account when none was set.
//
// Threads: every call may be made from any thread; one re-entrant mutex guards the table.
// Errors: a share that cannot be mapped gives an empty folder and a log line; nothing throws.
#pragma once

#include "platform/DOD/DOD.h"

#include <functional>
#include <map>
#include <string>

namespace Dizid
{

// Where the mapper keeps its folders and finds the account.
struct tagDriveMapperSetup
{
    std::string strMountBase;   // ends in "/"; made (with its parents) at the first mapping
    std::string strAccountFile; // "user=" and "password=" lines; no file: no account
    std::string strKeyFile;     // key of the secret cipher that encrypted the password
};

// The host and runtime calls of the mapper, so that a test can put fakes in their place.
struct tagDriveMapperCalls
{
    std::function<int(const char* folder, unsigned long long* total, unsigned long long* free)>
        getLocalDriveSpace;
    std::function<int(int kind, const char* host, const char* share, const char* folder, const char* user,
                      const char* password)>
        mapNetworkDriveToLocal;
    std::function<int(const char* folder, int force)> mapCancelLocalTarget;
    std::function<int(const char* path)> makeDir;
    std::function<int(const char* path)> removeDir;
};

class CNetworkDriveMapper
{
public:
    struct MapDriveInfo
    {
        std::string m_strLocalPath; // the mount folder, ending in "/"
        int m_iRefCount = 0;        // users of the mapping
    };
    using DriveMap = std::map<std::string, MapDriveInfo>;

    CNetworkDriveMapper();
    CNetworkDriveMapper(tagDriveMapperSetup setup, tagDriveMapperCalls calls);
    // Clear().
    ~CNetworkDriveMapper();
    CNetworkDriveMapper(const CNetworkDriveMapper&) = delete;
    CNetworkDriveMapper& operator=(const CNetworkDriveMapper&) = delete;

    // The process-wide mapper (destroyed at process exit, which unmaps everything).
    static CNetworkDriveMapper& Instance();
    static tagDriveMapperSetup DefaultSetup();
    static tagDriveMapperCalls HostCalls();

    // Replaces the setup; for tests and start-up, while nothing is mapped (false otherwise).
    bool SetSetup(const tagDriveMapperSetup& setup);
    // Stores the account given to shares from now on (the password encrypted); an empty user
    // removes it.  False when it could not be stored.
    bool SetAccount(const std::string& user, const std::string& password);

    // The mount folder of the share ("host/share"), mapped now or earlier, one user more; an
    // empty text when it cannot be mapped.
    std::string CreateNetworkDrive(const std::string& sharePath);
    // One user less; the mapping stays until CancelUnused or Clear.
    void DeleteNetworkDrive(const std::string& sharePath);
    // Unmaps the first mapping (in share order) that has no user.
    void CancelUnused();
    // Unmaps every mapping and forgets them all; failures are logged and do not stop it.
    void Clear();

    // A copy of the table.
    DriveMap GetMappings() const;

private:
    // The first free mount folder, made; empty when none can be had.
    std::string TakeMountFolder();
    bool MapToFolder(const std::string& sharePath, const std::string& folder);
    void Unmap(const std::string& sharePath, const MapDriveInfo& info);
    bool ReadAccount(std::string& user, std::string& password) const;

    tagDriveMapperSetup m_setup;
    tagDriveMapperCalls m_calls;
    DriveMap m_mapDrives;
    mutable DOD_Mutex m_mutex;
};

} // namespace Dizid

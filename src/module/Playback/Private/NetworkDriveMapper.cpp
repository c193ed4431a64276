#include "module/Playback/Private/NetworkDriveMapper.h"

#include "module/Crypto/SecretCipher.h"
#include "module/InfoMgr/DataProcess/BaseProcess.h"
#include "module/Log/logmodule/LogModule.h"
#include "module/Public/Utility.h"
#include "platform/HostKit/HostKit.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

namespace Dizid
{

namespace
{
// The link kind and the account lines are what the host library and the account file expect.
constexpr int kShareLinkKind = 10;
constexpr char kFirstLetter = 'Z';
constexpr char kLastLetter = 'B';
constexpr const char* kUserKey = "user=";
constexpr const char* kPasswordKey = "password=";

std::string WithSlash(std::string folder)
{
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    return folder;
}

std::string UserFolder(const char* variable, const char* fallback)
{
    const char* value = std::getenv(variable);
    if (value != nullptr && value[0] == '/')
        return WithSlash(value) + "Dizid/";
    const char* home = std::getenv("HOME");
    return WithSlash(home != nullptr && home[0] == '/' ? home : "/tmp") + fallback + "Dizid/";
}

bool StartsWith(const std::string& text, const char* prefix)
{
    return text.compare(0, std::char_traits<char>::length(prefix), prefix) == 0;
}

// Writes text to a new file beside path (mode 0600, a name no one else has);
// temporary gets its name.  False, with nothing left behind, on failure.
bool WritePrivateFile(const std::string& path, const std::string& text, std::string& temporary)
{
    std::vector<char> name(path.begin(), path.end());
    const std::string suffix = ".XXXXXX";
    name.insert(name.end(), suffix.begin(), suffix.end());
    name.push_back('\0');
    const int fd = ::mkostemp(name.data(), O_CLOEXEC); // O_EXCL, mode 0600
    if (fd < 0)
        return false;
    temporary = name.data();
    bool written = true;
    for (size_t done = 0; written && done < text.size();)
    {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        written = n > 0 || (n < 0 && errno == EINTR);
        done += n > 0 ? static_cast<size_t>(n) : 0;
    }
    written = ::fsync(fd) == 0 && written;
    if (::close(fd) != 0 || !written)
    {
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}
} // namespace

CNetworkDriveMapper::CNetworkDriveMapper() : CNetworkDriveMapper(DefaultSetup(), HostCalls()) {}

CNetworkDriveMapper::CNetworkDriveMapper(tagDriveMapperSetup setup, tagDriveMapperCalls calls)
    : m_setup(std::move(setup)), m_calls(std::move(calls))
{
    m_setup.strMountBase = WithSlash(m_setup.strMountBase);
}

CNetworkDriveMapper::~CNetworkDriveMapper()
{
    Clear();
}

CNetworkDriveMapper& CNetworkDriveMapper::Instance()
{
    static CNetworkDriveMapper mapper;
    return mapper;
}

tagDriveMapperSetup CNetworkDriveMapper::DefaultSetup()
{
    tagDriveMapperSetup setup;
    setup.strMountBase = UserFolder("XDG_CACHE_HOME", ".cache/") + "Share/";
    setup.strAccountFile = UserFolder("XDG_CONFIG_HOME", ".config/") + "NasAccount.conf";
    setup.strKeyFile = CBaseProcess::GetKeyFilePath();
    return setup;
}

tagDriveMapperCalls CNetworkDriveMapper::HostCalls()
{
    return tagDriveMapperCalls{GetLocalDriveSpace, MapNetworkDriveToLocal, MapCancelLocalTarget, DOD_MakeDir,
                               DOD_RemoveDir};
}

bool CNetworkDriveMapper::SetSetup(const tagDriveMapperSetup& setup)
{
    DOD_MutexGuard guard(m_mutex);
    if (!m_mapDrives.empty())
        return false;
    m_setup = setup;
    m_setup.strMountBase = WithSlash(m_setup.strMountBase);
    return true;
}

bool CNetworkDriveMapper::SetAccount(const std::string& user, const std::string& password)
{
    DOD_MutexGuard guard(m_mutex);
    std::error_code error;
    if (user.empty())
        return std::filesystem::remove(m_setup.strAccountFile, error) || !error;
    std::string stored;
    CSecretCipher cipher(m_setup.strKeyFile);
    if (!cipher.Encrypt(password, stored))
        return false;
    const std::string folder = std::filesystem::path(m_setup.strAccountFile).parent_path().string();
    if (!folder.empty())
        MakeFullPathDir((folder + "/").c_str()); // missing folders made 0700
    const std::string text = std::string(kUserKey) + user + '\n' + kPasswordKey + stored + '\n';
    // Written private from the start under a unique name, then put in place whole.
    std::string temporary;
    if (!WritePrivateFile(m_setup.strAccountFile, text, temporary))
        return false;
    std::filesystem::rename(temporary, m_setup.strAccountFile, error);
    if (error)
        std::filesystem::remove(temporary, error);
    return !error;
}

bool CNetworkDriveMapper::ReadAccount(std::string& user, std::string& password) const
{
    std::ifstream input(m_setup.strAccountFile);
    if (!input)
        return true; // no account set: shares are reached without one
    std::string stored;
    for (std::string line; std::getline(input, line);)
    {
        if (StartsWith(line, kUserKey))
            user = line.substr(std::char_traits<char>::length(kUserKey));
        else if (StartsWith(line, kPasswordKey))
            stored = line.substr(std::char_traits<char>::length(kPasswordKey));
    }
    CSecretCipher cipher(m_setup.strKeyFile);
    if (!CSecretCipher::IsCipherText(stored) && !stored.empty())
        return false; // never replay a password kept in clear
    return cipher.Decrypt(stored, password);
}

std::string CNetworkDriveMapper::CreateNetworkDrive(const std::string& sharePath)
{
    DOD_MutexGuard guard(m_mutex);
    const auto known = m_mapDrives.find(sharePath);
    if (known != m_mapDrives.end())
    {
        ++known->second.m_iRefCount;
        return known->second.m_strLocalPath;
    }
    std::string folder = TakeMountFolder();
    if (!folder.empty() && !MapToFolder(sharePath, folder))
        folder.clear();
    CancelUnused();
    return folder;
}

std::string CNetworkDriveMapper::TakeMountFolder()
{
    std::error_code ignored;
    std::filesystem::create_directories(m_setup.strMountBase, ignored);
    for (char letter = kFirstLetter; letter >= kLastLetter; --letter)
    {
        const std::string folder = m_setup.strMountBase + letter + '/';
        unsigned long long total = 0;
        unsigned long long free = 0;
        if (m_calls.getLocalDriveSpace(folder.c_str(), &total, &free) != -1)
            continue; // something is there already
        if (m_calls.makeDir(folder.c_str()) == -1)
        {
            // "making the disk folder [...] failed" (GBK)
            WriteLog(LOG_LEVEL_INF, __FILE__, __LINE__,
                     "[qa][CNetworkDriveMapper::CreateNetworkDrive]"
                     "\xb4\xb4\xbd\xa8\xb4\xc5\xc5\xcc\xc4\xbf\xc2\xbc[%s]\xca\xa7\xb0\xdc",
                     folder.c_str());
            return std::string();
        }
        return folder;
    }
    DIZID_LOG_ERR("[qa][CNetworkDriveMapper::CreateNetworkDrive]no free mount folder under [%s]",
                  m_setup.strMountBase.c_str());
    return std::string();
}

bool CNetworkDriveMapper::MapToFolder(const std::string& sharePath, const std::string& folder)
{
    const std::size_t slash = sharePath.find('/');
    const std::string host = sharePath.substr(0, slash);
    const std::string share = slash == std::string::npos ? std::string() : sharePath.substr(slash + 1);
    std::string user;
    std::string password;
    int result = HOSTKIT_ERR_PARAMETER;
    if (!ReadAccount(user, password))
        DIZID_LOG_ERR("[qa][CNetworkDriveMapper::CreateNetworkDrive]account file [%s] cannot be read",
                      m_setup.strAccountFile.c_str());
    else
        result = m_calls.mapNetworkDriveToLocal(kShareLinkKind, host.c_str(), share.c_str(), folder.c_str(),
                                                user.c_str(), password.c_str());
    if (result != 0)
    {
        DIZID_LOG_ERR("[qa][CNetworkDriveMapper::CreateNetworkDrive]mapping [%s] to [%s] failed: %d %s",
                      sharePath.c_str(), folder.c_str(), result, HostKit_ErrorText(result));
        m_calls.removeDir(folder.c_str());
        return false;
    }
    m_mapDrives[sharePath] = MapDriveInfo{folder, 1};
    return true;
}

void CNetworkDriveMapper::DeleteNetworkDrive(const std::string& sharePath)
{
    DOD_MutexGuard guard(m_mutex);
    const auto known = m_mapDrives.find(sharePath);
    if (known != m_mapDrives.end())
        --known->second.m_iRefCount;
}

void CNetworkDriveMapper::CancelUnused()
{
    DOD_MutexGuard guard(m_mutex);
    for (auto entry = m_mapDrives.begin(); entry != m_mapDrives.end(); ++entry)
    {
        if (entry->second.m_iRefCount <= 0)
        {
            Unmap(entry->first, entry->second);
            m_mapDrives.erase(entry);
            return;
        }
    }
}

void CNetworkDriveMapper::Clear()
{
    DOD_MutexGuard guard(m_mutex);
    for (const auto& entry : m_mapDrives)
        Unmap(entry.first, entry.second);
    m_mapDrives.clear();
}

void CNetworkDriveMapper::Unmap(const std::string& sharePath, const MapDriveInfo& info)
{
    const char* folder = info.m_strLocalPath.c_str();
    const int result = m_calls.mapCancelLocalTarget(folder, 1);
    if (result != 0)
        DIZID_LOG_ERR("[qa][CNetworkDriveMapper::CancelUnused]unmapping [%s] from [%s] failed: %d",
                      sharePath.c_str(), folder, result);
    // "removing the disk folder [...] failed" (GBK)
    if (m_calls.removeDir(folder) == -1)
        WriteLog(LOG_LEVEL_INF, __FILE__, __LINE__,
                 "[qa][CNetworkDriveMapper::CancelUnused]\xc9\xbe\xb3\xfd\xb4\xc5\xc5\xcc\xc4\xbf\xc2\xbc[%s]"
                 "\xca\xa7\xb0\xdc",
                 folder);
}

CNetworkDriveMapper::DriveMap CNetworkDriveMapper::GetMappings() const
{
    DOD_MutexGuard guard(m_mutex);
    return m_mapDrives;
}

} // namespace Dizid

#include "platform/HostKit/HostKit.h"

#include <sys/stat.h>
#include <sys/statvfs.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <mutex>
#include <string>

namespace
{

// Share table and bindings.  Never destroyed: a mapper may unmap during process exit.
struct tagShareState
{
    std::mutex mutex;
    bool tableLoaded = false;
    std::map<std::string, std::string> shares;   // "host/share" -> local folder
    std::map<std::string, std::string> bindings; // mount folder -> local folder
};

tagShareState& State()
{
    static tagShareState* state = new tagShareState;
    return *state;
}

// Folder texts compare without their final slashes.
std::string Normalised(const std::string& path)
{
    std::string text = path;
    while (text.size() > 1 && text.back() == '/')
        text.pop_back();
    return text;
}

std::string Trimmed(const std::string& text)
{
    const char* blanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos)
        return std::string();
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// The folder a mount folder is bound to; empty when it is not bound.
std::string BoundFolder(const char* folder)
{
    tagShareState& state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    const auto bound = state.bindings.find(Normalised(folder));
    return bound == state.bindings.end() ? std::string() : bound->second;
}

bool IsFolder(const std::string& path)
{
    struct stat info = {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool IsEmptyText(const char* text)
{
    return text == nullptr || text[0] == '\0';
}

std::string DefaultTableFile()
{
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config != nullptr && config[0] == '/')
        return Normalised(config) + "/Dizid/NasShares.conf";
    const char* home = std::getenv("HOME");
    return Normalised(home != nullptr && home[0] == '/' ? home : "/tmp") + "/.config/Dizid/NasShares.conf";
}

// Parses "share = folder" lines; 0 or the number of the first bad line.
int ParseTable(std::istream& input, std::map<std::string, std::string>& shares)
{
    std::string line;
    for (int number = 1; std::getline(input, line); ++number)
    {
        line = Trimmed(line);
        if (line.empty() || line[0] == '#')
            continue;
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos)
            return number;
        const std::string share = Normalised(Trimmed(line.substr(0, equals)));
        const std::string folder = Normalised(Trimmed(line.substr(equals + 1)));
        if (share.empty() || share.find('/') == std::string::npos || folder.empty() || folder[0] != '/')
            return number;
        shares[share] = folder;
    }
    return 0;
}

int LoadTable(tagShareState& state, const char* file, int* badLine)
{
    const bool isDefault = file == nullptr;
    const std::string path = isDefault ? DefaultTableFile() : std::string(file);
    if (badLine != nullptr)
        *badLine = 0;
    std::ifstream input(path);
    std::map<std::string, std::string> shares;
    if (!input)
    {
        if (!isDefault)
            return HOSTKIT_ERR_TABLE_FILE;
    }
    else if (const int bad = ParseTable(input, shares))
    {
        if (badLine != nullptr)
            *badLine = bad;
        return HOSTKIT_ERR_TABLE_FILE;
    }
    state.shares.swap(shares);
    state.tableLoaded = true;
    return HOSTKIT_OK;
}

bool CopyOut(const std::string& text, char* out, unsigned int size)
{
    if (out == nullptr || text.size() + 1 > size)
        return false;
    std::memcpy(out, text.c_str(), text.size() + 1);
    return true;
}

} // namespace

extern "C"
{

    int GetLocalDriveSpace(const char* path, unsigned long long* total, unsigned long long* free)
    {
        if (!path)
            return -1;
        std::string target = BoundFolder(path);
        if (target.empty())
            target = path;
        struct statvfs volume = {};
        if (::statvfs(target.c_str(), &volume) != 0)
            return -1;
        const unsigned long long unit = volume.f_frsize != 0 ? volume.f_frsize : volume.f_bsize;
        if (total)
            *total = static_cast<unsigned long long>(volume.f_blocks) * unit;
        if (free)
            *free = static_cast<unsigned long long>(volume.f_bavail) * unit;
        return 0;
    }

    int HostKit_LoadShareTable(const char* file, int* line)
    {
        tagShareState& state = State();
        std::lock_guard<std::mutex> lock(state.mutex);
        return LoadTable(state, file, line);
    }

    int HostKit_SetShareFolder(const char* sharePath, const char* folder)
    {
        if (IsEmptyText(sharePath) || std::strchr(sharePath, '/') == nullptr ||
            (!IsEmptyText(folder) && folder[0] != '/'))
            return HOSTKIT_ERR_PARAMETER;
        tagShareState& state = State();
        std::lock_guard<std::mutex> lock(state.mutex);
        state.tableLoaded = true;
        if (IsEmptyText(folder))
            state.shares.erase(Normalised(sharePath));
        else
            state.shares[Normalised(sharePath)] = Normalised(folder);
        return HOSTKIT_OK;
    }

    int HostKit_GetDefaultShareTableFile(char* path, unsigned int size)
    {
        return CopyOut(DefaultTableFile(), path, size) ? HOSTKIT_OK : HOSTKIT_ERR_PARAMETER;
    }

    int MapNetworkDriveToLocal(int kind, const char* host, const char* share, const char* folder,
                               const char* user, const char* password)
    {
        (void)kind;
        (void)user;
        (void)password;
        if (IsEmptyText(host) || IsEmptyText(share) || IsEmptyText(folder) || folder[0] != '/')
            return HOSTKIT_ERR_PARAMETER;
        tagShareState& state = State();
        std::lock_guard<std::mutex> lock(state.mutex);
        if (!state.tableLoaded)
            LoadTable(state, nullptr, nullptr); // a bad default file leaves the table empty
        const auto entry = state.shares.find(Normalised(std::string(host) + "/" + share));
        if (entry == state.shares.end())
            return HOSTKIT_ERR_UNKNOWN_SHARE;
        if (!IsFolder(entry->second))
            return HOSTKIT_ERR_SHARE_FOLDER;
        const std::string mount = Normalised(folder);
        if (!IsFolder(mount))
            return HOSTKIT_ERR_MOUNT_FOLDER;
        if (state.bindings.count(mount) != 0)
            return HOSTKIT_ERR_MOUNT_BUSY;
        state.bindings[mount] = entry->second;
        return HOSTKIT_OK;
    }

    int MapCancelLocalTarget(const char* folder, int force)
    {
        (void)force;
        if (IsEmptyText(folder))
            return HOSTKIT_ERR_PARAMETER;
        tagShareState& state = State();
        std::lock_guard<std::mutex> lock(state.mutex);
        return state.bindings.erase(Normalised(folder)) != 0 ? HOSTKIT_OK : HOSTKIT_ERR_NOT_MAPPED;
    }

    int HostKit_GetLocalTarget(const char* folder, char* target, unsigned int size)
    {
        if (IsEmptyText(folder))
            return HOSTKIT_ERR_PARAMETER;
        const std::string bound = BoundFolder(folder);
        if (bound.empty())
            return HOSTKIT_ERR_NOT_MAPPED;
        return CopyOut(bound, target, size) ? HOSTKIT_OK : HOSTKIT_ERR_PARAMETER;
    }

    const char* HostKit_ErrorText(int error)
    {
        switch (error)
        {
        case HOSTKIT_OK:
            return "no error";
        case HOSTKIT_ERR_PARAMETER:
            return "bad argument";
        case HOSTKIT_ERR_UNKNOWN_SHARE:
            return "share not in the share table";
        case HOSTKIT_ERR_SHARE_FOLDER:
            return "the share's local folder is missing";
        case HOSTKIT_ERR_MOUNT_FOLDER:
            return "the mount folder is missing";
        case HOSTKIT_ERR_MOUNT_BUSY:
            return "the mount folder is bound already";
        case HOSTKIT_ERR_NOT_MAPPED:
            return "the folder is not bound";
        case HOSTKIT_ERR_TABLE_FILE:
            return "the share table file cannot be read";
        default:
            return "unknown error";
        }
    }

} // extern "C"

// Reading back the modes of files and folders a test made, under a known umask.
#pragma once

#include <string>
#include <sys/stat.h>

namespace DizidTest
{

// Sets the umask for its life (022 by default: what most desktops use, so a file
// created 0644 shows as 0644 and not as the mode a stricter umask would leave).
class CUmaskGuard
{
public:
    explicit CUmaskGuard(mode_t mask = 022) : m_old(::umask(mask)) {}
    ~CUmaskGuard() { ::umask(m_old); }
    CUmaskGuard(const CUmaskGuard&) = delete;
    CUmaskGuard& operator=(const CUmaskGuard&) = delete;

private:
    mode_t m_old;
};

// The permission bits of a path (not followed when a link); -1 when it is missing.
inline int PermissionsOf(const std::string& path)
{
    struct stat info = {};
    return ::lstat(path.c_str(), &info) == 0 ? static_cast<int>(info.st_mode & 07777) : -1;
}

} // namespace DizidTest

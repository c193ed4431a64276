#include "module/Playback/Private/CacheFile.h"

#include <cctype>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace Dizid
{

namespace
{
constexpr std::size_t kMaxBaseName = 64;

bool IsPlain(unsigned char c)
{
    return std::isalnum(c) != 0 || c == '.' || c == '_' || c == '-';
}
} // namespace

std::string SafeBaseName(const std::string& deviceName)
{
    const std::size_t slash = deviceName.find_last_of("/\\");
    std::string base = slash == std::string::npos ? deviceName : deviceName.substr(slash + 1);
    for (char& c : base)
    {
        if (!IsPlain(static_cast<unsigned char>(c)))
            c = '_';
    }
    base.erase(0, base.find_first_not_of('.'));
    base.resize(std::min(base.size(), kMaxBaseName));
    return base.empty() ? std::string("picture") : base;
}

bool IsDirectlyInside(const std::string& folder, const std::string& path)
{
    std::string trimmed = folder;
    while (trimmed.size() > 1 && trimmed.back() == '/')
        trimmed.pop_back();
    std::error_code error;
    const std::filesystem::path resolvedFolder = std::filesystem::weakly_canonical(trimmed, error);
    if (error)
        return false;
    const std::filesystem::path resolvedPath = std::filesystem::weakly_canonical(path, error);
    if (error || !resolvedPath.has_filename())
        return false;
    return resolvedPath.parent_path() == resolvedFolder;
}

bool WriteCacheFile(const std::string& path, const char* data, std::size_t size)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    std::size_t written = 0;
    while (written < size)
    {
        const ssize_t n = ::write(fd, data + written, size - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        written += static_cast<std::size_t>(n);
    }
    const bool closed = ::close(fd) == 0;
    if (written != size || !closed)
    {
        ::unlink(path.c_str());
        return false;
    }
    return true;
}

} // namespace Dizid

#include "platform/RecStore/StoreNaming.h"

#include <cctype>
#include <cerrno>
#include <ctime>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace RecStore
{
namespace
{
constexpr std::size_t kMaxKeyLength = 120;
constexpr const char* kExtension = ".mp4";

bool IsSafeKeyCharacter(char character)
{
    return std::isalnum(static_cast<unsigned char>(character)) || character == '.' || character == '-' ||
           character == '_' || character == '#';
}

std::string LocalTimeText(std::int64_t wallUs, const char* format)
{
    const time_t seconds = wallUs >= 0 ? static_cast<time_t>(wallUs / 1000000) : time(nullptr);
    struct tm local = {};
    localtime_r(&seconds, &local);
    char text[32] = {};
    strftime(text, sizeof(text), format, &local);
    return text;
}

constexpr int kMaxNameTries = 1000;

// 1 made, 0 taken, -1 failed.  Recordings are the operator's: owner only from the start.
int CreateExclusive(const std::string& path)
{
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (descriptor >= 0)
    {
        ::close(descriptor);
        return 1;
    }
    return errno == EEXIST ? 0 : -1;
}
} // namespace

bool MakePrivateFolders(const std::string& folder)
{
    // Each missing folder is made owner-only as it is made, never widened and narrowed after.
    std::filesystem::path made;
    for (const auto& part : std::filesystem::path(folder))
    {
        made /= part;
        if (::mkdir(made.c_str(), 0700) != 0 && errno != EEXIST)
            return false;
    }
    std::error_code error;
    return std::filesystem::is_directory(folder, error);
}

std::string SafeFileKey(const std::string& key)
{
    std::string safe = key.substr(0, kMaxKeyLength);
    for (char& character : safe)
    {
        if (!IsSafeKeyCharacter(character))
            character = '_';
    }
    if (!safe.empty() && safe.front() == '.')
        safe.front() = '_';
    return safe.empty() ? std::string("record") : safe;
}

std::string ReserveNewFile(const std::string& folder, bool dayFolder, const std::string& safeKey,
                           std::int64_t wallUs)
{
    std::string directory = folder;
    if (dayFolder)
        directory += "/" + LocalTimeText(wallUs, "%Y%m%d");
    MakePrivateFolders(directory);
    const std::string stem = directory + "/" + safeKey + "_" + LocalTimeText(wallUs, "%Y%m%d%H%M%S");
    std::string path = stem + kExtension;
    for (int number = 1; number <= kMaxNameTries; ++number)
    {
        const int made = CreateExclusive(path);
        if (made != 0)
            return made > 0 ? path : std::string();
        path = stem + "_" + std::to_string(number) + kExtension;
    }
    errno = EEXIST;
    return std::string();
}

bool IsStoreRelativePath(const std::string& relative)
{
    const std::string extension(kExtension);
    if (relative.empty() || relative.front() == '/' || relative.size() <= extension.size() ||
        relative.compare(relative.size() - extension.size(), extension.size(), extension) != 0)
        return false;
    for (const std::filesystem::path& part : std::filesystem::path(relative))
    {
        if (part == "." || part == ".." || part.empty())
            return false;
    }
    return relative.find('\\') == std::string::npos;
}

} // namespace RecStore

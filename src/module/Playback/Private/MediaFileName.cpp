#include "module/Playback/Private/MediaFileName.h"

#include "module/Public/FolderContainment.h"
#include "module/Public/Utility.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace Dizid
{

namespace
{
namespace fs = std::filesystem;

// Length of the UTF-8 sequence that begins at text[at], 0 when none is valid there.
std::size_t Utf8SequenceLength(const std::string& text, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 0;
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4;
    if (length == 0 || at + length > text.size())
        return 0;
    for (std::size_t i = 1; i < length; ++i)
    {
        if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80)
            return 0;
    }
    return length;
}

bool IsValidUtf8(const std::string& text)
{
    for (std::size_t at = 0; at < text.size();)
    {
        if (static_cast<unsigned char>(text[at]) < 0x80)
        {
            ++at;
            continue;
        }
        const std::size_t length = Utf8SequenceLength(text, at);
        if (length == 0)
            return false;
        at += length;
    }
    return true;
}

bool IsSafeAscii(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
}

std::string FormatLocal(time_t time, const char* format, const char* negative)
{
    if (time < 0)
        return negative;
    struct tm local = {};
    if (localtime_r(&time, &local) == nullptr)
        return negative;
    char text[32] = {};
    return strftime(text, sizeof(text), format, &local) > 0 ? std::string(text) : std::string(negative);
}

bool CreateExclusive(const std::string& path)
{
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (file < 0)
        return false;
    ::close(file);
    return true;
}
} // namespace

std::string CMediaFileName::SafeNamePart(const std::string& text)
{
    const bool utf8 = IsValidUtf8(text);
    std::string safe;
    for (std::size_t at = 0; at < text.size();)
    {
        const std::size_t length =
            utf8 && static_cast<unsigned char>(text[at]) >= 0x80 ? Utf8SequenceLength(text, at) : 1;
        const std::string piece =
            length > 1 ? text.substr(at, length) : std::string(1, IsSafeAscii(text[at]) ? text[at] : '_');
        if (safe.size() + piece.size() > s_nMaxPartBytes)
            break;
        safe += piece;
        at += length;
    }
    return safe;
}

std::string CMediaFileName::UniqueToken()
{
    static std::atomic<unsigned long> counter{0};
    const auto wallMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::system_clock::now().time_since_epoch())
                            .count();
    return std::to_string(wallMs) + "-" + std::to_string(counter.fetch_add(1));
}

std::string CMediaFileName::DayText(time_t time)
{
    return FormatLocal(time, "%Y%m%d", "00000000");
}

std::string CMediaFileName::TimeText(time_t time)
{
    return FormatLocal(time, "%Y%m%d%H%M%S", "00000000000000");
}

std::string CMediaFileName::MakeDayFolder(const std::string& base, const std::string& day)
{
    if (base.empty())
        return std::string();
    const bool separated = base.back() == '/' || base.back() == '\\';
    const std::string folder = base + (separated ? "" : "/") + SafeNamePart(day) + "/";
    MakeFullPathDir(folder.c_str());
    std::error_code error;
    if (!fs::is_directory(folder, error) || !IsInsideFolder(base, folder + "x"))
        return std::string();
    return folder;
}

bool CMediaFileName::IsInsideFolder(const std::string& folder, const std::string& path)
{
    return IsPathInsideFolder(folder, path);
}

std::string CMediaFileName::ReserveStem(const std::string& stem, const std::vector<std::string>& extensions)
{
    const int kMaxTries = 1000;
    for (int attempt = 0; attempt <= kMaxTries; ++attempt)
    {
        const std::string candidate = attempt == 0 ? stem : stem + "-" + std::to_string(attempt);
        std::vector<std::string> made;
        int failure = 0;
        for (const std::string& extension : extensions)
        {
            if (!CreateExclusive(candidate + extension))
            {
                failure = errno;
                break;
            }
            made.push_back(candidate + extension);
        }
        if (made.size() == extensions.size())
            return candidate;
        const bool taken = failure == EEXIST;
        for (const std::string& path : made)
            ::unlink(path.c_str());
        if (!taken)
            return std::string(); // the folder refuses files: another name will not help
    }
    return std::string();
}

std::string CMediaFileName::ReservePicturePath(const std::string& base, const std::string& group,
                                               const std::string& camera, time_t time)
{
    const std::string jpg = ".jpg";
    const std::string folder = MakeDayFolder(base, DayText(time));
    if (folder.empty())
        return std::string();
    const std::string stem = ReserveStem(folder + SafeNamePart(group) + "_" + SafeNamePart(camera) + "_" +
                                             TimeText(time) + "_" + UniqueToken(),
                                         {jpg});
    if (stem.empty())
        return std::string();
    if (!IsInsideFolder(base, stem + jpg))
    {
        ::unlink((stem + jpg).c_str());
        return std::string();
    }
    return stem + jpg;
}

std::string CMediaFileName::BaseName(const std::string& path)
{
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace Dizid

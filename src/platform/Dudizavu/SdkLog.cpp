// Log files named "dudizavu_<date>_<time>_<pid>.log" in the folder the caller gives.
#include "SdkLog.h"

#include <fcntl.h>

#include <algorithm>
#include <cstdarg>
#include <ctime>
#include <dirent.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>
#include <vector>

namespace Dudizavu
{
namespace
{
constexpr size_t kKeptFiles = 10;
constexpr const char* kPrefix = "dudizavu_";

void MakeFolders(const std::string& path)
{
    for (size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1))
    {
        ::mkdir(path.substr(0, slash).c_str(), 0700);
        if (slash == std::string::npos)
        {
            break;
        }
    }
}

std::string Stamp(const char* format)
{
    const time_t now = std::time(nullptr);
    tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, format, &local);
    return text;
}
} // namespace

CSdkLog::~CSdkLog()
{
    Close();
}

bool CSdkLog::Open(int level, const std::string& directory, bool autoDelete)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_file != nullptr)
    {
        std::fclose(m_file);
        m_file = nullptr;
    }
    m_level = level;
    if (level <= 0)
    {
        return true;
    }
    std::string folder = directory.empty() ? std::string(".") : directory;
    while (folder.size() > 1 && folder.back() == '/')
    {
        folder.pop_back();
    }
    MakeFolders(folder);
    const std::string path =
        folder + "/" + kPrefix + Stamp("%Y%m%d_%H%M%S") + "_" + std::to_string(::getpid()) + ".log";
    // The operator's log: created private, not opened through a planted link.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOFOLLOW, 0600);
    m_file = fd < 0 ? nullptr : ::fdopen(fd, "a");
    if (fd >= 0 && m_file == nullptr)
    {
        ::close(fd);
    }
    if (m_file == nullptr)
    {
        m_level = 0;
        return false;
    }
    if (autoDelete)
    {
        DeleteOldFiles(folder);
    }
    return true;
}

void CSdkLog::Close()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_file != nullptr)
    {
        std::fclose(m_file);
        m_file = nullptr;
    }
    m_level = 0;
}

void CSdkLog::DeleteOldFiles(const std::string& directory) const
{
    std::vector<std::string> names;
    if (DIR* dir = ::opendir(directory.c_str()))
    {
        while (const dirent* entry = ::readdir(dir))
        {
            const std::string name = entry->d_name;
            if (name.rfind(kPrefix, 0) == 0 && name.size() > 4 &&
                name.compare(name.size() - 4, 4, ".log") == 0)
            {
                names.push_back(name);
            }
        }
        ::closedir(dir);
    }
    // Names start with the date and time, so the oldest sort first.
    std::sort(names.begin(), names.end());
    for (size_t i = 0; i + kKeptFiles < names.size(); ++i)
    {
        ::unlink((directory + "/" + names[i]).c_str());
    }
}

void CSdkLog::Write(LogLevel level, const char* format, ...)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_file == nullptr || static_cast<int>(level) > m_level)
    {
        return;
    }
    static const char* const kNames[] = {"", "ERR", "DBG", "INF"};
    std::fprintf(m_file, "%s [%s] ", Stamp("%Y-%m-%d %H:%M:%S").c_str(), kNames[static_cast<int>(level)]);
    va_list args;
    va_start(args, format);
    std::vfprintf(m_file, format, args);
    va_end(args);
    std::fputc('\n', m_file);
    std::fflush(m_file);
}
} // namespace Dudizavu

// The SDK's own log files.  Lines carry a time, a level and a text; no caller ever
// passes a password into a line.
//
// Thread-safe: Write may be called from any thread.
#pragma once

#include <cstdio>
#include <mutex>
#include <string>

namespace Dudizavu
{
enum class LogLevel
{
    Error = 1,
    Debug = 2,
    Info = 3,
};

class CSdkLog
{
public:
    ~CSdkLog();
    // level 0 turns logging off.  False when the file cannot be created.
    bool Open(int level, const std::string& directory, bool autoDelete);
    void Close();
    void Write(LogLevel level, const char* format, ...) __attribute__((format(printf, 3, 4)));

private:
    void DeleteOldFiles(const std::string& directory) const;

    std::mutex m_mutex;
    std::FILE* m_file = nullptr;
    int m_level = 0;
};
} // namespace Dudizavu

#include "module/Log/logmodule/LogModule.h"
#include "module/Log/logmodule/LogService.h"
#include "module/Log/logmodule/LogText.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

namespace
{
// How long disabling a target waits for the lines already queued to be written.
constexpr unsigned kFlushTimeoutMs = 5000;

const char* const kLevelNames[] = {"DISABLE", "ERR", "DBG", "INF"};

bool IsKnownLevel(int level)
{
    return level >= LOG_LEVEL_DISABLE && level <= LOG_LEVEL_INF;
}

// "YYYY-MM-DD hh:mm:ss" of the local time, cached per thread for the current second:
// the time-zone conversion takes a process-wide lock in the C library.
const char* LocalSecondText(time_t seconds)
{
    thread_local time_t t_cachedSecond = -1;
    thread_local char t_text[32];
    if (seconds != t_cachedSecond)
    {
        struct tm local = {};
        localtime_r(&seconds, &local);
        std::snprintf(t_text, sizeof t_text, "%04u-%02u-%02u %02u:%02u:%02u",
                      static_cast<unsigned>(local.tm_year + 1900), static_cast<unsigned>(local.tm_mon + 1),
                      static_cast<unsigned>(local.tm_mday), static_cast<unsigned>(local.tm_hour),
                      static_cast<unsigned>(local.tm_min), static_cast<unsigned>(local.tm_sec));
        t_cachedSecond = seconds;
    }
    return t_text;
}

int FormatPrefix(char* buffer, unsigned size, log_level level)
{
    struct timespec now = {};
    clock_gettime(CLOCK_REALTIME, &now);
    const unsigned millis = static_cast<unsigned>(now.tv_nsec / 1000000);
    return std::snprintf(buffer, size, "[%s.%03u][%s] ", LocalSecondText(now.tv_sec), millis,
                         kLevelNames[level]);
}
} // namespace

LogService& GetLogService()
{
    static LogService s_service;
    return s_service;
}

int StartLogService()
{
    LogService& service = GetLogService();
    DOD_MutexGuard lock(service.m_mutexService);
    service.m_bStopped = false;
    return 0;
}

int StopLogService(bool forGood)
{
    LogService& service = GetLogService();
    {
        DOD_MutexGuard lock(service.m_mutexService);
        service.m_bStopped = forGood;
    }
    return service.ServiceStop(true);
}

int EnableTarget(log_services target, const char* folder, unsigned maxSize, unsigned wrap)
{
    LogService& service = GetLogService();
    switch (target)
    {
    case LOG_TARGET_STDOUT:
        service.m_bStdoutTarget = true;
        return 0;
    case LOG_TARGET_DEBUG:
        service.m_bDebugTarget = true;
        return 0;
    case LOG_TARGET_FILE:
    {
        DOD_MutexGuard lock(service.m_mutexFile);
        service.StartWriteFile(folder, maxSize); // a refused folder leaves the target off
        service.m_bWrapIndex = wrap != 0;
        return 0;
    }
    }
    return -6;
}

int DisableTarget(log_services target)
{
    if (target != LOG_TARGET_STDOUT && target != LOG_TARGET_DEBUG && target != LOG_TARGET_FILE)
        return -6;
    LogService& service = GetLogService();
    // Lines written before the target is switched off still reach it (the last lines
    // before exit would otherwise be lost).
    service.WaitWritten(kFlushTimeoutMs);
    if (target == LOG_TARGET_STDOUT)
        service.m_bStdoutTarget = false;
    else if (target == LOG_TARGET_DEBUG)
        service.m_bDebugTarget = false;
    else
    {
        DOD_MutexGuard lock(service.m_mutexFile);
        service.DisableFileTarget();
    }
    if (!service.AnyTargetOn())
        service.ServiceStop(true);
    return 0;
}

int AdjustLogLevel(log_level level)
{
    if (!IsKnownLevel(level))
        return -6;
    GetLogService().m_nLogLevel = level;
    return 0;
}

int WriteLog(log_level level, const char* file, int /*line*/, const char* format, ...)
{
    if (file == nullptr || format == nullptr || !IsKnownLevel(level))
        return -6;
    LogService& service = GetLogService();
    if (level > service.m_nLogLevel)
        return -3;
    if (!service.AnyTargetOn())
        return -5;
    if (!service.IsStarted())
    {
        const int started = service.ServiceStart();
        if (started != 0)
            return started;
    }

    char buffer[LogService::kLineBufferSize];
    const int prefix = FormatPrefix(buffer, sizeof buffer, level);
    if (prefix < 0)
        return -7;
    // Room for the text so that CR, LF and the terminating zero still fit.
    const unsigned maxText = LogService::kLineBufferSize - 3 - static_cast<unsigned>(prefix);
    char text[LogService::kLineBufferSize];
    va_list args;
    va_start(args, format);
    const int written = std::vsnprintf(text, maxText + 1, format, args);
    va_end(args);
    if (written < 0)
        return -7;
    const std::string utf8 = LogTextAsUtf8(text, std::min(static_cast<unsigned>(written), maxText));
    const std::size_t textLength = Utf8CutLength(utf8, maxText);
    std::memcpy(buffer + prefix, utf8.data(), textLength);
    unsigned length = static_cast<unsigned>(prefix) + static_cast<unsigned>(textLength);
    buffer[length++] = '\r';
    buffer[length++] = '\n';
    buffer[length++] = '\0';
    return service.PushData(buffer, length);
}

int FormatTimeAndName(char* buffer, unsigned size, log_level level, const char* /*file*/, int /*line*/)
{
    if (buffer == nullptr || !IsKnownLevel(level))
        return -6;
    return FormatPrefix(buffer, size, level);
}

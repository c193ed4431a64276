// CPU readings of benchmark programs: their own, and the simulator's through /proc.
#pragma once

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/types.h>
#include <time.h>
#include <unistd.h>

namespace DizidBench
{
// Seconds of CPU (user + system) this process has used.
inline double OwnCpuSeconds()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// This process's CPU, user and system apart, and the times its threads went to sleep (waited).
struct tagOwnUsage
{
    double userSeconds = 0;
    double systemSeconds = 0;
    long voluntarySwitches = 0;

    tagOwnUsage operator-(const tagOwnUsage& before) const
    {
        return {userSeconds - before.userSeconds, systemSeconds - before.systemSeconds,
                voluntarySwitches - before.voluntarySwitches};
    }
};

inline tagOwnUsage OwnUsage()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return {static_cast<double>(usage.ru_utime.tv_sec) + static_cast<double>(usage.ru_utime.tv_usec) / 1e6,
            static_cast<double>(usage.ru_stime.tv_sec) + static_cast<double>(usage.ru_stime.tv_usec) / 1e6,
            usage.ru_nvcsw};
}

// Seconds of CPU (user + system) the calling thread has used: the scheduler's own count, not the
// thread's usage figures, which move in whole clock ticks (4 ms here) and so cannot time one turn.
inline double ThreadCpuSeconds()
{
    timespec used{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
    return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
}

// Seconds of CPU (user + system) another process has used (/proc/<pid>/stat), -1 when unknown.
inline double ProcessCpuSeconds(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const size_t close = text.rfind(')');
    if (close == std::string::npos)
    {
        return -1;
    }
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    unsigned long long utime = 0;
    unsigned long long stime = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i)
    {
        if (i == 14)
        {
            utime = std::stoull(field);
        }
        else if (i == 15)
        {
            stime = std::stoull(field);
        }
    }
    return static_cast<double>(utime + stime) / static_cast<double>(::sysconf(_SC_CLK_TCK));
}
} // namespace DizidBench

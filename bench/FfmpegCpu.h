// CPU that ffmpeg processes spend decoding files: the reference the benchmarks put beside the
// client's own decoding of the same data.
#pragma once

#include <string>
#include <sys/resource.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace DizidBench
{
// Decodes each MPEG-TS file with one ffmpeg process (slice threads, as many as the machine has),
// all at once; their CPU seconds, -1 when one failed.  paced: at the stream's own speed (-re).
// outputArgs go after the input: "-frames:v", "1" decodes one picture only (what starting costs);
// inputArgs before it: "-stream_loop", "3" decodes each file four times.
// singleThread: "-threads 1", the bare decode the live player is held against.
inline double FfmpegCpuSeconds(const std::vector<std::string>& files, bool paced,
                               const std::vector<std::string>& outputArgs = {},
                               const std::vector<std::string>& inputArgs = {}, bool singleThread = false)
{
    std::vector<pid_t> children;
    for (const auto& file : files)
    {
        std::vector<std::string> args = {"ffmpeg", "-nostdin", "-hide_banner", "-loglevel", "error"};
        if (singleThread)
            args.insert(args.end(), {"-threads", "1"});
        else
            args.insert(args.end(), {"-threads", "0", "-thread_type", "slice"});
        if (paced)
        {
            args.push_back("-re");
        }
        args.insert(args.end(), inputArgs.begin(), inputArgs.end());
        args.insert(args.end(), {"-f", "mpegts", "-i", file});
        args.insert(args.end(), outputArgs.begin(), outputArgs.end());
        args.insert(args.end(), {"-f", "null", "-"});
        std::vector<char*> argv;
        for (auto& arg : args)
        {
            argv.push_back(arg.data());
        }
        argv.push_back(nullptr);
        const pid_t pid = ::fork();
        if (pid == 0)
        {
            ::execvp("ffmpeg", argv.data());
            ::_exit(127);
        }
        children.push_back(pid);
    }
    double seconds = 0;
    bool failed = false;
    for (const pid_t pid : children)
    {
        int status = 0;
        rusage usage{};
        if (pid > 0 && ::wait4(pid, &status, 0, &usage) == pid && WIFEXITED(status) &&
            WEXITSTATUS(status) == 0)
        {
            seconds += static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                       static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
        }
        else
        {
            failed = true;
        }
    }
    return failed ? -1 : seconds;
}
} // namespace DizidBench

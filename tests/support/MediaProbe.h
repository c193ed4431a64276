// Checks of written media files with the FFmpeg command-line tools, run with
// an argument list (no shell).  Tests that use them fail, naming the missing
// tool, when the tools are not installed.
#pragma once

#include <cstdlib>
#include <string>
#include <vector>

#include "support/OutsidePrograms.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace DizidTest
{

struct tagToolRun
{
    bool started = false;
    int exitCode = -1;
    std::string output; // standard output and standard error together
};

// Runs a program found on PATH with the arguments and collects what it prints.
inline tagToolRun RunTool(const std::vector<std::string>& arguments)
{
    tagToolRun run;
    int pipeEnds[2];
    if (arguments.empty() || ::pipe(pipeEnds) != 0)
        return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t child = 0;
    run.started = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    char buffer[4096];
    ssize_t count;
    while ((count = ::read(pipeEnds[0], buffer, sizeof(buffer))) > 0)
        run.output.append(buffer, static_cast<std::size_t>(count));
    ::close(pipeEnds[0]);
    int status = 0;
    if (run.started && ::waitpid(child, &status, 0) == child && WIFEXITED(status))
        run.exitCode = WEXITSTATUS(status);
    return run;
}

// Empty when ffprobe and ffmpeg are installed, else what is missing and how to install it.
inline std::string MissingFFmpegTools()
{
    return MissingPrograms({{"ffprobe", "ffmpeg"}, {"ffmpeg", "ffmpeg"}});
}

// The container's duration in seconds as ffprobe reads it; negative when it cannot.
inline double ProbeDuration(const std::string& path)
{
    const tagToolRun run = RunTool(
        {"ffprobe", "-v", "error", "-show_entries", "format=duration", "-of", "default=nw=1:nk=1", path});
    if (run.exitCode != 0 || run.output.empty())
        return -1.0;
    char* end = nullptr;
    const double seconds = std::strtod(run.output.c_str(), &end);
    return end != run.output.c_str() ? seconds : -1.0;
}

// Decodes every stream of the file to nothing, as a player would; the
// complaints when it does not decode cleanly, empty when it does.
inline std::string DecodeErrors(const std::string& path)
{
    const tagToolRun run = RunTool({"ffmpeg", "-nostdin", "-v", "error", "-i", path, "-f", "null", "-"});
    if (!run.started)
        return "ffmpeg did not start";
    if (run.exitCode != 0)
        return "exit " + std::to_string(run.exitCode) + ": " + run.output;
    return run.output;
}

} // namespace DizidTest

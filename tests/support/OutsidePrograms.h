// Outside programs that tests start. A test that needs one and does not find it fails
// with a message naming the program and how to install it, never silently.
#pragma once

#include <cstdlib>
#include <initializer_list>
#include <string>

#include <unistd.h>

namespace DizidTest
{

struct tagOutsideProgram
{
    const char* Name;    // a command looked up on the PATH, or an absolute path
    const char* Package; // the Debian package that brings it
};

inline bool IsOnPath(const std::string& name)
{
    if (name.find('/') != std::string::npos)
        return ::access(name.c_str(), X_OK) == 0;
    const char* path = std::getenv("PATH");
    std::string folders = path ? path : "/usr/bin:/bin";
    std::size_t start = 0;
    while (start <= folders.size())
    {
        std::size_t end = folders.find(':', start);
        if (end == std::string::npos)
            end = folders.size();
        const std::string folder = end > start ? folders.substr(start, end - start) : ".";
        if (::access((folder + "/" + name).c_str(), X_OK) == 0)
            return true;
        start = end + 1;
    }
    return false;
}

// Empty when every program is there; otherwise one sentence per missing program.
inline std::string MissingPrograms(std::initializer_list<tagOutsideProgram> programs)
{
    std::string missing;
    for (const tagOutsideProgram& program : programs)
    {
        if (IsOnPath(program.Name))
            continue;
        missing += std::string(missing.empty() ? "" : " ") + "The program " + program.Name +
                   " is missing: run scripts/install-deps (Debian package " + program.Package + ").";
    }
    return missing;
}

} // namespace DizidTest

// The simulator of a benchmark program: started once, on first use, with the
// profile the given function writes, and kept for the program's life.
#pragma once

#include "support/DevSimProcess.h"

#include <cstdio>
#include <memory>
#include <string>

namespace Bench
{
inline Dizid::Test::CDevSimProcess& Simulator(std::string (*writeProfile)())
{
    static std::unique_ptr<Dizid::Test::CDevSimProcess> sim;
    if (!sim)
    {
        sim = std::make_unique<Dizid::Test::CDevSimProcess>(writeProfile());
        std::string error;
        if (!sim->Start(&error))
        {
            std::fprintf(stderr, "simulator: %s\n", error.c_str());
        }
    }
    return *sim;
}
} // namespace Bench

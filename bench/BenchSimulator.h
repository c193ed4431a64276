// The one simulator a benchmark program runs: started on first use with the profile that
// writeProfile gives, stopped at exit.
#pragma once

#include "support/DevSimProcess.h"

#include <cstdio>
#include <functional>
#include <memory>
#include <string>

namespace DizidBench
{

inline Dizid::Test::CDevSimProcess& BenchSimulator(const std::function<std::string()>& writeProfile)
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

} // namespace DizidBench

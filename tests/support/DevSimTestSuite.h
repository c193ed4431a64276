// GoogleTest bases for suites that run against the simulator: one simulator per
// test suite, started before its first test and stopped after its last.
// CDevSimSuite serves the sample site, CLiveSimSuite the live-stream site
// (profiles/live-site.xml).  Header-only, so the support library itself needs no
// GoogleTest.
#pragma once

#include "support/DevSimProcess.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Dizid::Test
{
template <std::string (*Profile)()>
class CSimSuite : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_sim = std::make_unique<CDevSimProcess>(Profile());
        std::string error;
        ASSERT_TRUE(s_sim->Start(&error)) << error;
    }

    static void TearDownTestSuite() { s_sim.reset(); }

    static CDevSimProcess& Sim() { return *s_sim; }

private:
    static inline std::unique_ptr<CDevSimProcess> s_sim;
};

inline std::string LiveSiteProfile()
{
    return CDevSimProcess::TestProfile("live-site.xml");
}

using CDevSimSuite = CSimSuite<&CDevSimProcess::SampleProfile>;
using CLiveSimSuite = CSimSuite<&LiveSiteProfile>;
} // namespace Dizid::Test

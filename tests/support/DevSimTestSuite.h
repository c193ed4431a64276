// A GoogleTest base for suites that run against the simulator: one simulator with
// the sample site per test suite, started before its first test and stopped after
// its last.  Header-only, so the support library itself needs no GoogleTest.
#pragma once

#include "support/DevSimProcess.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Dizid::Test
{
class CDevSimSuite : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_sim = std::make_unique<CDevSimProcess>(CDevSimProcess::SampleProfile());
        std::string error;
        ASSERT_TRUE(s_sim->Start(&error)) << error;
    }

    static void TearDownTestSuite() { s_sim.reset(); }

    static CDevSimProcess& Sim() { return *s_sim; }

private:
    static inline std::unique_ptr<CDevSimProcess> s_sim;
};
} // namespace Dizid::Test

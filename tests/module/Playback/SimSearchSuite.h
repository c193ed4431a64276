// Base of the search tests against the simulator: one simulator per test suite with the site of
// tests/fixtures/playback/search-site.xml, the SDK started around each test, log-ins, and the
// recording plans the devices answer from (built here the same way), to compare with.
#pragma once

#include "ProfileLoader.h"
#include "RecordingPlan.h"

#include "module/Playback/Private/DezTime.h"
#include "platform/Dudizavu/Dudizavu.h"
#include "support/DevSimProcess.h"

#include <gtest/gtest.h>

#include <ctime>
#include <memory>
#include <stdexcept>
#include <string>

namespace DizidTest
{

class CSimSearchSuite : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        std::string error;
        ASSERT_TRUE(DevSim::CProfileLoader::LoadFile(DIZID_PLAYBACK_PROFILE, s_site, error)) << error;
        s_sim = std::make_unique<Dizid::Test::CDevSimProcess>(DIZID_PLAYBACK_PROFILE);
        ASSERT_TRUE(s_sim->Start(&error)) << error;
    }
    static void TearDownTestSuite() { s_sim.reset(); }

    void SetUp() override
    {
        ASSERT_TRUE(DEZ_Init());
        ASSERT_TRUE(DEZ_SetConnectTime(3000, 0));
    }
    void TearDown() override { DEZ_Cleanup(); }

    static Dizid::Test::CDevSimProcess& Sim() { return *s_sim; }
    static std::string Password(const std::string& name) { return name + "-admin"; }
    static int Login(const std::string& name)
    {
        const auto& endpoint = s_sim->Device(name);
        return DEZ_Login_V30(endpoint.address.c_str(), endpoint.port, "admin", Password(name).c_str(),
                             nullptr);
    }

    static const DevSim::tagDeviceProfile& Profile(const std::string& name)
    {
        for (const auto& device : s_site.devices)
            if (device.name == name)
                return device;
        throw std::out_of_range(name);
    }
    static DevSim::CRecordingPlan Plan(const std::string& name)
    {
        return DevSim::CRecordingPlan::ForDevice(Profile(name));
    }

    static long Now() { return static_cast<long>(std::time(nullptr)); }
    // Yesterday from its first to its last second, local time: whole, settled recordings.
    static long DayBegin() { return Dizid::LocalMidnight(Dizid::LocalMidnight(Now()) - 1); }
    static long DayEnd() { return Dizid::LocalMidnight(Now()) - 1; }

private:
    static inline DevSim::tagSiteProfile s_site;
    static inline std::unique_ptr<Dizid::Test::CDevSimProcess> s_sim;
};

} // namespace DizidTest

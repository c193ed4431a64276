// GoogleTest bases for suites that run against the simulator: one simulator per test
// suite, started before its first test and stopped after its last, serving the
// sample site (CDevSimSuite), the live-stream site (CLiveSimSuite,
// profiles/live-site.xml) or another site (CDevSimSuiteOn, CSimSuite).  Header-only,
// so the support library itself needs no GoogleTest.
#pragma once

#include "platform/Dudizavu/Dudizavu.h"
#include "support/DevSimProcess.h"
#include "support/UiThreadWatch.h"
#include "support/WaitFor.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Dizid::Test
{
// The suite's site: Site::Profile() gives the profile file.
template <class Site>
class CDevSimSuiteOn : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_sim = std::make_unique<CDevSimProcess>(Site::Profile());
        std::string error;
        ASSERT_TRUE(s_sim->Start(&error)) << error;
    }

    static void TearDownTestSuite() { s_sim.reset(); }

    static CDevSimProcess& Sim() { return *s_sim; }

private:
    static inline std::unique_ptr<CDevSimProcess> s_sim;
};

struct tagSampleSite
{
    static std::string Profile() { return CDevSimProcess::SampleProfile(); }
};

// One device of each type the ability checks tell apart, each with its model's capability
// documents (tools/devsim/profiles/capability-site.xml).
struct tagCapabilitySite
{
    static std::string Profile() { return CDevSimProcess::ProfilePath("capability-site.xml"); }
};

// Small live streams (tests/support/profiles/live-site.xml).
struct tagLiveSite
{
    static std::string Profile() { return CDevSimProcess::TestProfile("live-site.xml"); }
};

// A site named by a function that gives its profile file.
template <std::string (*ProfileFn)()>
struct tagProfileSite
{
    static std::string Profile() { return ProfileFn(); }
};

template <std::string (*ProfileFn)()>
using CSimSuite = CDevSimSuiteOn<tagProfileSite<ProfileFn>>;
using CDevSimSuite = CDevSimSuiteOn<tagSampleSite>;
using CLiveSimSuite = CDevSimSuiteOn<tagLiveSite>;

// The SDK started for each test, and devices of the site logged in as admin (password
// "<device>-admin") and out again after the test, both off the UI thread.  Tests that use it link the SDK.
template <class Site>
class CDevSimLoginSuite : public CDevSimSuiteOn<Site>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(DEZ_Init());
        ASSERT_TRUE(DEZ_SetConnectTime(3000, 0));
    }

    void TearDown() override
    {
        DizidTest::OffUiThread(
            [this]
            {
                for (int id : m_logins)
                    DEZ_Logout_V30(id);
            });
        DEZ_Cleanup();
    }

    // The log-in id (a test failure when refused); info, when given, gets the device's counts.
    int LoggedIn(const std::string& device, DEZ_DEVICEINFO_V30* info = nullptr)
    {
        const tagSimEndpoint& endpoint = CDevSimSuiteOn<Site>::Sim().Device(device);
        const std::string password = device + "-admin";
        // Off the UI thread: the watch reports only the program's own device calls.  The SDK keeps its
        // last error per thread, so the reason of a refusal is read on the thread that logged in.
        std::string reason;
        const int id = DizidTest::OffUiThread(
            [&]
            {
                const int login = DEZ_Login_V30(endpoint.address.c_str(), endpoint.port, "admin",
                                                password.c_str(), info);
                if (login < 0)
                    reason = DEZ_GetErrorMsg(nullptr);
                return login;
            });
        EXPECT_GE(id, 0) << device << ": " << reason;
        m_logins.push_back(id);
        return id;
    }

    // The log-in id once the device went down (its links cut) and came back from a restart.
    int LoggedInAfterRestart(const std::string& device)
    {
        CDevSimProcess& sim = CDevSimSuiteOn<Site>::Sim();
        EXPECT_TRUE(DizidTest::WaitFor([&] { return sim.Command("links " + device) == "ok 0"; })) << device;
        const tagSimEndpoint& endpoint = sim.Device(device);
        const std::string password = device + "-admin";
        int id = -1;
        EXPECT_TRUE(DizidTest::WaitFor(
            [&]
            {
                id = DizidTest::OffUiThread(
                    [&] {
                        return DEZ_Login_V30(endpoint.address.c_str(), endpoint.port, "admin",
                                             password.c_str(), nullptr);
                    });
                return id >= 0;
            }))
            << device;
        m_logins.push_back(id);
        return id;
    }

    std::vector<int> m_logins; // in log-in order
};
} // namespace Dizid::Test

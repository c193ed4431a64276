// Base of the information-model tests against the simulator: one simulator per test suite with
// the site of tests/fixtures/devices/infomodel-site.xml, the SDK started around each test, a fresh
// database and empty managers per test, and host names answered from a table.
#pragma once

#include "InfoModelTestSupport.h"

#include "module/Public/ErrorMgr.h"
#include "platform/Dudizavu/Dudizavu.h"
#include "support/DevSimProcess.h"

#include <memory>
#include <string>

namespace DizidTest
{

class CSimInfoModelTest : public CInfoModelTest
{
protected:
    static void SetUpTestSuite()
    {
        s_sim = std::make_unique<Dizid::Test::CDevSimProcess>(DIZID_INFOMODEL_PROFILE);
        std::string error;
        ASSERT_TRUE(s_sim->Start(&error)) << error;
    }
    static void TearDownTestSuite() { s_sim.reset(); }

    void SetUp() override
    {
        CInfoModelTest::SetUp();
        ASSERT_TRUE(DEZ_Init());
        ASSERT_TRUE(DEZ_SetConnectTime(3000, 0));
    }
    void TearDown() override
    {
        CInfoModelTest::TearDown();
        DEZ_SetExceptionCallBack_V30(0, nullptr, nullptr, nullptr);
        DEZ_Cleanup();
    }

    static Dizid::Test::CDevSimProcess& Sim() { return *s_sim; }
    static const Dizid::Test::tagSimEndpoint& Endpoint(const std::string& name)
    {
        return s_sim->Device(name);
    }
    static std::string Password(const std::string& name) { return name + "-admin"; }

    // The simulated device registered by address under its own name.
    Dizid::CHandle<Dizid::CDevice> AddDevice(const std::string& name)
    {
        const auto& endpoint = Endpoint(name);
        return Devices().CreateDeviceByIP(name, endpoint.address, endpoint.port, "admin", Password(name), "");
    }
    Dizid::CHandle<Dizid::CNVR> AddNVR(const std::string& name)
    {
        const auto& endpoint = Endpoint(name);
        return NVRs().CreateNVRByIP(name, endpoint.address, endpoint.port, "admin", Password(name));
    }

    // An SDK log-in of the test's own, to shape the device's records.
    static int OwnLogin(const std::string& name)
    {
        const auto& endpoint = Endpoint(name);
        return DEZ_Login_V30(endpoint.address.c_str(), endpoint.port, "admin", Password(name).c_str(),
                             nullptr);
    }

    static uint64_t OwnError(uint32_t number)
    {
        return Dizid::CErrorMgr::CreateErrorCode(Dizid::CErrorMgr::MainInfoModel, Dizid::CErrorMgr::SubOwn,
                                                 number);
    }
    static uint64_t SdkError(uint32_t number)
    {
        return Dizid::CErrorMgr::CreateErrorCode(Dizid::CErrorMgr::MainInfoModel,
                                                 Dizid::CErrorMgr::SubDeviceSdk, number);
    }

    CNameTable m_names;

protected:
    // Suites on another site start their own simulator here.
    static inline std::unique_ptr<Dizid::Test::CDevSimProcess> s_sim;
};

} // namespace DizidTest

// Base of the tests that search and play through the device manager's devices against the
// simulator: a test database and the devices made by a test, cleared after it.
#pragma once

#include "SimSearchSuite.h"

#include "module/InfoMgr/DeviceMgr/Device/DeviceMgr.h"
#include "module/Public/Singleton.h"
#include "support/TestDatabase.h"

#include <memory>
#include <string>

namespace DizidTest
{

class CSimDeviceSuite : public CSimSearchSuite
{
protected:
    void SetUp() override
    {
        CSimSearchSuite::SetUp();
        m_database = std::make_unique<CTestDatabase>();
    }
    void TearDown() override
    {
        Devices().ClearWithoutDB();
        m_database.reset();
        CSimSearchSuite::TearDown();
    }

    static Dizid::CDeviceMgr& Devices() { return *Dizid::CSingleton<Dizid::CDeviceMgr>::Instance(); }

    // The simulated device of that name, made in the device manager and logged in.
    static Dizid::CHandle<Dizid::CDevice> LoggedIn(const std::string& name)
    {
        const auto& endpoint = Sim().Device(name);
        Dizid::CHandle<Dizid::CDevice> device =
            Devices().CreateDeviceByIP(name, endpoint.address, endpoint.port, "admin", Password(name), "");
        EXPECT_TRUE(device->Login()) << std::hex << device->GetLastErrorCode();
        return device;
    }

private:
    std::unique_ptr<CTestDatabase> m_database;
};

} // namespace DizidTest

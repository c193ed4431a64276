// Shared fixture of the SDK integration tests: the simulator with the sample site,
// the SDK started around each test, and log-in helpers.
#pragma once

#include "platform/DevWire/WireSocket.h"
#include "platform/Dudizavu/Dudizavu.h"
#include "support/DevSimTestSuite.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <ctime>
#include <memory>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>

namespace Dizid::Test
{
// A moment as the SDK takes it: local time.
inline DEZ_TIME LocalDezTime(std::time_t t)
{
    std::tm local{};
    localtime_r(&t, &local);
    return DEZ_TIME{static_cast<uint32_t>(local.tm_year + 1900), static_cast<uint32_t>(local.tm_mon + 1),
                    static_cast<uint32_t>(local.tm_mday),        static_cast<uint32_t>(local.tm_hour),
                    static_cast<uint32_t>(local.tm_min),         static_cast<uint32_t>(local.tm_sec)};
}

class CDudizavuTest : public CDevSimSuite
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(DEZ_Init());
        ASSERT_TRUE(DEZ_SetConnectTime(3000, 0));
    }

    void TearDown() override
    {
        DEZ_SetExceptionCallBack_V30(0, nullptr, nullptr, nullptr);
        DEZ_Cleanup();
    }

    // The sample profile's password of a device's admin account.
    static std::string AdminPassword(const std::string& device) { return device + "-admin"; }

    static int Login(const std::string& device, DEZ_DEVICEINFO_V30* info = nullptr)
    {
        const tagSimEndpoint& endpoint = Sim().Device(device);
        return DEZ_Login_V30(endpoint.address.c_str(), endpoint.port, "admin", AdminPassword(device).c_str(),
                             info);
    }

    // A loopback port that was free a moment ago: nothing listens there.
    static uint16_t UnusedPort()
    {
        int fd = DevWire::ListenTcp("127.0.0.1", 0);
        sockaddr_in bound{};
        socklen_t length = sizeof bound;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&bound), &length);
        DevWire::CloseSocket(fd);
        return ntohs(bound.sin_port);
    }
};
} // namespace Dizid::Test

// LAN discovery against the simulator's sample site: every device reported once, changes and
// departures reported, proved network changes and password restores, and no report after stop.
#include "platform/Pdisc/Pdisc.h"
#include "platform/Pdisc/PdiscWire.h"
#include "support/DevSimTestSuite.h"
#include "support/WaitFor.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace
{
struct tagReports
{
    std::mutex mutex;
    std::vector<std::pair<int, std::string>> seen; // result, serial
    std::map<std::string, tagPDISC_DEVICE_INFO> last;

    size_t Count(int result)
    {
        std::lock_guard<std::mutex> lock(mutex);
        size_t count = 0;
        for (const auto& report : seen)
            count += report.first == result ? 1 : 0;
        return count;
    }
    size_t Total()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return seen.size();
    }
    tagPDISC_DEVICE_INFO Last(const std::string& serial)
    {
        std::lock_guard<std::mutex> lock(mutex);
        return last[serial];
    }
};

void OnReport(const tagPDISC_DEVICE_INFO* info, void* user)
{
    auto* reports = static_cast<tagReports*>(user);
    std::lock_guard<std::mutex> lock(reports->mutex);
    reports->seen.emplace_back(info->iResult, info->szSerialNo);
    reports->last[info->szSerialNo] = *info;
}

class PdiscSimTest : public Dizid::Test::CDevSimSuite
{
protected:
    void SetUp() override
    {
        PDISC_SetInquiryTarget(Sim().Control().address.c_str(), Pdisc::kDefaultPort);
        PDISC_SetRepeatInterval(15000);
        ASSERT_EQ(PDISC_Start_V30(&OnReport, 1, &m_reports), 1);
    }
    void TearDown() override { PDISC_Stop(); }
    bool AllOnline()
    {
        return DizidTest::WaitFor([&]
                                  { return m_reports.Count(PDISC_RESULT_ONLINE) == Sim().Devices().size(); });
    }
    tagReports m_reports;
};
} // namespace

// Each device once, with the simulator's address, port and serial; a second inquiry repeats
// nothing; NVRs announce the NVR code.
TEST_F(PdiscSimTest, ReportsEveryDeviceOnce)
{
    ASSERT_TRUE(AllOnline()) << m_reports.Total();
    ASSERT_EQ(PDISC_SendInquiry(), 1);
    ASSERT_EQ(PDISC_Start_V30(&OnReport, 1, &m_reports), 0) << "one discovery at a time";
    for (const auto& device : Sim().Devices())
    {
        const tagPDISC_DEVICE_INFO info = m_reports.Last(device.serial);
        EXPECT_STREQ(info.szIpv4Addr, device.address.c_str());
        EXPECT_EQ(info.iPort, device.port);
        EXPECT_EQ(info.dwDevType == 0x9F00u, device.name.rfind("nvr", 0) == 0) << device.name;
    }
    EXPECT_EQ(m_reports.Total(), Sim().Devices().size());
}

// A restarted device is reported offline, then online again.
TEST_F(PdiscSimTest, ReportsADeviceThatLeavesAndReturns)
{
    ASSERT_TRUE(AllOnline());
    ASSERT_TRUE(Sim().RestartDevice("ipc2", 1500));
    ASSERT_TRUE(DizidTest::WaitFor([&] { return m_reports.Count(PDISC_RESULT_OFFLINE) == 1; }));
    ASSERT_TRUE(DizidTest::WaitFor(
        [&] { return m_reports.Count(PDISC_RESULT_ONLINE) == Sim().Devices().size() + 1; }));
}

// Only the administrator password proves a change (an empty one is refused at once); the change
// comes back as a changed report.  A restore needs the device's reset code.
TEST_F(PdiscSimTest, ProvedNetworkChangeAndPasswordRestore)
{
    ASSERT_TRUE(AllOnline());
    const auto& device = Sim().Device("ipc1");
    const tagPDISC_DEVICE_INFO info = m_reports.Last(device.serial);
    tagPDISC_NET_PARAM request;
    std::memset(&request, 0, sizeof request);
    std::strcpy(request.szIpv4Addr, "127.0.0.99");
    std::strcpy(request.szIpv4Mask, "255.255.0.0");
    request.wPort = 8123;
    EXPECT_EQ(PDISC_ModifyDeviceNetParam(info.szMac, "", &request), 0);
    EXPECT_EQ(PDISC_ModifyDeviceNetParam(info.szMac, "wrong", &request), 0);
    EXPECT_EQ(m_reports.Count(PDISC_RESULT_CHANGED), 0u);
    ASSERT_EQ(PDISC_ModifyDeviceNetParam(info.szMac, "ipc1-admin", &request), 1);
    ASSERT_TRUE(DizidTest::WaitFor([&] { return m_reports.Count(PDISC_RESULT_CHANGED) == 1; }));
    const tagPDISC_DEVICE_INFO changed = m_reports.Last(device.serial);
    EXPECT_STREQ(changed.szIpv4Addr, "127.0.0.99");
    EXPECT_EQ(changed.iPort, 8123);

    EXPECT_EQ(PDISC_ResetDefaultPasswd(device.serial.c_str(), "not-the-code"), 0);
    EXPECT_EQ(PDISC_ResetDefaultPasswd(device.serial.c_str(), ""), 0);
    EXPECT_EQ(PDISC_ResetDefaultPasswd(device.serial.c_str(), device.serial.c_str()), 1);
}

// After stop returns no report arrives: a second discovery hears a departure the first never sees.
TEST_F(PdiscSimTest, NoReportAfterStop)
{
    ASSERT_TRUE(AllOnline());
    ASSERT_EQ(PDISC_Stop(), 1);
    const size_t total = m_reports.Total();
    tagReports later;
    ASSERT_EQ(PDISC_Start_V30(&OnReport, 1, &later), 1);
    ASSERT_TRUE(
        DizidTest::WaitFor([&] { return later.Count(PDISC_RESULT_ONLINE) == Sim().Devices().size(); }));
    ASSERT_TRUE(Sim().RestartDevice("ipc2", 300));
    ASSERT_TRUE(DizidTest::WaitFor([&] { return later.Count(PDISC_RESULT_OFFLINE) == 1; }));
    ASSERT_EQ(PDISC_Stop(), 1);
    EXPECT_EQ(m_reports.Total(), total);
    EXPECT_EQ(PDISC_Stop(), 0);
}

// The proofs: a proof is bound to its nonce and its fields.
TEST(PdiscWire, ProofsBindNonceAndFields)
{
    const std::string proof = Pdisc::ModifyProof("pw", "n1", "mac", "1.2.3.4", "255.0.0.0", "8000");
    EXPECT_TRUE(
        Pdisc::SameProof(proof, Pdisc::ModifyProof("pw", "n1", "mac", "1.2.3.4", "255.0.0.0", "8000")));
    EXPECT_FALSE(
        Pdisc::SameProof(proof, Pdisc::ModifyProof("pw", "n2", "mac", "1.2.3.4", "255.0.0.0", "8000")));
    EXPECT_FALSE(
        Pdisc::SameProof(proof, Pdisc::ModifyProof("pw", "n1", "mac", "1.2.3.5", "255.0.0.0", "8000")));
    EXPECT_EQ(proof.find("pw"), std::string::npos);
    const Pdisc::Message decoded = Pdisc::Decode(Pdisc::Encode({{"op", "hello"}, {"serial", "S1"}}));
    EXPECT_EQ(Pdisc::Field(decoded, "op"), "hello");
    EXPECT_EQ(Pdisc::Field(decoded, "serial"), "S1");
    EXPECT_NE(Pdisc::NewNonce(), Pdisc::NewNonce());
}

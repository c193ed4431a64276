// The simulator as a program: malformed and truncated requests never stop it, and
// a profile with errors is refused with its line and a non-zero exit code.
#include "platform/DevWire/WireSocket.h"
#include "platform/Dudizavu/Dudizavu.h"
#include "support/DevSimTestSuite.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

namespace Dizid::Test
{
namespace
{
class CRawConnection
{
public:
    explicit CRawConnection(const tagSimEndpoint& endpoint)
    {
        DevWire::IoStatus status;
        m_fd = DevWire::ConnectTcp(endpoint.address, endpoint.port, DevWire::DeadlineIn(2000), status);
    }
    ~CRawConnection() { DevWire::CloseSocket(m_fd); }

    bool Send(const std::vector<uint8_t>& bytes)
    {
        return DevWire::SendAll(m_fd, bytes.data(), bytes.size(), DevWire::DeadlineIn(2000)) ==
               DevWire::IoStatus::Ok;
    }

    bool SendFrame(uint16_t code, const std::vector<uint8_t>& payload)
    {
        return DevWire::SendFrame(m_fd, code, ++m_sequence, payload, DevWire::DeadlineIn(2000)) ==
               DevWire::IoStatus::Ok;
    }

    // The status of the next answer; INT32_MIN when none comes (the device closed).
    int32_t Answer()
    {
        DevWire::tagFrame frame;
        if (DevWire::RecvFrame(m_fd, frame, DevWire::DeadlineIn(2000)) != DevWire::IoStatus::Ok)
        {
            return INT32_MIN;
        }
        DevWire::CReader reader(frame.payload);
        int32_t status = INT32_MIN;
        reader.I32(status);
        return status;
    }

    bool ClosedByPeer()
    {
        uint8_t byte;
        return DevWire::RecvAll(m_fd, &byte, 1, DevWire::DeadlineIn(2000)) == DevWire::IoStatus::Closed;
    }

    int Fd() const { return m_fd; }

private:
    int m_fd = -1;
    uint32_t m_sequence = 0;
};

std::vector<uint8_t> Hello()
{
    DevWire::CWriter writer;
    writer.U16(DevWire::kProtocolVersion);
    return writer.Data();
}
} // namespace

class CSimulatorRobustnessTest : public CDevSimSuite
{
protected:
    static bool StillServes()
    {
        DEZ_Init();
        const tagSimEndpoint& dvr = Sim().Device("dvr1");
        const int id = DEZ_Login_V30(dvr.address.c_str(), dvr.port, "admin", "dvr1-admin", nullptr);
        const bool ok = id >= 0 && DEZ_Logout_V30(id);
        DEZ_Cleanup();
        return ok;
    }
};

// Payloads that do not fit their request are answered with "bad data" and the
// connection goes on; requests out of order are answered with "order".
TEST_F(CSimulatorRobustnessTest, MalformedPayloadsAreAnsweredAndServingGoesOn)
{
    CRawConnection raw(Sim().Device("dvr1"));
    ASSERT_TRUE(raw.SendFrame(DevWire::kGetConfig, {}));
    EXPECT_EQ(raw.Answer(), DEZ_ERR_ORDER); // before hello and log-in
    ASSERT_TRUE(raw.SendFrame(DevWire::kHello, {1}));
    EXPECT_EQ(raw.Answer(), DEZ_ERR_BAD_DATA); // truncated version
    ASSERT_TRUE(raw.SendFrame(DevWire::kHello, Hello()));
    EXPECT_EQ(raw.Answer(), DEZ_ERR_NONE);
    const std::vector<std::vector<uint8_t>> logins = {
        {},                              // nothing
        {0xFF, 0xFF, 'a'},               // a text longer than the payload
        {5, 0, 'a', 'd', 'm', 'i', 'n'}, // no proof
    };
    for (const auto& payload : logins)
    {
        ASSERT_TRUE(raw.SendFrame(DevWire::kLogin, payload));
        EXPECT_EQ(raw.Answer(), DEZ_ERR_BAD_DATA);
    }
    ASSERT_TRUE(raw.SendFrame(0x7777, {1, 2, 3}));
    EXPECT_EQ(raw.Answer(), DEZ_ERR_UNSUPPORTED);
    EXPECT_TRUE(StillServes());
}

// Frames whose header cannot be read end that connection only; a client that
// goes away mid-frame harms no one.
TEST_F(CSimulatorRobustnessTest, BrokenFramesEndOnlyTheirConnection)
{
    {
        CRawConnection raw(Sim().Device("dvr2"));
        ASSERT_TRUE(raw.Send(std::vector<uint8_t>(64, 0x5A))); // no magic
        EXPECT_TRUE(raw.ClosedByPeer());
    }
    {
        CRawConnection raw(Sim().Device("dvr2"));
        DevWire::tagFrameHeader header;
        header.code = DevWire::kHello;
        header.length = 0xFFFFFFF0; // far over the limit
        std::vector<uint8_t> bytes(DevWire::kHeaderSize);
        DevWire::EncodeHeader(header, bytes.data());
        ASSERT_TRUE(raw.Send(bytes));
        EXPECT_TRUE(raw.ClosedByPeer());
    }
    {
        CRawConnection raw(Sim().Device("dvr2"));
        DevWire::tagFrameHeader header;
        header.code = DevWire::kHello;
        header.length = 100;
        std::vector<uint8_t> bytes(DevWire::kHeaderSize + 10);
        DevWire::EncodeHeader(header, bytes.data());
        ASSERT_TRUE(raw.Send(bytes)); // then the client vanishes mid-frame
    }
    for (const char* endpoint : {"ipserver", "sms"})
    {
        SCOPED_TRACE(endpoint);
        CRawConnection raw(std::string(endpoint) == "sms" ? Sim().Sms("sms1") : Sim().IpServer());
        ASSERT_TRUE(raw.SendFrame(DevWire::kResolve, {0xFF, 0xFF, 0xFF, 0x7F}));
        EXPECT_NE(raw.Answer(), 0);
    }
    EXPECT_EQ(Sim().Command("frobnicate dvr1"), "error unknown command frobnicate");
    EXPECT_EQ(Sim().Command("drop nosuchdevice"), "error no device nosuchdevice");
    EXPECT_EQ(Sim().Command("stall dvr1 -5"), "error stall takes milliseconds (0-600000)");
    EXPECT_TRUE(StillServes());
    EXPECT_EQ(Sim().LinkCount("dvr2"), 0);
}

// A profile with an error names the file and the line and ends the program with a
// non-zero code; so do bad arguments.  Asking for help is not an error.
TEST(SimulatorProgram, RefusesBadProfilesAndArguments)
{
    const std::string path = ::testing::TempDir() + "bad-profile.xml";
    {
        std::ofstream file(path);
        file << "<site>\n  <device name='a' type='DVR' serial='s'>\n    <user name='u' password='p'/>\n"
                "    <disk capacityMB='oops'/>\n  </device>\n</site>\n";
    }
    std::string message;
    EXPECT_EQ(CDevSimProcess::RunToExit({"--profile", path}, &message, 10000), 2);
    EXPECT_NE(message.find(path + ":4: attribute 'capacityMB'"), std::string::npos) << message;
    EXPECT_EQ(CDevSimProcess::RunToExit({"--profile", path + ".missing"}, &message, 10000), 2);
    EXPECT_NE(message.find("cannot read"), std::string::npos) << message;
    EXPECT_EQ(CDevSimProcess::RunToExit({"--frobnicate"}, &message, 10000), 2);
    EXPECT_NE(message.find("usage"), std::string::npos);
    EXPECT_EQ(CDevSimProcess::RunToExit({"--help"}, &message, 10000), 0);
    EXPECT_EQ(CDevSimProcess::RunToExit({"--profile", path, "--help"}, &message, 10000), 0);
    EXPECT_EQ(
        CDevSimProcess::RunToExit(
            {"--profile", CDevSimProcess::SampleProfile(), "--address-base", "10.1.2.3"}, &message, 10000),
        2);
    EXPECT_NE(message.find("127.0.0.0/8"), std::string::npos);
}
} // namespace Dizid::Test

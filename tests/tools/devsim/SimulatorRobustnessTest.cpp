// The simulator as a program: malformed and truncated requests never stop it, and
// a profile with errors is refused with its line and a non-zero exit code.
#include "platform/DevWire/LinkTls.h"
#include "platform/DevWire/WireSocket.h"
#include "platform/Dudizavu/Dudizavu.h"
#include "support/DevSimTestSuite.h"
#include "support/WaitFor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string_view>
#include <thread>

namespace Dizid::Test
{
namespace
{
std::vector<uint8_t> Hello()
{
    DevWire::CWriter writer;
    writer.U16(DevWire::kProtocolVersion);
    return writer.Data();
}

class CRawConnection
{
public:
    // tls: the device's links run inside TLS (the IP server and stream media server links
    // are plain).
    explicit CRawConnection(const tagSimEndpoint& endpoint, bool tls = true)
    {
        DevWire::IoStatus status;
        m_fd = DevWire::ConnectTcp(endpoint.address, endpoint.port, DevWire::DeadlineIn(2000), status);
        if (tls && m_fd >= 0)
        {
            m_tls = DevWire::CLinkTls::Connect(m_fd, DevWire::DeadlineIn(2000), status);
        }
    }
    ~CRawConnection() { DevWire::CloseSocket(m_fd); }

    bool Send(const std::vector<uint8_t>& bytes)
    {
        return DevWire::SendAll(m_fd, m_tls.get(), bytes.data(), bytes.size(), DevWire::DeadlineIn(2000)) ==
               DevWire::IoStatus::Ok;
    }

    bool SendFrame(uint16_t code, const std::vector<uint8_t>& payload)
    {
        return DevWire::SendFrame(m_fd, m_tls.get(), code, ++m_sequence, payload,
                                  DevWire::DeadlineIn(2000)) == DevWire::IoStatus::Ok;
    }

    // The status of the next answer; INT32_MIN when none comes (the device closed).
    int32_t Answer(std::vector<uint8_t>* body = nullptr)
    {
        DevWire::tagFrame frame;
        if (DevWire::RecvFrame(m_fd, m_tls.get(), frame, DevWire::DeadlineIn(2000)) != DevWire::IoStatus::Ok)
        {
            return INT32_MIN;
        }
        DevWire::CReader reader(frame.payload);
        int32_t status = INT32_MIN;
        reader.I32(status);
        if (body != nullptr && reader.Ok())
        {
            body->assign(frame.payload.begin() + 4, frame.payload.end());
        }
        return status;
    }

    // Says hello; false when the device refused.
    bool Greet() { return SendFrame(DevWire::kHello, Hello()) && Answer() == DEZ_ERR_NONE; }

    int32_t Login(std::string_view password, std::vector<uint8_t>* body = nullptr)
    {
        DevWire::CWriter login;
        login.Text("admin").Text(password);
        return SendFrame(DevWire::kLogin, login.Data()) ? Answer(body) : INT32_MIN;
    }

    bool ClosedByPeer()
    {
        DevWire::tagFrame frame;
        return DevWire::RecvFrame(m_fd, m_tls.get(), frame, DevWire::DeadlineIn(2000)) ==
               DevWire::IoStatus::Closed;
    }

    int Fd() const { return m_fd; }

private:
    int m_fd = -1;
    std::shared_ptr<DevWire::CLinkTls> m_tls;
    uint32_t m_sequence = 0;
};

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
        {5, 0, 'a', 'd', 'm', 'i', 'n'}, // no password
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
        // A client that speaks no TLS gets nothing: its frame ends the handshake and the link.
        CRawConnection plain(Sim().Device("dvr2"), false);
        ASSERT_TRUE(plain.SendFrame(DevWire::kHello, Hello()));
        EXPECT_EQ(plain.Answer(), INT32_MIN);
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
        CRawConnection raw(std::string(endpoint) == "sms" ? Sim().Sms("sms1") : Sim().IpServer(), false);
        ASSERT_TRUE(raw.SendFrame(DevWire::kResolve, {0xFF, 0xFF, 0xFF, 0x7F}));
        EXPECT_NE(raw.Answer(), 0);
    }
    EXPECT_EQ(Sim().Command("frobnicate dvr1"), "error unknown command frobnicate");
    EXPECT_EQ(Sim().Command("drop nosuchdevice"), "error no device nosuchdevice");
    EXPECT_EQ(Sim().Command("stall dvr1 -5"), "error stall takes milliseconds (0-600000)");
    EXPECT_TRUE(StillServes());
    EXPECT_EQ(Sim().LinkCount("dvr2"), 0);
}

// A request waiting in a stall is counted until the stall is lifted and it is answered, so a
// test can wait for its request to reach a stalled device.
TEST_F(CSimulatorRobustnessTest, HeldCountsTheRequestsWaitingInAStall)
{
    const auto held = [] { return Sim().Command("held dvr1"); };
    EXPECT_EQ(held(), "ok 0");
    ASSERT_TRUE(Sim().Stall("dvr1", 600000));
    CRawConnection raw(Sim().Device("dvr1"));
    ASSERT_TRUE(raw.SendFrame(DevWire::kHello, Hello()));
    EXPECT_TRUE(DizidTest::WaitFor([&] { return held() == "ok 1"; })) << held();
    ASSERT_TRUE(Sim().Stall("dvr1", 0));
    EXPECT_EQ(raw.Answer(), DEZ_ERR_NONE);
    EXPECT_EQ(held(), "ok 0");
    EXPECT_EQ(Sim().Command("held nosuchdevice"), "error no device nosuchdevice");
}

// A few wrong passwords, and the device closes the connection: guesses cost a connection and a
// handshake each.
TEST_F(CSimulatorRobustnessTest, LogInGuessesAreFewPerConnection)
{
    CRawConnection raw(Sim().Device("dvr1"));
    ASSERT_TRUE(raw.Greet());
    for (unsigned failure = 1; failure <= DevWire::kMaxLoginFailures; ++failure)
    {
        EXPECT_EQ(raw.Login("guess"), DEZ_ERR_PASSWORD) << failure;
    }
    EXPECT_TRUE(raw.ClosedByPeer());
    CRawConnection right(Sim().Device("dvr1"));
    ASSERT_TRUE(right.Greet());
    EXPECT_EQ(right.Login("dvr1-admin"), DEZ_ERR_NONE);
    EXPECT_TRUE(StillServes());
}

// A secondary link opens only with the log-in's session id and the link token its answer gave
// (both inside TLS): a session id alone, another token or an unknown session opens nothing.
TEST_F(CSimulatorRobustnessTest, SecondaryLinksNeedTheLogInsLinkToken)
{
    CRawConnection login(Sim().Device("dvr1"));
    ASSERT_TRUE(login.Greet());
    std::vector<uint8_t> body;
    ASSERT_EQ(login.Login("dvr1-admin", &body), DEZ_ERR_NONE);
    ASSERT_EQ(body.size(), sizeof(DEZ_DEVICEINFO_V30) + DevWire::kTokenSize + DevWire::kLinkTokenSize);
    const std::vector<uint8_t> session(body.begin() + sizeof(DEZ_DEVICEINFO_V30),
                                       body.begin() + sizeof(DEZ_DEVICEINFO_V30) + DevWire::kTokenSize);
    const std::vector<uint8_t> token(body.end() - DevWire::kLinkTokenSize, body.end());
    std::vector<uint8_t> otherToken = token;
    otherToken.back() ^= 0x01;
    std::vector<uint8_t> otherSession = session;
    otherSession.front() ^= 0x01;
    const struct
    {
        const char* what;
        std::vector<uint8_t> session;
        std::vector<uint8_t> token;
        int32_t status;
    } cases[] = {
        {"no token", session, {}, DEZ_ERR_BAD_DATA},
        {"another token", session, otherToken, DEZ_ERR_PASSWORD},
        {"an unknown session", otherSession, token, DEZ_ERR_USER_ID},
        {"its own", session, token, DEZ_ERR_NONE},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        CRawConnection link(Sim().Device("dvr1"));
        ASSERT_TRUE(link.Greet());
        DevWire::CWriter open;
        open.Raw(c.session.data(), c.session.size()).Raw(c.token.data(), c.token.size());
        ASSERT_TRUE(link.SendFrame(DevWire::kAlarmOpen, open.Data()));
        EXPECT_EQ(link.Answer(), c.status);
    }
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

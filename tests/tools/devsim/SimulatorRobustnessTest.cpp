// The simulator as a program: malformed and truncated requests never stop it, and
// a profile with errors is refused with its line and a non-zero exit code.
#include "platform/DevWire/WireSocket.h"
#include "platform/Dudizavu/Dudizavu.h"
#include "support/DevSimTestSuite.h"
#include "support/WaitFor.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string_view>
#include <thread>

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
    int32_t Answer(std::vector<uint8_t>* body = nullptr)
    {
        DevWire::tagFrame frame;
        if (DevWire::RecvFrame(m_fd, frame, DevWire::DeadlineIn(2000)) != DevWire::IoStatus::Ok)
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

    // Says hello with a fresh nonce of ours; false when the device refused.
    bool Greet(uint8_t (&client)[DevWire::kNonceSize], uint8_t (&device)[DevWire::kNonceSize])
    {
        DevWire::RandomBytes(client, sizeof client);
        DevWire::CWriter hello;
        hello.U16(DevWire::kProtocolVersion).Raw(client, sizeof client);
        std::vector<uint8_t> body;
        if (!SendFrame(DevWire::kHello, hello.Data()) || Answer(&body) != DEZ_ERR_NONE ||
            body.size() != 2 + DevWire::kNonceSize)
        {
            return false;
        }
        std::copy(body.begin() + 2, body.end(), device);
        return true;
    }

    int32_t Login(const std::vector<uint8_t>& proof, std::vector<uint8_t>* body = nullptr)
    {
        DevWire::CWriter login;
        login.Text("admin").Raw(proof.data(), proof.size());
        return SendFrame(DevWire::kLogin, login.Data()) ? Answer(body) : INT32_MIN;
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

// The log-in proof of the account admin for a password guessed.
std::vector<uint8_t> AdminProof(std::string_view password, const DevWire::tagNonces& nonces)
{
    return DevWire::LoginProof(DevWire::LoginKey(password, nonces, "admin"), nonces, "admin");
}

std::vector<uint8_t> Hello()
{
    DevWire::CWriter writer;
    writer.U16(DevWire::kProtocolVersion)
        .Raw(std::vector<uint8_t>(DevWire::kNonceSize, 7).data(), DevWire::kNonceSize);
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

// A wrong log-in proof spends the nonces it was made for, so a proof made for them
// is refused afterwards; after a few failures the device closes the connection.
TEST_F(CSimulatorRobustnessTest, LogInGuessesSpendTheNonceAndAreFew)
{
    CRawConnection raw(Sim().Device("dvr1"));
    uint8_t client[DevWire::kNonceSize];
    uint8_t device[DevWire::kNonceSize];
    ASSERT_TRUE(raw.Greet(client, device));
    EXPECT_EQ(raw.Login(AdminProof("guess", {device, client})), DEZ_ERR_PASSWORD);
    EXPECT_EQ(raw.Login(AdminProof("dvr1-admin", {device, client})), DEZ_ERR_ORDER);
    for (unsigned failure = 2; failure <= DevWire::kMaxProofFailures; ++failure)
    {
        uint8_t spent[DevWire::kNonceSize];
        std::copy(std::begin(device), std::end(device), spent);
        ASSERT_TRUE(raw.Greet(client, device));
        EXPECT_FALSE(std::equal(std::begin(device), std::end(device), spent));
        EXPECT_EQ(raw.Login(AdminProof("guess", {device, client})), DEZ_ERR_PASSWORD);
    }
    EXPECT_TRUE(raw.ClosedByPeer());
    EXPECT_TRUE(StillServes());
}

// A recorded log-in costs a guesser a slow derivation per password: the proof the device takes is an
// HMAC keyed with PBKDF2-HMAC-SHA256 of the password, salted with both nonces and the user, at the
// iterations the device's nonce announces (no fewer than the floor clients hold it to); a proof
// keyed with the password itself is refused.
TEST_F(CSimulatorRobustnessTest, ARecordedLogInCostsASlowDerivationPerGuess)
{
    CRawConnection raw(Sim().Device("dvr1"));
    uint8_t client[DevWire::kNonceSize];
    uint8_t device[DevWire::kNonceSize];
    const std::string_view password = "dvr1-admin";
    // What a guesser recomputes for each password, written out with OpenSSL alone.
    const auto message = [&](std::string_view label)
    {
        std::vector<uint8_t> bytes(label.begin(), label.end());
        bytes.push_back(0);
        bytes.insert(bytes.end(), std::begin(device), std::end(device));
        bytes.insert(bytes.end(), std::begin(client), std::end(client));
        bytes.insert(bytes.end(), {'a', 'd', 'm', 'i', 'n'});
        return bytes;
    };
    const auto hmac = [&](const void* key, size_t keySize)
    {
        const std::vector<uint8_t> bytes = message("client");
        std::vector<uint8_t> mac(DevWire::kProofSize);
        unsigned int length = 0;
        HMAC(EVP_sha256(), key, int(keySize), bytes.data(), bytes.size(), mac.data(), &length);
        return mac;
    };
    const auto announced = [&]
    {
        return uint32_t(device[12]) | uint32_t(device[13]) << 8 | uint32_t(device[14]) << 16 |
               uint32_t(device[15]) << 24;
    };
    const auto slowProof = [&]
    {
        const std::vector<uint8_t> salt = message("");
        std::vector<uint8_t> key(32);
        EXPECT_EQ(PKCS5_PBKDF2_HMAC(password.data(), int(password.size()), salt.data(), int(salt.size()),
                                    int(announced()), EVP_sha256(), int(key.size()), key.data()),
                  1);
        return hmac(key.data(), key.size());
    };
    ASSERT_TRUE(raw.Greet(client, device));
    EXPECT_GE(announced(), DevWire::kMinLoginIterations);
    EXPECT_EQ(raw.Login(hmac(password.data(), password.size())), DEZ_ERR_PASSWORD)
        << "a proof keyed with the password itself";
    ASSERT_TRUE(raw.Greet(client, device));
    EXPECT_EQ(raw.Login(slowProof()), DEZ_ERR_NONE);
}

// A device that announces fewer iterations than the floor (or more than the ceiling) gets no proof to
// test guesses against: the client refuses it before it sends one.
TEST_F(CSimulatorRobustnessTest, TheClientSendsNoProofToADeviceAskingForLittleWork)
{
    DEZ_Init();
    const tagSimEndpoint& dvr = Sim().Device("dvr1");
    const auto logins = [] { return Sim().Command("logins dvr1"); };
    for (const uint32_t rounds : {1u, DevWire::kMinLoginIterations - 1, DevWire::kMaxLoginIterations + 1})
    {
        ASSERT_EQ(Sim().Command("rounds dvr1 " + std::to_string(rounds)), "ok");
        const std::string before = logins();
        EXPECT_LT(DEZ_Login_V30(dvr.address.c_str(), dvr.port, "admin", "dvr1-admin", nullptr), 0) << rounds;
        EXPECT_EQ(DEZ_GetLastError(), static_cast<unsigned>(DEZ_ERR_DEVICE_UNPROVEN)) << rounds;
        EXPECT_EQ(logins(), before) << rounds << ": a proof went out";
    }
    ASSERT_EQ(Sim().Command("rounds dvr1 " + std::to_string(DevWire::kMinLoginIterations)), "ok");
    const int id = DEZ_Login_V30(dvr.address.c_str(), dvr.port, "admin", "dvr1-admin", nullptr);
    EXPECT_GE(id, 0) << DEZ_GetLastError();
    EXPECT_TRUE(id < 0 || DEZ_Logout_V30(id));
    DEZ_Cleanup();
}

// The device proves the password back, and a secondary link opens only with a
// proof under the log-in's link key made for that link's own nonces: the session
// id alone, or a proof recorded on another link, opens nothing.
TEST_F(CSimulatorRobustnessTest, SecondaryLinksNeedTheirOwnProof)
{
    CRawConnection login(Sim().Device("dvr1"));
    uint8_t client[DevWire::kNonceSize];
    uint8_t device[DevWire::kNonceSize];
    ASSERT_TRUE(login.Greet(client, device));
    std::vector<uint8_t> body;
    ASSERT_EQ(login.Login(AdminProof("dvr1-admin", {device, client}), &body), DEZ_ERR_NONE);
    ASSERT_EQ(body.size(), sizeof(DEZ_DEVICEINFO_V30) + DevWire::kTokenSize + DevWire::kProofSize);
    const uint8_t* session = body.data() + sizeof(DEZ_DEVICEINFO_V30);
    const auto loginKey = DevWire::LoginKey("dvr1-admin", {device, client}, "admin");
    const auto deviceProof = DevWire::DeviceProof(loginKey, {device, client}, "admin");
    EXPECT_TRUE(DevWire::SameProof(deviceProof.data(), session + DevWire::kTokenSize, DevWire::kProofSize));
    const auto key = DevWire::LinkKey(loginKey, {device, client}, "admin");

    std::vector<uint8_t> recorded;
    {
        CRawConnection earlier(Sim().Device("dvr1"));
        ASSERT_TRUE(earlier.Greet(client, device));
        recorded = DevWire::LinkProof(key, {device, client}, DevWire::kAlarmOpen, session);
    }
    using MakeProof = std::function<std::vector<uint8_t>(const DevWire::tagNonces&)>;
    const struct
    {
        const char* what;
        MakeProof proof;
        int32_t status;
    } cases[] = {
        {"no proof", [](const DevWire::tagNonces&) { return std::vector<uint8_t>(DevWire::kProofSize); },
         DEZ_ERR_PASSWORD},
        {"recorded on another link", [&](const DevWire::tagNonces&) { return recorded; }, DEZ_ERR_PASSWORD},
        {"made for another request",
         [&](const DevWire::tagNonces& n)
         { return DevWire::LinkProof(key, n, DevWire::kStreamOpen, session); },
         DEZ_ERR_PASSWORD},
        {"its own",
         [&](const DevWire::tagNonces& n)
         { return DevWire::LinkProof(key, n, DevWire::kAlarmOpen, session); },
         DEZ_ERR_NONE},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        CRawConnection link(Sim().Device("dvr1"));
        ASSERT_TRUE(link.Greet(client, device));
        DevWire::CWriter open;
        const auto proof = c.proof({device, client});
        open.Raw(session, DevWire::kTokenSize).Raw(proof.data(), proof.size());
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

// The device link through a relay of our own on loopback, which passes the TLS records
// as they come: the relay reads nothing of the link, neither the log-in (user name,
// password: nothing to test guesses against) nor what follows, and a byte it alters
// either way fails the call with the link's integrity error, the device keeping nothing
// of the altered request.  A live stream's link crosses it unreadable too.
#include "DudizavuTestBase.h"

#include "support/ByteRelay.h"
#include "support/WaitFor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

namespace Dizid::Test
{
namespace
{
enum class EDirection
{
    ToDevice,
    ToClient,
};

// Passes whole TLS records between the SDK and one device, keeping every byte that crosses;
// armed, it flips one byte in the middle of the next record that is large enough.
class CRelay
{
public:
    explicit CRelay(const tagSimEndpoint& target)
        : m_relay(target.address, target.port, &CRelay::RecordLength,
                  [this](std::vector<uint8_t>& record, bool toServer) { Alter(record, toServer); })
    {
    }

    uint16_t Port() const { return m_relay.Port(); }

    void TamperNext(EDirection direction, size_t minRecord)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_tamper = {true, direction, minRecord};
    }

    bool Tampered() const { return m_tampered.load(); }

    std::string Seen() const { return m_relay.Seen(); }
    void HoldLatest() { m_relay.HoldLatest(); }
    size_t Held() const { return m_relay.Held(); }
    void Release() { m_relay.Release(); }

private:
    struct tagTamper
    {
        bool armed = false;
        EDirection direction = EDirection::ToDevice;
        size_t minRecord = 0;
    };
    // A TLS record's header: type, version, u16 length (big-endian).
    static constexpr size_t kRecordHeader = 5;

    static size_t RecordLength(const uint8_t* pending, size_t size)
    {
        return size < kRecordHeader ? 0 : kRecordHeader + (size_t(pending[3]) << 8 | pending[4]);
    }

    void Alter(std::vector<uint8_t>& bytes, bool toDevice)
    {
        const EDirection direction = toDevice ? EDirection::ToDevice : EDirection::ToClient;
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_tamper.armed && m_tamper.direction == direction && bytes.size() >= m_tamper.minRecord)
        {
            bytes[kRecordHeader + (bytes.size() - kRecordHeader) / 2] ^= 0x01;
            m_tamper.armed = false;
            m_tampered = true;
        }
    }

    mutable std::mutex m_mutex;
    tagTamper m_tamper;
    std::atomic<bool> m_tampered{false};
    // Last: its threads start once the tampering state exists and stop before it goes.
    CByteRelay m_relay;
};

constexpr char kDevice[] = "dvr1";
constexpr char kSecret[] = "Relay-Pw-4711";

// Whether bytes hold MPEG-TS as it is: five packets in a row, each starting with its sync byte.
bool HoldsTransportStream(const std::string& bytes)
{
    constexpr size_t kPacket = 188;
    for (size_t at = 0; at + 4 * kPacket < bytes.size(); ++at)
    {
        bool run = true;
        for (size_t packet = 0; packet < 5 && run; ++packet)
        {
            run = bytes[at + packet * kPacket] == 0x47;
        }
        if (run)
        {
            return true;
        }
    }
    return false;
}

// What a live stream handed to its callback.
struct tagDelivered
{
    std::mutex mutex;
    std::string bytes;
    std::atomic<uint64_t> frames{0};
};

void OnStreamData(int, unsigned int type, unsigned char* buffer, unsigned int size, void* user)
{
    auto* delivered = static_cast<tagDelivered*>(user);
    if (type == DEZ_STREAM_DATA)
    {
        std::lock_guard<std::mutex> lock(delivered->mutex);
        delivered->bytes.append(reinterpret_cast<const char*>(buffer), size);
        ++delivered->frames;
    }
}

DEZ_FTPCFG FtpRecord(const char* address)
{
    DEZ_FTPCFG record;
    std::memset(&record, 0, sizeof record);
    record.ftpEnabled = 1;
    std::strncpy(record.ftpServerAddress, address, sizeof record.ftpServerAddress - 1);
    record.ftpPort = 21;
    std::strncpy(record.ftpUserName, "relayuser", sizeof record.ftpUserName - 1);
    std::strncpy(record.ftpPassword, kSecret, sizeof record.ftpPassword - 1);
    return record;
}
} // namespace

class CLinkTlsTest : public CDudizavuTest
{
protected:
    int LoginThrough(const CRelay& relay)
    {
        return DEZ_Login_V30("127.0.0.1", relay.Port(), "admin", AdminPassword(kDevice).c_str(), nullptr);
    }

    // The FTP records the device took since the last look.
    static std::string FtpWrites() { return Sim().Command(std::string("cfgwrites ") + kDevice); }
};

// Everything the client says after log-in crosses the relay unreadable: a written password
// is not in the bytes, nor the configuration around it, yet the device took the write.
TEST_F(CLinkTlsTest, TheRelayReadsNoSecretTheClientWrites)
{
    CRelay relay(Sim().Device(kDevice));
    const int id = LoginThrough(relay);
    ASSERT_GE(id, 0) << DEZ_GetLastError();
    FtpWrites();
    const DEZ_FTPCFG record = FtpRecord("127.0.0.42");
    ASSERT_TRUE(DEZ_SetDVRConfig(id, DEZ_SET_FTPCFG, 0, &record, sizeof record)) << DEZ_GetLastError();
    EXPECT_NE(FtpWrites().find(std::to_string(DEZ_SET_FTPCFG) + " 0"), std::string::npos);
    DEZ_FTPCFG back{};
    unsigned int returned = 0;
    ASSERT_TRUE(DEZ_GetDVRConfig(id, DEZ_GET_FTPCFG, 0, &back, sizeof back, &returned));
    EXPECT_STREQ(back.ftpServerAddress, "127.0.0.42");
    const std::string seen = relay.Seen();
    EXPECT_GT(seen.size(), sizeof record);
    // Nothing of the log-in crossed readable: no user name, no password, not even a frame of the
    // wire protocol (whose magic starts every frame), so a capture holds nothing to guess against.
    EXPECT_EQ(seen.find(AdminPassword(kDevice)), std::string::npos);
    EXPECT_EQ(seen.find("admin"), std::string::npos);
    EXPECT_EQ(seen.find("DZW1"), std::string::npos);
    EXPECT_EQ(seen.find(kSecret), std::string::npos);
    EXPECT_EQ(seen.find("127.0.0.42"), std::string::npos);
    EXPECT_EQ(seen.find("relayuser"), std::string::npos);

    // A live stream's link runs inside TLS as well: the media the client gets do not cross as they are.
    tagDelivered delivered;
    DEZ_CLIENTINFO info{};
    info.channel = 1;
    const int play = DEZ_RealPlay_V30(id, &info, &OnStreamData, &delivered, 1);
    ASSERT_GE(play, 0) << DEZ_GetLastError();
    EXPECT_TRUE(DizidTest::WaitFor(
        [&]
        {
            std::lock_guard<std::mutex> lock(delivered.mutex);
            return delivered.bytes.size() > 8 * 188;
        }));
    EXPECT_TRUE(DEZ_StopRealPlay(play));
    EXPECT_TRUE(HoldsTransportStream(delivered.bytes));
    EXPECT_FALSE(HoldsTransportStream(relay.Seen()));
    EXPECT_TRUE(DEZ_Logout_V30(id));
}

// One byte altered on the way, either way, fails the call with the link's integrity error
// and ends the link; an altered request is not carried out.
TEST_F(CLinkTlsTest, AnAlteredFrameFailsTheCallAndIsNotCarriedOut)
{
    const struct
    {
        const char* name;
        EDirection direction;
    } cases[] = {{"request", EDirection::ToDevice}, {"answer", EDirection::ToClient}};
    for (const auto& each : cases)
    {
        SCOPED_TRACE(each.name);
        CRelay relay(Sim().Device(kDevice));
        const int id = LoginThrough(relay);
        ASSERT_GE(id, 0) << DEZ_GetLastError();
        const DEZ_FTPCFG before = FtpRecord("127.0.0.50");
        ASSERT_TRUE(DEZ_SetDVRConfig(id, DEZ_SET_FTPCFG, 0, &before, sizeof before));
        FtpWrites();
        // The records carrying the record (the write's request, the read's answer) are the large ones.
        const DEZ_FTPCFG altered = FtpRecord("127.0.0.51");
        DEZ_FTPCFG read{};
        unsigned int returned = 0;
        bool done = false;
        if (each.direction == EDirection::ToDevice)
        {
            const std::string forged = Sim().Command(std::string("forged ") + kDevice);
            relay.TamperNext(EDirection::ToDevice, sizeof altered);
            done = DEZ_SetDVRConfig(id, DEZ_SET_FTPCFG, 0, &altered, sizeof altered);
            EXPECT_NE(Sim().Command(std::string("forged ") + kDevice), forged); // the device saw it
        }
        else
        {
            relay.TamperNext(EDirection::ToClient, sizeof read);
            done = DEZ_GetDVRConfig(id, DEZ_GET_FTPCFG, 0, &read, sizeof read, &returned);
        }
        EXPECT_TRUE(relay.Tampered());
        EXPECT_FALSE(done) << read.ftpServerAddress;
        EXPECT_EQ(DEZ_GetLastError(), static_cast<unsigned>(DEZ_ERR_LINK_TAMPERED));
        EXPECT_STRNE(DEZ_GetErrorMsg(nullptr), DEZ_GetErrorText(0xFFFFFFFFu));
        // The link is over: a later call says so without asking the device.
        EXPECT_FALSE(DEZ_GetDVRConfig(id, DEZ_GET_FTPCFG, 0, &read, sizeof read, &returned));
        EXPECT_EQ(DEZ_GetLastError(), static_cast<unsigned>(DEZ_ERR_LINK_TAMPERED));
        DEZ_Logout_V30(id);
        // The device kept the record it had: read without the relay.
        EXPECT_EQ(FtpWrites(), "ok 0");
        const int direct = Login(kDevice);
        ASSERT_GE(direct, 0);
        ASSERT_TRUE(DEZ_GetDVRConfig(direct, DEZ_GET_FTPCFG, 0, &read, sizeof read, &returned));
        EXPECT_STREQ(read.ftpServerAddress, "127.0.0.50");
        EXPECT_TRUE(DEZ_Logout_V30(direct));
    }
}

// A live stream's frames that reach the client in one burst, each in its own record, and then
// nothing more are all handed to the callback: the session reads the burst in few reads, and no
// record waits inside it while the socket stays quiet (also after one that came in two pieces).
TEST_F(CLinkTlsTest, AStreamsBurstIsHandedOverWholeWhileTheLinkIsQuiet)
{
    CRelay relay(Sim().Device(kDevice));
    const int id = LoginThrough(relay);
    ASSERT_GE(id, 0) << DEZ_GetLastError();
    tagDelivered delivered;
    DEZ_CLIENTINFO info{};
    info.channel = 2;
    info.linkMode = DEZ_SUB_STREAM_FLAG;
    const int play = DEZ_RealPlay_V30(id, &info, &OnStreamData, &delivered, 1);
    ASSERT_GE(play, 0) << DEZ_GetLastError();
    EXPECT_TRUE(DizidTest::WaitFor([&] { return delivered.frames.load() >= 3; }));
    relay.HoldLatest();
    EXPECT_TRUE(DizidTest::WaitFor([&] { return relay.Held() >= 12; }));
    // The device goes silent: once a frame after the silence was made, what it sent is all.
    ASSERT_EQ(Sim().Command(std::string("stream-silent ") + kDevice + " 2 sub"), "ok 1");
    const uint64_t made = Sim().StreamTally(kDevice, 2, "sub").made;
    ASSERT_TRUE(DizidTest::WaitFor([&] { return Sim().StreamTally(kDevice, 2, "sub").made >= made + 2; }));
    const uint64_t sent = Sim().StreamTally(kDevice, 2, "sub").sent;
    EXPECT_LT(delivered.frames.load(), sent - 10);
    relay.Release();
    EXPECT_TRUE(DizidTest::WaitFor([&] { return delivered.frames.load() == sent; }))
        << delivered.frames.load() << " of " << sent;
    EXPECT_TRUE(DEZ_StopRealPlay(play));
    EXPECT_TRUE(DEZ_Logout_V30(id));
}
} // namespace Dizid::Test

// The stream media server settings calls against the simulated server.
#include "platform/StreamLink/StreamLink.h"
#include "Fuzz/ScriptedAnswer.h"
#include "Fuzz/ScriptedServer.h"
#include "support/DevSimTestSuite.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>

namespace Dizid::Test
{
namespace
{
struct tagSettings
{
    uint16_t lower = 0;
    uint16_t upper = 0;
    uint16_t rtsp = 0;
};
} // namespace

class CStreamLinkTest : public CDevSimSuite
{
protected:
    void SetUp() override { ASSERT_EQ(InitStreamClientLib(), 0); }
    void TearDown() override { FiniStreamClientLib(); }

    static MF_HANDLE Connect()
    {
        const tagSimEndpoint& sms = Sim().Sms("sms1");
        return MF_ClientInit(sms.address.c_str(), sms.port);
    }

    // Reads the settings through a client of its own, as the information model does.
    static bool Query(tagSettings& settings, int& error)
    {
        const MF_HANDLE client = Connect();
        if (client == 0)
        {
            return false;
        }
        uint32_t links = 0;
        const bool ok = MF_StateQuery(client, &links, nullptr, &settings.lower, &settings.upper,
                                      &settings.rtsp, &error) == 0;
        MF_ClientDestroy(client);
        return ok;
    }
};

// The settings start as the profile gives them, change through the remote
// configuration, and survive a restart of the server.
TEST_F(CStreamLinkTest, SettingsRoundTripAndPersist)
{
    tagSettings settings;
    int error = 0;
    ASSERT_TRUE(Query(settings, error)) << error;
    EXPECT_EQ(settings.rtsp, 554);
    EXPECT_EQ(settings.lower, 30000);
    EXPECT_EQ(settings.upper, 30400);

    const MF_HANDLE client = Connect();
    ASSERT_NE(client, 0);
    ASSERT_EQ(MF_ClientRemoteConfig(client, 8554, 11119, 41000, 40000, &error), 0) << error;
    EXPECT_EQ(MF_ClientDestroy(client), 0);
    ASSERT_TRUE(Query(settings, error));
    EXPECT_EQ(settings.rtsp, 8554);
    EXPECT_EQ(settings.lower, 40000);
    EXPECT_EQ(settings.upper, 41000);

    std::string reason;
    ASSERT_TRUE(Sim().Restart(&reason)) << reason;
    settings = {};
    ASSERT_TRUE(Query(settings, error));
    EXPECT_EQ(settings.rtsp, 8554);
    EXPECT_EQ(settings.upper, 41000);
}

// Settings the server refuses leave it as it was and fill the error number.
TEST_F(CStreamLinkTest, RefusedSettingsChangeNothing)
{
    const MF_HANDLE client = Connect();
    ASSERT_NE(client, 0);
    struct
    {
        const char* what;
        uint16_t rtsp;
        uint16_t privatePort;
        uint16_t upper;
        uint16_t lower;
    } cases[] = {
        {"pool upside down", 554, 11119, 30000, 30400},
        {"RTSP port on the control port", 11119, 11119, 30400, 30000},
        {"another control port", 554, 11120, 30400, 30000},
        {"RTSP port inside the pool", 30100, 11119, 30400, 30000},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        int error = 0;
        EXPECT_NE(MF_ClientRemoteConfig(client, c.rtsp, c.privatePort, c.upper, c.lower, &error), 0);
        EXPECT_EQ(error, MF_ERR_PARAMETER);
    }
    MF_ClientDestroy(client);
    tagSettings settings;
    int error = 0;
    ASSERT_TRUE(Query(settings, error));
    EXPECT_EQ(settings.rtsp, Sim().Sms("sms1").rtspPort);
}

// Without the library, without a server, or with a handle that is gone, the calls fail.
TEST_F(CStreamLinkTest, ClientsNeedTheLibraryAndAServer)
{
    EXPECT_EQ(MF_ClientInit("127.0.0.1", 1), 0); // nothing listens on port 1
    int error = 0;
    EXPECT_NE(MF_StateQuery(987654, nullptr, nullptr, nullptr, nullptr, nullptr, &error), 0);
    EXPECT_EQ(error, MF_ERR_PARAMETER);
    const MF_HANDLE client = Connect();
    ASSERT_NE(client, 0);
    EXPECT_EQ(MF_ClientDestroy(client), 0);
    EXPECT_NE(MF_ClientDestroy(client), 0);
    FiniStreamClientLib();
    EXPECT_EQ(Connect(), 0);
    // A server that goes away mid-session ends the session.
    ASSERT_EQ(InitStreamClientLib(), 0);
    const MF_HANDLE open = Connect();
    ASSERT_NE(open, 0);
    ASSERT_TRUE(Sim().Stop());
    uint16_t rtsp = 0;
    EXPECT_NE(MF_StateQuery(open, nullptr, nullptr, nullptr, nullptr, &rtsp, &error), 0);
    EXPECT_TRUE(error == MF_ERR_SESSION_ENDED || error == MF_ERR_NETWORK) << error;
    MF_ClientDestroy(open);
    ASSERT_TRUE(Sim().Start());
}
// The server's own refusal reason is passed on; a status that is no reason (zero or below, which
// would read as one of the library's own numbers or none) is a server failure.
TEST_F(CStreamLinkTest, ARefusalCarriesTheServersReasonOrReadsAsAServerFailure)
{
    const struct
    {
        int32_t status;
        int error;
    } cases[] = {
        {91, 91}, {7001, 7001}, {-1, MF_ERR_SERVER}, {-167772251, MF_ERR_SERVER}, {INT32_MIN, MF_ERR_SERVER}};
    for (const auto& c : cases)
    {
        DizidTest::CScriptedServer server(
            DizidTest::ScriptedAnswer(DevWire::kSmsRemoteConfig, 1, c.status, DevWire::CWriter()));
        const MF_HANDLE client = MF_ClientInit("127.0.0.1", server.Port());
        ASSERT_NE(client, 0);
        int error = 0;
        EXPECT_NE(MF_ClientRemoteConfig(client, 554, 11119, 60000, 50000, &error), 0) << c.status;
        EXPECT_EQ(error, c.error) << c.status;
        MF_ClientDestroy(client);
    }
}
} // namespace Dizid::Test

// Stream media servers: uniqueness, setters and their error codes, the cameras that use a server,
// and the server's own settings through the stream client library against the simulator.
#include "GroupModelTest.h"

#include "module/Public/ErrorMgr.h"
#include "platform/StreamLink/StreamLink.h"
#include "support/DevSimProcess.h"

#include <memory>

namespace DizidTest
{
using namespace Dizid;

namespace
{

uint64_t ServerError(CErrorMgr::ErrorMgrSubModule sub, uint32_t number)
{
    return CErrorMgr::CreateErrorCode(CErrorMgr::MainPlayback, sub, number);
}

} // namespace

using CSMSTest = CGroupModelTest;

// Names are unique, and so are address and port together; the finds compare whole texts.
TEST_F(CSMSTest, CreateRefusesTakenNamesAndPlaces)
{
    CHandle<CSMS> first = Servers().CreateSMS("first", "10.0.0.1", 554);
    ASSERT_FALSE(first.Empty());
    EXPECT_TRUE(Servers().CreateSMS("first", "10.0.0.2", 554).Empty());
    EXPECT_TRUE(Servers().CreateSMS("other", "10.0.0.1", 554).Empty());
    EXPECT_TRUE(Servers().CreateSMS("", "10.0.0.3", 554).Empty());
    EXPECT_TRUE(Servers().CreateSMS("none", "", 554).Empty());
    CHandle<CSMS> second = Servers().CreateSMS("second", "10.0.0.1", 8554);
    ASSERT_FALSE(second.Empty());
    EXPECT_EQ(Servers().FindSMSByIp("10.0.0.1"), first);
    EXPECT_EQ(Servers().FindSMSByName("second"), second);
    EXPECT_TRUE(Servers().FindSMSByName("secon").Empty());
    EXPECT_EQ(Servers().FindSMS(second->GetLSH()), second);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM TInfo_SMS;"), 2);
    RestartModel(true);
    std::vector<CHandle<CSMS>> servers;
    Servers().GetAllSMSs(servers);
    ASSERT_EQ(servers.size(), 2u);
    EXPECT_EQ(servers[1]->GetPort(), 8554);
}

// The setters refuse empty texts and places or names of other servers with their error codes,
// change nothing then, and notify only a real change.
TEST_F(CSMSTest, SettersCheckAndNotify)
{
    CHandle<CSMS> server = Servers().CreateSMS("relay", "10.0.0.1", 554);
    Servers().CreateSMS("taken", "10.0.0.2", 554);
    CStateRecorder<CSMS> states(server);
    struct
    {
        const char* what;
        bool ok;
        uint32_t error;
    } cases[] = {
        {"empty address", server->SetAddrAndPort("", 554), CSMS::ErrFieldEmpty},
        {"other's place", server->SetAddrAndPort("10.0.0.2", 554), CSMS::ErrInUse},
        {"empty name", server->SetName(""), CSMS::ErrFieldEmpty},
        {"other's name", server->SetName("taken"), CSMS::ErrInUse},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(c.ok);
    }
    EXPECT_EQ(server->GetLastErrorCode(), ServerError(CErrorMgr::SubOwn, CSMS::ErrInUse));
    EXPECT_TRUE(server->SetAddrAndPort("10.0.0.1", 554));
    EXPECT_TRUE(server->SetName("relay"));
    EXPECT_TRUE(states.States().empty());
    EXPECT_TRUE(server->SetAddrAndPort("10.0.0.2", 555));
    EXPECT_TRUE(server->SetName("renamed"));
    EXPECT_EQ(states.States(), (std::vector<int>{CSMS::SMSPlaceChanged, CSMS::SMSPlaceChanged}));
    EXPECT_EQ(Column(Database(), "SELECT Name || ' ' || Address || ' ' || Port FROM TInfo_SMS WHERE LSH = " +
                                     std::to_string(server->GetLSH())),
              (std::vector<std::string>{"renamed 10.0.0.2 555"}));
}

// A camera follows its server: linking and switching notify StreamSMSUnlinked then StreamSMSLinked,
// and a deleted server leaves
// every camera that used it with no server, in memory and in its row.
TEST_F(CSMSTest, CamerasFollowTheirServer)
{
    const auto channels = ChannelsOf(AddDevice("dvr", 2));
    CHandle<CGroup> group = AddGroup("g", channels);
    CHandle<CStream> camera = StreamsOf(group)[0];
    CHandle<CStream> sibling = StreamsOf(group)[1];
    CHandle<CSMS> a = Servers().CreateSMS("a", "10.0.0.1", 554);
    CHandle<CSMS> b = Servers().CreateSMS("b", "10.0.0.2", 554);
    CStateRecorder<CStream> states(camera);
    camera->SetSMS(a);
    camera->SetSMS(a);
    camera->SetSMS(b);
    camera->SetSMS(CHandle<CSMS>());
    camera->SetSMS(b);
    sibling->SetSMS(b);
    EXPECT_EQ(states.States(), (std::vector<int>{CStream::StreamSMSLinked, CStream::StreamSMSUnlinked,
                                                 CStream::StreamSMSLinked, CStream::StreamSMSUnlinked,
                                                 CStream::StreamSMSLinked}));
    RestartModel(true);
    group = Groups().FindGroup("g");
    camera = StreamsOf(group)[0];
    EXPECT_EQ(camera->GetSMS(), Servers().FindSMSByName("b"));

    CStateRecorder<CStream> afterRestart(camera);
    Servers().Delete(Servers().FindSMSByName("b"));
    EXPECT_EQ(afterRestart.States(), (std::vector<int>{CStream::StreamSMSUnlinked}));
    for (const auto& stream : StreamsOf(group))
    {
        EXPECT_TRUE(stream->GetSMS().Empty());
        EXPECT_EQ(stream->GetData().SMSLSH, INVALID_LSH);
    }
    EXPECT_EQ(Count("SELECT COUNT(*) FROM TInfo_Stream WHERE SMSLSH <> -1;"), 0);
    Servers().Delete(9);
    EXPECT_EQ(Servers().FindSMSIndex(Servers().FindSMSByName("a")), 0);
}

// The server's own settings, against the simulated server.
class CSMSRemoteTest : public CGroupModelTest
{
protected:
    static void SetUpTestSuite()
    {
        s_sim = std::make_unique<Dizid::Test::CDevSimProcess>(Dizid::Test::CDevSimProcess::SampleProfile());
        std::string error;
        ASSERT_TRUE(s_sim->Start(&error)) << error;
    }
    static void TearDownTestSuite() { s_sim.reset(); }

    void SetUp() override
    {
        CGroupModelTest::SetUp();
        ASSERT_EQ(InitStreamClientLib(), 0);
    }
    void TearDown() override
    {
        FiniStreamClientLib();
        CGroupModelTest::TearDown();
    }

    static const Dizid::Test::tagSimEndpoint& Endpoint() { return s_sim->Sms("sms1"); }

private:
    static inline std::unique_ptr<Dizid::Test::CDevSimProcess> s_sim;
};

// Settings go to the server's control port, and the record's port follows the RTSP port; a refused
// or unreachable exchange changes nothing and keeps the stream client's error; the settings are
// read through the control port whatever the record's port.
TEST_F(CSMSRemoteTest, RemoteSettingsAndTheirErrors)
{
    ASSERT_EQ(Endpoint().port, CSMS::s_nPrivatePort);
    CHandle<CSMS> server = Servers().CreateSMS("sim", Endpoint().address, Endpoint().rtspPort);
    ASSERT_FALSE(server.Empty());
    CStateRecorder<CSMS> states(server);
    uint16_t lower = 0;
    uint16_t upper = 0;
    uint16_t rtsp = 0;
    ASSERT_TRUE(server->GetRemoteConfig(lower, upper, rtsp));
    EXPECT_EQ(rtsp, Endpoint().rtspPort);
    const uint16_t oldLower = lower;
    const uint16_t oldUpper = upper;

    EXPECT_FALSE(server->SetRemoteConfig(8554, 41000, 40000, CSMS::s_nPrivatePort));
    EXPECT_EQ(server->GetLastErrorCode(), ServerError(CErrorMgr::SubStreamClient, MF_ERR_PARAMETER));
    EXPECT_FALSE(server->SetRemoteConfig(8554, 40000, 41000, CSMS::s_nPrivatePort + 1));
    EXPECT_EQ(server->GetLastErrorCode(), ServerError(CErrorMgr::SubStreamClient, CSMS::ErrClientInit));
    EXPECT_EQ(server->GetPort(), Endpoint().rtspPort);
    EXPECT_TRUE(states.States().empty());

    ASSERT_TRUE(server->SetRemoteConfig(8554, 40000, 41000, CSMS::s_nPrivatePort));
    EXPECT_EQ(server->GetPort(), 8554);
    EXPECT_EQ(states.States(), (std::vector<int>{CSMS::SMSPlaceChanged}));
    EXPECT_EQ(Column(Database(), "SELECT Port FROM TInfo_SMS;"), (std::vector<std::string>{"8554"}));
    ASSERT_TRUE(server->GetRemoteConfig(lower, upper, rtsp));
    EXPECT_EQ(lower, 40000);
    EXPECT_EQ(upper, 41000);
    EXPECT_EQ(rtsp, 8554);

    ASSERT_TRUE(server->SetRemoteConfig(Endpoint().rtspPort, oldLower, oldUpper, CSMS::s_nPrivatePort));
    CHandle<CSMS> nowhere = Servers().CreateSMS("nowhere", "127.0.0.1", 554);
    EXPECT_FALSE(nowhere->GetRemoteConfig(lower, upper, rtsp));
    EXPECT_EQ(nowhere->GetLastErrorCode(), ServerError(CErrorMgr::SubStreamClient, CSMS::ErrClientInit));
}

} // namespace DizidTest

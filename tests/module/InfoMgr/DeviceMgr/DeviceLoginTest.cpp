// Device log-in against the simulator: first creation of the channels, the refusals, the log-in of
// all devices, and what a logged-in device reads and refreshes.
#include "SimInfoModelTest.h"

#include "module/InfoMgr/DeviceMgr/Device/AlarmIn.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <functional>
#include <future>

namespace DizidTest
{
using namespace Dizid;

namespace
{

struct ChannelView
{
    std::string name;
    int32_t type;
    uint32_t number;
    bool enabled;
    bool operator==(const ChannelView& other) const
    {
        return name == other.name && type == other.type && number == other.number && enabled == other.enabled;
    }
};

std::ostream& operator<<(std::ostream& out, const ChannelView& view)
{
    return out << view.name << "/" << view.type << "/" << view.number << "/" << view.enabled;
}

std::vector<ChannelView> ChannelsOf(const CHandle<CDevice>& device)
{
    std::vector<CHandle<CChannel>> channels;
    device->GetAllChannels(channels);
    std::vector<ChannelView> views;
    for (const auto& channel : channels)
        views.push_back(
            {channel->GetName(), channel->GetChannelType(), channel->GetChannelNo(), channel->IsEnabled()});
    return views;
}

std::vector<std::pair<uint32_t, std::string>> AlarmInsOf(const CHandle<CDevice>& device)
{
    std::vector<CHandle<CAlarmIn>> inputs;
    device->GetAlarmIns(inputs);
    std::vector<std::pair<uint32_t, std::string>> views;
    for (const auto& input : inputs)
        views.emplace_back(input->GetNumber(), input->GetName());
    return views;
}

// The longest a read took while work ran on a worker, the reads following each other on this
// thread as the window's paint does.
std::chrono::milliseconds LongestReadWhile(const std::function<bool()>& work,
                                           const std::function<void()>& read, bool& worked)
{
    auto running = std::async(std::launch::async, work);
    std::chrono::steady_clock::duration longest{};
    while (running.wait_for(std::chrono::milliseconds(2)) != std::future_status::ready)
    {
        const auto before = std::chrono::steady_clock::now();
        read();
        longest = std::max(longest, std::chrono::steady_clock::now() - before);
    }
    worked = running.get();
    return std::chrono::duration_cast<std::chrono::milliseconds>(longest);
}

} // namespace

class CDeviceLoginTest : public CSimInfoModelTest
{
};

// The first log-in stores the reported counts and serial, creates every channel named and numbered
// by kind, enables those the device reports in use, reads the alarm inputs, and notifies the
// creation before the log-in; a second log-in creates nothing.
TEST_F(CDeviceLoginTest, FirstLoginCreatesTheChannels)
{
    CHandle<CDevice> device = AddDevice("dvrA");
    CStateRecorder<CDevice> recorder(device);
    ASSERT_TRUE(device->Login()) << std::hex << device->GetLastErrorCode();
    EXPECT_EQ(recorder.States(), (std::vector<int>{CDevice::DeviceChannelsAdded, CDevice::DeviceLoggedIn}));
    EXPECT_TRUE(device->IsOnline());
    EXPECT_GE(device->GetUserID(), 0);
    EXPECT_EQ(device->GetLoginAddress(), Endpoint("dvrA").address);
    EXPECT_EQ(ChannelsOf(device), (std::vector<ChannelView>{{"Camera01", 0, 1, true},
                                                            {"Camera02", 0, 2, true},
                                                            {"Camera03", 0, 3, true},
                                                            {"Camera04", 0, 4, true},
                                                            {"IPCamera01", 1, 33, true},
                                                            {"IPCamera02", 1, 34, true},
                                                            {"ZeroCamera01", 2, 1, true}}));
    EXPECT_EQ(Column(Database(), "SELECT RealChanNum || '/' || RealIpChanNum || '/' || ZeroChanNum || '/' || "
                                 "Identifier || '/' || DVRType FROM TInfo_Device;"),
              (std::vector<std::string>{"4/2/1/DZTESTDVRA0001/194"}));
    EXPECT_EQ(AlarmInsOf(device),
              (std::vector<std::pair<uint32_t, std::string>>{
                  {0, "dvrA_A<-1"}, {1, "dvrA_A<-2"}, {32, "dvrA_D1<-1"}, {33, "dvrA_D2<-1"}}));
    std::vector<CHandle<CAlarmIn>> inputs;
    device->GetAlarmIns(inputs);
    EXPECT_EQ(inputs[1]->GetChannelNos(), (std::vector<uint32_t>{2}));
    EXPECT_EQ(inputs[2]->GetChannelNos(), (std::vector<uint32_t>{33}));

    EXPECT_TRUE(device->Login());
    recorder.Clear();
    device->Logout();
    EXPECT_EQ(recorder.States(), (std::vector<int>{CDevice::DeviceLoggingOut, CDevice::DeviceLoggedOut}));
    std::vector<CHandle<CChannel>> enabled;
    device->GetEnableChannels(enabled);
    EXPECT_TRUE(enabled.empty());
    EXPECT_TRUE(AlarmInsOf(device).empty());
    EXPECT_TRUE(inputs[0].Empty());
    recorder.Clear();
    device->Logout();
    EXPECT_EQ(recorder.States(), (std::vector<int>{CDevice::DeviceLoggingOut}));
    ASSERT_TRUE(device->Login());
    EXPECT_EQ(recorder.States(), (std::vector<int>{CDevice::DeviceLoggingOut, CDevice::DeviceLoggedIn}));
    EXPECT_EQ(ChannelsOf(device).size(), 7u);
}

// What a log-in refuses, and how: each case's error, and the SDK log-in closed again.
TEST_F(CDeviceLoginTest, RefusedLogins)
{
    ASSERT_TRUE(AddDevice("dvrB")->Login());
    m_names.Add("dvrb.test", Endpoint("dvrB").address);
    CHandle<CDevice> twin = Devices().CreateDeviceByCommonDomain("twin", "dvrb.test", Endpoint("dvrB").port,
                                                                 "admin", "dvrB-admin", "");
    EXPECT_FALSE(twin->Login());
    EXPECT_EQ(twin->GetLastErrorCode(), OwnError(CDevice::ErrSerialExists));
    EXPECT_EQ(twin->GetUserID(), -1);
    EXPECT_TRUE(WaitFor([] { return Sim().LinkCount("dvrB") == 1; }, std::chrono::seconds(3)));
    EXPECT_EQ(Column(Database(), "SELECT Identifier FROM TInfo_Device WHERE Name = 'twin';"),
              (std::vector<std::string>{""}));

    for (const char* name : {"nvr1", "pcnvr1", "mtx1"})
    {
        CHandle<CDevice> device = AddDevice(name);
        EXPECT_FALSE(device->Login()) << name;
        EXPECT_EQ(device->GetLastErrorCode(), OwnError(CDevice::ErrNotEncoder)) << name;
        EXPECT_TRUE(WaitFor([name] { return Sim().LinkCount(name) == 0; }, std::chrono::seconds(3))) << name;
    }

    const int lookups = CNameTable::Lookups();
    CHandle<CDevice> lost =
        Devices().CreateDeviceByCommonDomain("lost", "nowhere.invalid", 8000, "admin", "pw", "");
    EXPECT_FALSE(lost->Login());
    EXPECT_EQ(lost->GetLastErrorCode(), OwnError(CDevice::ErrDnsFailed));
    EXPECT_EQ(CNameTable::Lookups(), lookups + 1);
    EXPECT_EQ(lost->GetLoginAddress(), ""); // no log-in was tried

    CHandle<CDevice> wrong = Devices().CreateDeviceByIP(
        "wrong", Endpoint("dvrC").address, Endpoint("dvrC").port, "admin", "not-the-password", "");
    EXPECT_FALSE(wrong->Login());
    EXPECT_EQ(wrong->GetLastErrorCode(), SdkError(DEZ_ERR_PASSWORD));
}

// A device whose serial changed (another one answers at its address) is refused and told, its
// registered serial kept, until the user accepts the replacement; then it logs in as the new one.
TEST_F(CDeviceLoginTest, AnotherDeviceAnsweringIsRefusedUntilAccepted)
{
    CHandle<CDevice> dvr = AddDevice("dvrA");
    ASSERT_TRUE(dvr->Login());
    const std::string registered = dvr->GetData().Identifier;
    ASSERT_FALSE(registered.empty());
    dvr->Logout();
    ASSERT_TRUE(Sim().SetSerial("dvrA", "DZ-REPLACED-0001"));
    CStateRecorder<CDevice> states(dvr);

    EXPECT_FALSE(dvr->Login());
    EXPECT_FALSE(dvr->IsOnline());
    EXPECT_EQ(dvr->GetLastErrorCode(), OwnError(CDevice::ErrIdentityChanged));
    EXPECT_EQ(std::string(dvr->GetData().Identifier), registered);
    EXPECT_EQ(Column(Database(), "SELECT Identifier FROM TInfo_Device WHERE Name = 'dvrA';"),
              std::vector<std::string>{registered});
    EXPECT_EQ(states.States(), std::vector<int>{CDevice::DeviceIdentityRefused});
    EXPECT_TRUE(WaitFor([] { return Sim().LinkCount("dvrA") == 0; }, std::chrono::seconds(3)));
    EXPECT_TRUE(dvr->RefusedIdentity().refused);
    EXPECT_EQ(dvr->RefusedIdentity().serial, "DZ-REPLACED-0001");

    ASSERT_TRUE(dvr->AcceptReplacement());
    EXPECT_TRUE(dvr->Login());
    EXPECT_EQ(std::string(dvr->GetData().Identifier), "DZ-REPLACED-0001");
    EXPECT_EQ(Column(Database(), "SELECT Identifier FROM TInfo_Device WHERE Name = 'dvrA';"),
              std::vector<std::string>{"DZ-REPLACED-0001"});
    EXPECT_FALSE(dvr->RefusedIdentity().refused);
    dvr->Logout();
    EXPECT_TRUE(Sim().SetSerial("dvrA", registered));
}

// The certificate a device shows at its first log-in is pinned beside its row (a database made
// before pins were kept gains their table); a device showing another one is refused before the
// password goes and told like another serial, the pin kept, until the user accepts it; the
// accepted device then reports its serial at its next log-in.  Taking the first one back is the
// same step.
TEST_F(CDeviceLoginTest, AnotherCertificateIsRefusedUntilAccepted)
{
    RunSql(Database().Path(), "DROP TABLE TInfo_IdentityPin;");
    CHandle<CDevice> dvr = AddDevice("dvrA");
    ASSERT_TRUE(dvr->Login()) << dvr->GetLastErrorCode();
    const std::string pinned = dvr->GetFingerprint();
    EXPECT_EQ("ok " + pinned, Sim().Command("fingerprint dvrA"));
    const std::string pinQuery = "SELECT Fingerprint FROM TInfo_IdentityPin WHERE OwnerKind = 0;";
    EXPECT_EQ(Column(Database(), pinQuery), std::vector<std::string>{pinned});
    const std::string registered = dvr->GetData().Identifier;
    dvr->Logout();

    ASSERT_EQ(Sim().Command("impostor dvrA on"), "ok");
    const std::string other = Sim().Command("fingerprint dvrA").substr(3);
    ASSERT_NE(other, pinned);
    const std::string logins = Sim().Command("logins dvrA");
    {
        CStateRecorder<CDevice> states(dvr);
        EXPECT_FALSE(dvr->Login());
        EXPECT_EQ(dvr->GetLastErrorCode(), OwnError(CDevice::ErrIdentityChanged));
        EXPECT_EQ(states.States(), std::vector<int>{CDevice::DeviceIdentityRefused});
    }
    EXPECT_EQ(Sim().Command("logins dvrA"), logins) << "the password went to the other device";
    EXPECT_FALSE(dvr->IsOnline());
    EXPECT_FALSE(dvr->AccountRefused());
    EXPECT_TRUE(dvr->RefusedIdentity().refused);
    EXPECT_EQ(dvr->RefusedIdentity().fingerprint, other);
    EXPECT_EQ(dvr->GetFingerprint(), pinned);
    EXPECT_EQ(Column(Database(), pinQuery), std::vector<std::string>{pinned});

    ASSERT_TRUE(dvr->AcceptReplacement());
    EXPECT_EQ(Column(Database(), pinQuery), std::vector<std::string>{other});
    ASSERT_TRUE(dvr->Login()) << dvr->GetLastErrorCode();
    EXPECT_EQ(dvr->GetFingerprint(), other);
    EXPECT_EQ(std::string(dvr->GetData().Identifier), registered);
    dvr->Logout();

    ASSERT_EQ(Sim().Command("impostor dvrA off"), "ok");
    EXPECT_FALSE(dvr->Login());
    EXPECT_EQ(dvr->RefusedIdentity().fingerprint, pinned);
    ASSERT_TRUE(dvr->AcceptReplacement());
    EXPECT_TRUE(dvr->Login());
    EXPECT_EQ(dvr->GetFingerprint(), pinned);
    dvr->Logout();
}

// A device behind the IP server is found by its serial, else by its registered name; the server
// may be given by name; the address and port found are stored.
TEST_F(CDeviceLoginTest, LoginThroughTheIPServer)
{
    const auto& server = Sim().IpServer();
    m_names.Add("ipserver.test", server.address);
    const std::string serial = Endpoint("dvrC").serial;
    struct Case
    {
        std::string server;
        std::string id;
    };
    for (const Case& c : {Case{server.address, serial}, Case{"ipserver.test", "dvrC"}})
    {
        CHandle<CDevice> device = Devices().CreateDeviceByPrivateDomain(
            "via-" + c.id, "admin", Password("dvrC"), c.server, server.port, c.id, LoginType::Type(2), "");
        ASSERT_TRUE(device->Login()) << c.id << " " << std::hex << device->GetLastErrorCode();
        EXPECT_EQ(GetText(device->GetData().Address), Endpoint("dvrC").address);
        EXPECT_EQ(device->GetData().Port, Endpoint("dvrC").port);
        Devices().Delete(device);
    }
    CHandle<CDevice> unknown = Devices().CreateDeviceByPrivateDomain(
        "unknown", "admin", "pw", server.address, server.port, "nobody", LoginType::Type(3), "");
    EXPECT_FALSE(unknown->Login());
    EXPECT_EQ(unknown->GetLastErrorCode(), SdkError(DEZ_ERR_NOT_REGISTERED));
}

// Logging every device in fails when any device fails, wherever it stands in the list; no log line
// carries a password.
TEST_F(CDeviceLoginTest, LoginAllReportsAnyFailureAndLogsNoPassword)
{
    CLogCapture log;
    CHandle<CDevice> bad = Devices().CreateDeviceByIP("bad", Endpoint("dvrB").address, Endpoint("dvrB").port,
                                                      "admin", "secret-XYZ-123", "");
    AddDevice("dvrC");
    EXPECT_FALSE(Devices().LoginAll());
    EXPECT_EQ(Devices().GetLastErrorCode(), OwnError(CDeviceMgr::ErrLoginFailed));
    EXPECT_TRUE(Devices().FindDevice("dvrC")->IsOnline());
    Devices().Delete(bad);
    AddDevice("dvrB");
    EXPECT_TRUE(Devices().LoginAll());

    const std::string text = log.Text();
    EXPECT_NE(text.find("Login device failed, device name: 'bad'"), std::string::npos);
    EXPECT_NE(text.find("Login Device successful, device name: 'dvrC'"), std::string::npos);
    for (const char* secret : {"secret-XYZ-123", "dvrB-admin", "dvrC-admin"})
        EXPECT_EQ(text.find(secret), std::string::npos) << secret;
}

// Work state, clock and zero-channel zoom of a logged-in device; the full-screen flag is the byte
// written for it and nothing else.
TEST_F(CDeviceLoginTest, WorkStateClockAndZeroZoom)
{
    CHandle<CDevice> device = AddDevice("dvrB");
    ASSERT_TRUE(device->Login());
    CHandle<CChannel> analog = device->GetChannel(0);
    CHandle<CChannel> zero = device->GetChannel(2);
    DEZ_CHANNELSTATE_V30 state;
    ASSERT_TRUE(device->GetWorkState(state, analog));
    EXPECT_EQ(state.recording, 1);
    EXPECT_FALSE(device->GetWorkState(state, zero));
    EXPECT_TRUE(device->CheckTime());

    const int own = OwnLogin("dvrB");
    ASSERT_GE(own, 0);
    DEZ_ZERO_ZOOMCFG zoom;
    std::memset(&zoom, 0, sizeof zoom);
    zoom.size = sizeof zoom;
    ASSERT_TRUE(DEZ_SetDVRConfig(own, DEZ_SET_ZERO_ZOOM, 1, &zoom, sizeof zoom));
    DEZ_Logout_V30(own);
    float x = -1;
    float y = -1;
    bool fullScreen = true;
    ASSERT_TRUE(zero->GetZeroState(x, y, fullScreen));
    EXPECT_FALSE(fullScreen);
    ASSERT_TRUE(zero->SetZeroState(0.5f, 0.25f, true));
    ASSERT_TRUE(zero->GetZeroState(x, y, fullScreen));
    EXPECT_TRUE(fullScreen);
    EXPECT_FLOAT_EQ(x, 0.5f);
    EXPECT_FLOAT_EQ(y, 0.25f);
    EXPECT_FALSE(analog->GetZeroState(x, y, fullScreen));
    EXPECT_TRUE(analog->RefreshChannelName());
    EXPECT_EQ(analog->GetName(), "Camera 01"); // the device's own name for it
}

// While a log-in or a zero-channel zoom waits for a slow device's answers, the device's and the
// channel's names and channel list stay readable at once: no lock they need is held across an
// answer, also not across the log-out of a refused log-in.  Every answer of the device comes
// 600 ms late.
TEST_F(CDeviceLoginTest, ReadersNeverWaitForASlowAnswer)
{
    constexpr unsigned kLateMs = 600;
    struct tagUnstall
    {
        ~tagUnstall()
        {
            Sim().Stall("dvrB", 0);
            Sim().Stall("nvr1", 0);
        }
    } unstall;
    CHandle<CDevice> device = AddDevice("dvrB");
    CHandle<CChannel> zero;
    const auto readDevice = [&]
    {
        std::vector<CHandle<CChannel>> channels;
        device->GetAllChannels(channels);
        EXPECT_FALSE(device->GetName().empty());
    };
    const auto readZero = [&] { EXPECT_FALSE(zero->GetName().empty()); };

    ASSERT_TRUE(Sim().Stall("dvrB", kLateMs));
    bool worked = false;
    const auto loginRead = LongestReadWhile([&] { return device->Login(); }, readDevice, worked);
    EXPECT_TRUE(worked);
    EXPECT_LT(loginRead.count(), kLateMs / 2) << "a read waited for the log-in's answer";

    zero = device->GetChannel(2);
    ASSERT_FALSE(zero.Empty());
    ASSERT_EQ(zero->GetChannelType(), 2);
    const auto zoomRead =
        LongestReadWhile([&] { return zero->SetZeroState(0.5f, 0.5f, true); }, readZero, worked);
    EXPECT_TRUE(worked);
    EXPECT_LT(zoomRead.count(), kLateMs / 2) << "a read waited for the zoom's answers";
    ASSERT_TRUE(Sim().Stall("dvrB", 0));
    float x = 0;
    float y = 0;
    bool fullScreen = false;
    ASSERT_TRUE(zero->GetZeroState(x, y, fullScreen));
    EXPECT_TRUE(fullScreen);
    EXPECT_FLOAT_EQ(x, 0.5f);
    ASSERT_TRUE(zero->SetZeroState(0, 0, false));
    device->Logout();

    // A refused log-in closes the session it opened without the lock the readers take.
    CHandle<CDevice> refused = AddDevice("nvr1");
    const auto readRefused = [&]
    {
        std::vector<CHandle<CChannel>> channels;
        refused->GetAllChannels(channels);
        EXPECT_FALSE(refused->GetName().empty());
    };
    ASSERT_TRUE(Sim().Stall("nvr1", kLateMs));
    const auto refusalRead = LongestReadWhile([&] { return !refused->Login(); }, readRefused, worked);
    ASSERT_TRUE(Sim().Stall("nvr1", 0));
    EXPECT_TRUE(worked);
    EXPECT_EQ(refused->GetLastErrorCode(), OwnError(CDevice::ErrNotEncoder));
    EXPECT_EQ(refused->GetUserID(), -1);
    EXPECT_LT(refusalRead.count(), kLateMs / 2) << "a read waited for the refused log-in's log-out";
    EXPECT_TRUE(WaitFor([] { return Sim().LinkCount("nvr1") == 0; }, std::chrono::seconds(5)));
}

// Names a device chooses come in as the text they are: markup stays literal for the views to show
// as text, and control characters (a CR/LF here) are dropped, for channels and alarm inputs alike.
TEST_F(CDeviceLoginTest, DeviceChosenNamesLoseControlCharacters)
{
    const char hostile[] = "<img src=/dev/zero>\r\nGate&Yard";
    const std::string arrived = "<img src=/dev/zero>Gate&Yard";
    const int own = OwnLogin("dvrA");
    ASSERT_GE(own, 0);
    DEZ_ALARMINCFG_V30 input;
    ASSERT_TRUE(DEZ_GetDVRConfig(own, DEZ_GET_ALARMINCFG_V30, 0, &input, sizeof input, nullptr));
    const DEZ_ALARMINCFG_V30 originalInput = input;
    std::memset(input.name, 0, sizeof input.name);
    std::memcpy(input.name, hostile, sizeof hostile - 1);
    ASSERT_TRUE(DEZ_SetDVRConfig(own, DEZ_SET_ALARMINCFG_V30, 0, &input, sizeof input));
    auto picture = std::make_unique<DEZ_PICCFG_V30>();
    ASSERT_TRUE(DEZ_GetDVRConfig(own, DEZ_GET_PICCFG_V30, 1, picture.get(), sizeof *picture, nullptr));
    const auto originalPicture = std::make_unique<DEZ_PICCFG_V30>(*picture);
    std::memset(picture->channelName, 0, sizeof picture->channelName);
    std::memcpy(picture->channelName, hostile, sizeof hostile - 1);
    ASSERT_TRUE(DEZ_SetDVRConfig(own, DEZ_SET_PICCFG_V30, 1, picture.get(), sizeof *picture));

    CHandle<CDevice> device = AddDevice("dvrA");
    ASSERT_TRUE(device->Login());
    CHandle<CChannel> first = device->GetChannel(0);
    EXPECT_TRUE(first->RefreshChannelName());
    EXPECT_EQ(first->GetName(), arrived);
    const auto inputs = AlarmInsOf(device);
    ASSERT_FALSE(inputs.empty());
    EXPECT_EQ(inputs.front(), std::make_pair(0u, arrived));
    device->Logout();

    EXPECT_TRUE(DEZ_SetDVRConfig(own, DEZ_SET_PICCFG_V30, 1, originalPicture.get(), sizeof *originalPicture));
    EXPECT_TRUE(DEZ_SetDVRConfig(own, DEZ_SET_ALARMINCFG_V30, 0, &originalInput, sizeof originalInput));
    DEZ_Logout_V30(own);
}

// IP-camera alarm inputs are numbered by their table position and take that input's
// configuration, also across a gap; a refresh follows the IP channels the device reports.
TEST_F(CDeviceLoginTest, IPAlarmInputsAndRefresh)
{
    const int own = OwnLogin("dvrA");
    ASSERT_GE(own, 0);
    DEZ_IPALARMINCFG table;
    ASSERT_TRUE(DEZ_GetDVRConfig(own, DEZ_GET_IPALARMINCFG, 0, &table, sizeof table, nullptr));
    const DEZ_IPALARMINCFG original = table;
    table.inputs[2] = table.inputs[1];
    std::memset(&table.inputs[1], 0, sizeof table.inputs[1]);
    ASSERT_TRUE(DEZ_SetDVRConfig(own, DEZ_SET_IPALARMINCFG, 0, &table, sizeof table));
    DEZ_ALARMINCFG_V30 door;
    ASSERT_TRUE(DEZ_GetDVRConfig(own, DEZ_GET_ALARMINCFG_V30, 34, &door, sizeof door, nullptr));
    std::strcpy(door.name, "door");
    ASSERT_TRUE(DEZ_SetDVRConfig(own, DEZ_SET_ALARMINCFG_V30, 34, &door, sizeof door));

    CHandle<CDevice> device = AddDevice("dvrA");
    ASSERT_TRUE(device->Login());
    EXPECT_EQ(AlarmInsOf(device), (std::vector<std::pair<uint32_t, std::string>>{
                                      {0, "dvrA_A<-1"}, {1, "dvrA_A<-2"}, {32, "dvrA_D1<-1"}, {34, "door"}}));

    auto ipPara = std::make_unique<tagDEZ_IPPARACFG_V40>();
    ASSERT_TRUE(DEZ_GetDVRConfig(own, DEZ_GET_IPPARACFG_V40, 0, ipPara.get(), sizeof *ipPara, nullptr));
    ipPara->ipChanSources[1].direct.online = 0;
    ASSERT_TRUE(DEZ_SetDVRConfig(own, DEZ_SET_IPPARACFG_V40, 0, ipPara.get(), sizeof *ipPara));
    CStateRecorder<CDevice> recorder(device);
    CHandle<CChannel> second = device->GetChannel(5);
    CStateRecorder<CChannel> channelRecorder(second);
    EXPECT_TRUE(device->RefreshDevice());
    EXPECT_FALSE(second->IsEnabled());
    EXPECT_EQ(channelRecorder.States(), (std::vector<int>{CChannel::ChannelDisabled}));
    EXPECT_EQ(recorder.States(), (std::vector<int>{CDevice::DeviceRefreshed}));
    recorder.Clear();
    EXPECT_TRUE(device->RefreshDevice());
    EXPECT_TRUE(recorder.States().empty());

    EXPECT_TRUE(device->SetAlarmInName("gate", 34));
    EXPECT_FALSE(device->SetAlarmInName("gate", 40));
    EXPECT_EQ(recorder.States(), (std::vector<int>{CDevice::DeviceAlarmInRenamed}));
    device->Logout();
    EXPECT_FALSE(device->RefreshDevice());

    ipPara->ipChanSources[1].direct.online = 1;
    ASSERT_TRUE(DEZ_SetDVRConfig(own, DEZ_SET_IPPARACFG_V40, 0, ipPara.get(), sizeof *ipPara));
    ASSERT_TRUE(DEZ_SetDVRConfig(own, DEZ_SET_IPALARMINCFG, 0, &original, sizeof original));
    DEZ_Logout_V30(own);
}

} // namespace DizidTest

// NVR log-in against the simulator: device types, serial numbers, the device parameters, the IP
// server, and the list read while NVRs come and go.
#include "SimInfoModelTest.h"

#include <atomic>
#include <thread>

namespace DizidTest
{
using namespace Dizid;

class CNVRLoginTest : public CSimInfoModelTest
{
};

// Both NVR types log in and take their serial and version flag; an encoding device is refused
// after its SDK log-in, which is closed again; a second log-in notifies nothing.
TEST_F(CNVRLoginTest, TypesSerialAndVersion)
{
    CHandle<CNVR> nvr = AddNVR("nvr1");
    CStateRecorder<CNVR> states(nvr);
    ASSERT_TRUE(nvr->Login()) << std::hex << nvr->GetLastErrorCode();
    EXPECT_TRUE(nvr->GetVersionFlag()); // firmware 2.0.3
    EXPECT_EQ(GetText(nvr->GetData().Identifier), Endpoint("nvr1").serial);
    EXPECT_EQ(Column(Database(), "SELECT Identifier FROM TInfo_NVR WHERE Name = 'nvr1';"),
              (std::vector<std::string>{Endpoint("nvr1").serial}));
    EXPECT_TRUE(nvr->Login());
    EXPECT_EQ(states.States(), (std::vector<int>{CNVR::NVRLoggedIn}));
    EXPECT_TRUE(nvr->CheckTime());

    CHandle<CNVR> computer = AddNVR("pcnvr1");
    ASSERT_TRUE(computer->Login()) << std::hex << computer->GetLastErrorCode();
    EXPECT_FALSE(computer->GetVersionFlag()); // firmware 1.2.0

    CHandle<CNVR> recorder = AddNVR("dvrB");
    EXPECT_FALSE(recorder->Login());
    EXPECT_EQ(recorder->GetLastErrorCode(), OwnError(CNVR::ErrNotNVR));
    EXPECT_EQ(recorder->GetUserID(), -1);
    EXPECT_TRUE(WaitFor([] { return Sim().LinkCount("dvrB") == 0; }, std::chrono::seconds(3)));

    m_names.Add("nvr1.test", Endpoint("nvr1").address);
    CHandle<CNVR> twin =
        NVRs().CreateNVRByCommonDomain("twin", "nvr1.test", Endpoint("nvr1").port, "admin", Password("nvr1"));
    EXPECT_FALSE(twin->Login());
    EXPECT_EQ(twin->GetLastErrorCode(), OwnError(CNVR::ErrSerialExists));
    nvr->Logout();
    EXPECT_TRUE(nvr->Login()); // its own row does not count

    CLogCapture log;
    CHandle<CNVR> lost = NVRs().CreateNVRByCommonDomain("lost", "nowhere.invalid", 8000, "admin", "pw");
    EXPECT_FALSE(lost->Login());
    EXPECT_EQ(lost->GetLastErrorCode(), OwnError(CNVR::ErrDnsFailed));
    EXPECT_EQ(log.Text().find("lost"), std::string::npos);
}

// An NVR is what its first log-in showed, as a device is: another serial answering (the pinned
// certificate still) or another certificate is refused and told, nothing of the row overwritten,
// and the start-up pass then leaves it alone, until the user accepts what answers.
TEST_F(CNVRLoginTest, AnotherNVRAnsweringIsRefusedUntilAccepted)
{
    CHandle<CNVR> nvr = AddNVR("nvr1");
    ASSERT_TRUE(nvr->Login()) << std::hex << nvr->GetLastErrorCode();
    const std::string registered = Endpoint("nvr1").serial;
    const std::string pinned = nvr->GetFingerprint();
    EXPECT_EQ("ok " + pinned, Sim().Command("fingerprint nvr1"));
    nvr->Logout();

    ASSERT_TRUE(Sim().SetSerial("nvr1", "DZ-NVR-REPLACED"));
    {
        CStateRecorder<CNVR> states(nvr);
        EXPECT_FALSE(nvr->Login());
        EXPECT_EQ(nvr->GetLastErrorCode(), OwnError(CNVR::ErrIdentityChanged));
        EXPECT_EQ(states.States(), std::vector<int>{CNVR::NVRIdentityRefused});
    }
    EXPECT_FALSE(nvr->IsOnline());
    EXPECT_EQ(GetText(nvr->GetData().Identifier), registered);
    EXPECT_EQ(Column(Database(), "SELECT Identifier FROM TInfo_NVR WHERE Name = 'nvr1';"),
              std::vector<std::string>{registered});
    EXPECT_TRUE(nvr->RefusedIdentity().refused);
    EXPECT_EQ(nvr->RefusedIdentity().serial, "DZ-NVR-REPLACED");
    EXPECT_TRUE(WaitFor([] { return Sim().LinkCount("nvr1") == 0; }, std::chrono::seconds(3)));
    ASSERT_TRUE(nvr->AcceptReplacement());
    ASSERT_TRUE(nvr->Login()) << std::hex << nvr->GetLastErrorCode();
    EXPECT_EQ(GetText(nvr->GetData().Identifier), "DZ-NVR-REPLACED");
    nvr->Logout();

    ASSERT_EQ(Sim().Command("impostor nvr1 on"), "ok");
    const std::string logins = Sim().Command("logins nvr1");
    EXPECT_FALSE(nvr->Login());
    EXPECT_EQ(nvr->GetLastErrorCode(), OwnError(CNVR::ErrIdentityChanged));
    EXPECT_EQ(Sim().Command("logins nvr1"), logins) << "the password went to the other NVR";
    EXPECT_EQ(nvr->RefusedIdentity().fingerprint, Sim().Command("fingerprint nvr1").substr(3));
    EXPECT_EQ(nvr->GetFingerprint(), pinned);
    ASSERT_EQ(Sim().Command("impostor nvr1 off"), "ok");
    EXPECT_TRUE(nvr->Login()); // the pinned one answers again
    nvr->Logout();
    EXPECT_TRUE(Sim().SetSerial("nvr1", registered));
}

// A refused account is not tried again by the start-up pass; a stored change clears the stop.
TEST_F(CNVRLoginTest, ARefusedAccountStopsUntilChanged)
{
    CHandle<CNVR> nvr = NVRs().CreateNVRByIP("wrong", Endpoint("nvr1").address, Endpoint("nvr1").port,
                                             "admin", "not-the-password");
    EXPECT_FALSE(nvr->Login());
    EXPECT_EQ(nvr->GetLastErrorCode(), SdkError(DEZ_ERR_PASSWORD));
    EXPECT_TRUE(nvr->AccountRefused());
    ASSERT_TRUE(nvr->ModifyInIPMode("wrong", Endpoint("nvr1").address, Endpoint("nvr1").port, "admin",
                                    Password("nvr1")));
    EXPECT_FALSE(nvr->AccountRefused());
    EXPECT_TRUE(nvr->Login());
    nvr->Logout();
}

// An NVR behind the IP server (its port 7071) is found by serial, else by registered name; its
// address is the one found.
TEST_F(CNVRLoginTest, LoginThroughTheIPServer)
{
    const auto& server = Sim().IpServer();
    ASSERT_EQ(server.port, CNVR::kIPServerPort);
    for (const std::string& id : {Endpoint("nvr1").serial, std::string("recorder")})
    {
        CHandle<CNVR> nvr = NVRs().CreateNVRByPrivateDomain("via-" + id, Endpoint("nvr1").port, "admin",
                                                            Password("nvr1"), server.address, id);
        ASSERT_TRUE(nvr->Login()) << id << " " << std::hex << nvr->GetLastErrorCode();
        EXPECT_EQ(GetText(nvr->GetData().Address), Endpoint("nvr1").address);
        NVRs().Delete(nvr);
    }
    CHandle<CNVR> unknown =
        NVRs().CreateNVRByPrivateDomain("unknown", 8000, "admin", "pw", server.address, "nobody");
    EXPECT_FALSE(unknown->Login());
    EXPECT_EQ(unknown->GetLastErrorCode(), SdkError(DEZ_ERR_NOT_REGISTERED));
}

// A channel recording on an NVR hears that NVR log out.
TEST_F(CNVRLoginTest, ChannelHearsItsNVRLogOut)
{
    CHandle<CNVR> nvr = AddNVR("nvr1");
    CHandle<CDevice> dvr = AddDevice("dvrB");
    ASSERT_TRUE(dvr->Login());
    CHandle<CChannel> channel = dvr->GetChannel(0);
    channel->SetNVR(nvr);
    ASSERT_TRUE(nvr->Login());
    CStateRecorder<CChannel> states(channel);
    nvr->Logout();
    EXPECT_EQ(states.States(), (std::vector<int>{CChannel::ChannelNVRLoggedOut}));
}

// Readers of the NVR list (as the start-up log-in threads are) run while NVRs are added and
// deleted: they never meet a half-changed list, and every record they read under the list lock is
// whole.  A handle keeps nothing alive, so only the NVR that stays (nvr1) is used through its
// handle; the others are read through the manager, whose shared lock holds off their deletion.
TEST_F(CNVRLoginTest, ListReadWhileNVRsComeAndGo)
{
    CHandle<CNVR> stays = AddNVR("nvr1");
    ASSERT_TRUE(stays->Login());
    const int staysUserID = stays->GetUserID();
    std::atomic<bool> stop{false};
    std::atomic<long> reads{0};
    std::atomic<long> wrong{0};
    std::vector<std::thread> readers;
    for (int t = 0; t < 3; ++t)
    {
        readers.emplace_back(
            [&]
            {
                while (!stop.load())
                {
                    CHandle<CNVR> first = NVRs().GetNVR(0);
                    std::vector<CHandle<CNVR>> all;
                    NVRs().GetAllNVRs(all);
                    const bool strange = NVRs().IsCondition(
                        [](const tagNVRData& data)
                        {
                            const std::string name = GetText(data.Name);
                            return name != "nvr1" && name.rfind("temp", 0) != 0;
                        },
                        INVALID_LSH);
                    if (first != stays || first->GetName() != "nvr1" || all.empty() || all.size() > 2 ||
                        all.front() != stays || strange || NVRs().FindNVRByUserID(staysUserID) != stays ||
                        NVRs().FindNVRIndex(stays) != 0 || !NVRs().GetNVR(2).Empty())
                        ++wrong;
                    // The NVRs being deleted are not logged in (id -1): reading one under the
                    // list lock must never meet a freed object.
                    NVRs().ReadByUserID(-1,
                                        [&](CNVR& nvr)
                                        {
                                            if (nvr.GetName().rfind("temp", 0) != 0)
                                                ++wrong;
                                        });
                    ++reads;
                }
            });
    }
    // The readers are under way before the list starts changing.
    EXPECT_TRUE(WaitFor([&] { return reads.load() >= 3; }, std::chrono::seconds(30)));
    bool created = true;
    for (int round = 0; round < 60 && created; ++round)
    {
        const std::string name = "temp" + std::to_string(round);
        CHandle<CNVR> temp =
            NVRs().CreateNVRByIP(name, "127.0.0.200", static_cast<uint16_t>(9000 + round), "admin", "pw");
        created = !temp.Empty();
        NVRs().Delete(round % 2 == 0 ? temp : NVRs().GetNVR(1));
        EXPECT_TRUE(temp.Empty()) << name;
    }
    stop = true;
    for (auto& reader : readers)
        reader.join();
    EXPECT_TRUE(created);
    EXPECT_EQ(wrong.load(), 0);
    std::vector<CHandle<CNVR>> all;
    NVRs().GetAllNVRs(all);
    EXPECT_EQ(all.size(), 1u);
}

} // namespace DizidTest

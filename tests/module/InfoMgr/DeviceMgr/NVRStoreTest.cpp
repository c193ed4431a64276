// NVRs and their links to channels against the database alone, and the talk manager's guards.
#include "InfoModelTestSupport.h"

#include "module/Audio/VoiceIntercom.h"

namespace DizidTest
{
using namespace Dizid;

class CNVRStoreTest : public CInfoModelTest
{
protected:
    // A device with two channels made from user-entered counts.
    CHandle<CChannel> FirstChannel()
    {
        CHandle<CDevice> device = Devices().CreateDeviceByIP("dvr", "127.0.0.10", 8000, "admin", "pw", "");
        EXPECT_TRUE(device->SetOfflineChannels(2, 0));
        return device->GetChannel(0);
    }
};

// Creation refuses empty fields and a taken name or address and port; deletion past the end does
// nothing; a rename skips the NVR's own row.
TEST_F(CNVRStoreTest, CreateModifyDelete)
{
    CNVRMgr& manager = NVRs();
    CHandle<CNVR> a = manager.CreateNVRByIP("a", "127.0.0.20", 8000, "admin", "pw");
    CHandle<CNVR> b = manager.CreateNVRByCommonDomain("b", "nvr-b.test", 8000, "admin", "pw");
    ASSERT_FALSE(a.Empty());
    ASSERT_FALSE(b.Empty());
    EXPECT_TRUE(manager.CreateNVRByIP("", "127.0.0.21", 8000, "admin", "pw").Empty());
    EXPECT_TRUE(manager.CreateNVRByIP("c", "127.0.0.21", 8000, "", "pw").Empty());
    EXPECT_TRUE(manager.CreateNVRByIP("a", "127.0.0.21", 8000, "admin", "pw").Empty());
    EXPECT_TRUE(manager.CreateNVRByIP("c", "127.0.0.20", 8000, "admin", "pw").Empty());
    EXPECT_FALSE(manager.CreateNVRByIP("c", "127.0.0.20", 8001, "admin", "pw").Empty());
    EXPECT_TRUE(manager.CreateNVRByPrivateDomain("a", 8000, "admin", "pw", "127.0.0.1", "id").Empty());
    EXPECT_TRUE(manager.CreateNVRByPrivateDomain("d", 8000, "admin", "pw", "127.0.0.1", "").Empty());

    EXPECT_TRUE(a->ModifyInIPMode("a", "127.0.0.30", 8000, "admin", "new"));
    EXPECT_FALSE(a->ModifyInIPMode("b", "127.0.0.30", 8000, "admin", "new"));
    EXPECT_FALSE(a->ModifyInIPMode("a2", "127.0.0.20", 8001, "admin", "new"));
    EXPECT_TRUE(a->ModifyInPrivateDomainMode("a3", 8000, "admin", "pw", "127.0.0.1", "serial"));
    EXPECT_FALSE(a->ModifyInPrivateDomainMode("b", 8000, "admin", "pw", "127.0.0.1", "serial"));
    EXPECT_EQ(a->GetData().LoginType, LoginType::Type(2));
    EXPECT_EQ(manager.FindNVR("a3"), a);
    EXPECT_EQ(manager.FindNVR("127.0.0.20", 8001), manager.GetNVR(2));
    EXPECT_TRUE(manager.FindNVR("", 8000).Empty());

    manager.Delete(3u);
    std::vector<CHandle<CNVR>> all;
    manager.GetAllNVRs(all);
    EXPECT_EQ(all.size(), 3u);
    CStateRecorder<CNVR> recorder(b);
    b->Logout();
    EXPECT_EQ(recorder.States(), (std::vector<int>{CNVR::NVRLoggingOut}));
    manager.Delete(b);
    EXPECT_TRUE(b.Empty());
    EXPECT_EQ(manager.FindNVRIndex(a), 0);
    EXPECT_EQ(Column(Database(), "SELECT Name FROM TInfo_NVR ORDER BY LSH;"),
              (std::vector<std::string>{"a3", "c"}));
}

// A channel's NVR link: linking notifies ChannelNVRLinked, the same link nothing, a relink
// ChannelNVRUnlinked then ChannelNVRLinked; deleting the NVR unlinks the channel
// (ChannelNVRUnlinked) in memory and in its row.
TEST_F(CNVRStoreTest, ChannelFollowsItsNVR)
{
    CHandle<CNVR> a = NVRs().CreateNVRByIP("a", "127.0.0.20", 8000, "admin", "pw");
    CHandle<CNVR> b = NVRs().CreateNVRByIP("b", "127.0.0.21", 8000, "admin", "pw");
    CHandle<CChannel> channel = FirstChannel();
    CStateRecorder<CChannel> recorder(channel);
    channel->SetNVR(a);
    channel->SetNVR(a);
    channel->SetNVR(b);
    EXPECT_EQ(recorder.States(), (std::vector<int>{CChannel::ChannelNVRLinked, CChannel::ChannelNVRUnlinked,
                                                   CChannel::ChannelNVRLinked}));
    const std::string row =
        "SELECT NVRLSH FROM TInfo_Channel WHERE LSH = " + std::to_string(channel->GetLSH());
    EXPECT_EQ(Column(Database(), row), (std::vector<std::string>{std::to_string(b->GetData().LSH)}));

    Restart();
    channel = Devices().FindDevice("dvr")->GetChannel(0);
    ASSERT_EQ(channel->GetNVR(), NVRs().FindNVR("b"));
    CStateRecorder<CChannel> reloaded(channel);
    NVRs().Delete(NVRs().FindNVR("b"));
    EXPECT_EQ(reloaded.States(), (std::vector<int>{CChannel::ChannelNVRUnlinked}));
    EXPECT_EQ(channel->GetData().NVRLSH, INVALID_LSH);
    EXPECT_EQ(Column(Database(), row), (std::vector<std::string>{"-1"}));
    channel->SetNVR(CHandle<CNVR>());
    EXPECT_EQ(reloaded.States().size(), 1u);
}

// The talk manager takes no negative id and ignores a stop for a talk it does not have.
TEST(VoiceIntercom, GuardsItsArguments)
{
    CVoiceIntercom* voice = CSingleton<CVoiceIntercom>::Instance();
    EXPECT_FALSE(voice->StartVoice(-1));
    voice->StopVoice(7, true);
    EXPECT_EQ(voice->GetVoiceHandle(), -1);
    EXPECT_FALSE(voice->IsVoiceWith(7));
}

} // namespace DizidTest

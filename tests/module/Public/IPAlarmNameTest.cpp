#include "module/Public/IPAlarmName.h"
#include "module/Public/HostResolver.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

using namespace Dizid;

// An IP alarm input or output is named by the first IP channel whose source is its IP device;
// an entry not in use or a device no channel takes gives no name.
TEST(IPAlarmName, NamedByTheChannelOfItsDevice)
{
    auto v40 = std::make_unique<tagDEZ_IPPARACFG_V40>();
    std::memset(v40.get(), 0, sizeof *v40);
    v40->ipChanSources[2].direct.srcDevIndex = 7; // the third IP channel
    v40->ipChanSources[5].direct.srcDevIndex = 7;
    tagDEZ_IPPARACFG_V31 v31;
    std::memset(&v31, 0, sizeof v31);
    v31.channels[2].ipDeviceId = 7;
    struct Case
    {
        uint8_t device;
        uint8_t number;
        const char* in;
        const char* out;
    };
    for (const Case& c : {Case{7, 2, "D3<-2", "D3->2"}, Case{0, 2, "", ""}, Case{9, 1, "", ""}})
    {
        DEZ_IPALARMININFO entry{};
        entry.ipDeviceId = c.device;
        entry.number = c.number;
        EXPECT_EQ(GetIPAlarmInName(v40.get(), entry), c.in);
        EXPECT_EQ(GetIPAlarmInName(v31, entry), c.in);
        EXPECT_EQ(GetIPAlarmOutName(v40.get(), entry), c.out);
        EXPECT_EQ(GetIPAlarmOutName(v31, entry), c.out);
    }
    DEZ_IPALARMININFO entry{};
    entry.ipDeviceId = 5;
    entry.number = 1;
    EXPECT_EQ(GetPCNVRIPAlarmOutName(nullptr, entry), "D5->1");
    entry.ipDeviceId = 64;
    EXPECT_EQ(GetPCNVRIPAlarmInName(nullptr, entry), "");
    EXPECT_EQ(GetIPAlarmInName(static_cast<const tagDEZ_IPPARACFG_V40*>(nullptr), entry), "");
}

namespace
{
std::vector<std::string> Fixed(const std::string& host)
{
    return host == "known.test" ? std::vector<std::string>{"127.0.0.9"} : std::vector<std::string>();
}
} // namespace

// An installed resolver answers until it is taken back.
TEST(HostResolver, ReplacedAndRestored)
{
    EXPECT_EQ(SetHostResolver(&Fixed), nullptr);
    EXPECT_EQ(ResolveHostName("known.test"), (std::vector<std::string>{"127.0.0.9"}));
    EXPECT_TRUE(ResolveHostName("other.test").empty());
    EXPECT_EQ(SetHostResolver(nullptr), &Fixed);
    EXPECT_TRUE(ResolveHostName("").empty());
}

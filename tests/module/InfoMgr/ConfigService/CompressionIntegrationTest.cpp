// The encoding capabilities of the channel configuration service against the simulator: the
// compression ability lists and the IP-camera encoding parameters from a model's document.
#include "module/InfoMgr/ConfigService/StreamCfgBusiness.h"

#include "platform/Dudizavu/Dudizavu.h"
#include "support/DevSimTestSuite.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace Dizid::Test
{
namespace
{
// The values of the list of a type, or nothing when there is no such list.
std::vector<int32_t> ListValues(const tagDEZ_COMPRESSIONCFG_ABILITY& ability, uint32_t type)
{
    std::vector<int32_t> values;
    for (uint32_t i = 0; i < ability.listCount && i < DEZ_MAX_ABILITY_LISTS; ++i)
    {
        const DEZ_ABILITY_LIST& list = ability.lists[i];
        for (uint32_t j = 0; list.type == type && j < list.itemCount && j < DEZ_MAX_ABILITY_ITEMS; ++j)
            values.push_back(list.items[j].value);
    }
    return values;
}

template <size_t N>
std::vector<int32_t> Filled(const int32_t (&slots)[N])
{
    std::vector<int32_t> values;
    for (int32_t value : slots)
        if (value != -1)
            values.push_back(value);
    return values;
}
} // namespace

class CIntegrationCompressionTest : public CDevSimLoginSuite<tagCapabilitySite>
{
protected:
    CStreamCfgBusiness m_stream;
};

TEST_F(CIntegrationCompressionTest, CompressionAbilityListsTheChannelsChoices)
{
    auto ability = std::make_unique<tagDEZ_COMPRESSIONCFG_ABILITY>();
    ASSERT_EQ(m_stream.GetCompressionAbility(LoggedIn("dvr194"), 2, ability.get()), 0);
    EXPECT_EQ(ability->size, sizeof *ability);
    EXPECT_EQ(ListValues(*ability, DEZ_ABILITY_LIST_MAIN_RESOLUTIONS), (std::vector<int32_t>{27, 3, 1}));
    EXPECT_EQ(ListValues(*ability, DEZ_ABILITY_LIST_SUB_RESOLUTIONS), (std::vector<int32_t>{1, 2}));
    EXPECT_FALSE(ListValues(*ability, DEZ_ABILITY_LIST_FRAME_RATES).empty());
    const std::vector<int32_t> bitrates = ListValues(*ability, DEZ_ABILITY_LIST_BITRATES);
    ASSERT_FALSE(bitrates.empty());
    for (int32_t code : bitrates)
    {
        EXPECT_TRUE(code >= 1 && code <= 27) << code << " is no code the encoding dialogs map";
    }
    EXPECT_EQ(m_stream.TransCompresstoNum(static_cast<unsigned int>(bitrates.front())), 512);
    EXPECT_STREQ(ability->lists[0].items[0].description, "HD1080i");
}

TEST_F(CIntegrationCompressionTest, CompressionAbilityRefusesWhatTheDeviceLacks)
{
    auto ability = std::make_unique<tagDEZ_COMPRESSIONCFG_ABILITY>();
    EXPECT_EQ(m_stream.GetCompressionAbility(LoggedIn("ipc31"), 2, ability.get()), -1);
    EXPECT_EQ(DEZ_GetLastError(), static_cast<unsigned int>(DEZ_ERR_CHANNEL));
    EXPECT_EQ(m_stream.GetCompressionAbility(LoggedIn("dec201"), 1, ability.get()), -1);
    EXPECT_EQ(DEZ_GetLastError(), static_cast<unsigned int>(DEZ_ERR_UNSUPPORTED));
}

// The channel's document (ability 8) condensed: main and sub stream choices of IP channel 34.
TEST_F(CIntegrationCompressionTest, EncodingParametersComeFromTheChannelsDocument)
{
    _tagIPCEncodeParameters parameters;
    ASSERT_EQ(m_stream.GetIPCEncodeParameters(LoggedIn("nvr202"), 34, &parameters), 0);
    EXPECT_EQ(parameters.channelNumber, 34u);
    EXPECT_EQ(Filled(parameters.mainEncodeTypes), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(Filled(parameters.mainResolutions), (std::vector<int32_t>{27, 19, 3}));
    EXPECT_STREQ(parameters.mainResolutionNames[1], "720P");
    EXPECT_EQ(parameters.mainBitrateMin, 32u);
    EXPECT_EQ(parameters.mainBitrateMax, 8192u);
    EXPECT_EQ(Filled(parameters.subResolutions), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(parameters.subBitrateMax, 1024u);
    EXPECT_EQ(Filled(parameters.subFrameRates), (std::vector<int32_t>{0, 5, 6, 7, 8, 9, 10}));
}

// A device without capability documents refuses both requests: -1 and the initial values.
TEST_F(CIntegrationCompressionTest, EncodingParametersOfADeviceWithoutDocuments)
{
    _tagIPCEncodeParameters parameters;
    std::memset(&parameters, 0x5A, sizeof parameters);
    EXPECT_EQ(m_stream.GetIPCEncodeParameters(LoggedIn("enc11"), 1, &parameters), -1);
    EXPECT_EQ(parameters.channelNumber, 0u);
    EXPECT_TRUE(Filled(parameters.mainResolutions).empty());
    EXPECT_EQ(parameters.mainResolutionNames[0][0], '\0');
}
} // namespace Dizid::Test

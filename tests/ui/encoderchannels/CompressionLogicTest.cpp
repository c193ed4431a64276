// The channel compression choices offered by a capability and how they are stored.
#include <gtest/gtest.h>

#include "module/InfoMgr/ConfigService/IPCEncodeInfo.h"
#include "ui/encoderconfig/channels/CompressionLogic.h"

#include <cstring>
#include <vector>

using Dizid::CCompressionLogic;
using Dizid::tagCompressionChoice;
using Dizid::tagCompressionItem;

namespace
{
std::vector<int> Codes(const std::vector<tagCompressionItem>& items)
{
    std::vector<int> codes;
    for (const tagCompressionItem& item : items)
        codes.push_back(item.code);
    return codes;
}
} // namespace

TEST(CompressionLogic, OffersWhatTheCapabilityAllows)
{
    Dizid::_tagIPCEncodeParameters ability = Dizid::IPCEncode::InitialParameters();
    ability.mainResolutions[0] = 27;
    ability.mainResolutions[1] = 5; // not offered
    ability.mainResolutions[2] = 3;
    ability.mainFrameRates[0] = 0;
    ability.mainFrameRates[1] = 2; // no rate
    ability.mainFrameRates[2] = 18;
    ability.mainBitrateMin = 1000;
    ability.mainBitrateMax = 4096;
    EXPECT_EQ(Codes(CCompressionLogic::Resolutions(ability)), (std::vector<int>{27, 3}));
    const auto rates = CCompressionLogic::FrameRates(ability);
    EXPECT_EQ(Codes(rates), (std::vector<int>{0, 18}));
    EXPECT_EQ(rates[0].text, "25");
    EXPECT_EQ(rates[1].text, "60");
    const auto bitrates = CCompressionLogic::Bitrates(ability);
    EXPECT_EQ(Codes(bitrates), (std::vector<int>{-1, 23, 25}));
    EXPECT_EQ(bitrates[0].text, "Customize(32-16384)");
    EXPECT_EQ(bitrates[2].text, "4096");
}

TEST(CompressionLogic, CustomRatesAndListsWithoutAChoice)
{
    DEZ_COMPRESSIONCFG_V30 record;
    std::memset(&record, 0x21, sizeof record);
    const DEZ_COMPRESSIONCFG_V30 before = record;
    tagCompressionChoice choice;
    choice.bitrate = -1;
    for (const char* refused : {"31", "16385", "", "x"})
    {
        choice.customKbps = refused;
        EXPECT_EQ(CCompressionLogic::Store(record, choice), QString("Max bit rate ranges from 32 to 16384."))
            << refused;
    }
    EXPECT_EQ(std::memcmp(&record, &before, sizeof record), 0);

    for (int kbps : {32, 5000, 16384})
    {
        choice.customKbps = QString::number(kbps);
        EXPECT_FALSE(CCompressionLogic::Store(record, choice));
        const uint32_t stored = record.main.videoBitrate;
        EXPECT_EQ(stored, (uint32_t(kbps) << 10) | 0x80000000u);
        EXPECT_EQ(CCompressionLogic::CustomKbps(stored), kbps);
    }
    EXPECT_EQ(record.main.resolution, before.main.resolution) << "no current item: the record's value stays";
    EXPECT_FALSE(CCompressionLogic::CustomKbps(23));

    choice = {};
    choice.resolution = 19;
    choice.frameRate = 14;
    choice.bitrate = 25;
    EXPECT_FALSE(CCompressionLogic::Store(record, choice));
    EXPECT_EQ(record.main.resolution, 19);
    EXPECT_EQ(uint32_t(record.main.frameRate), 14u);
    EXPECT_EQ(uint32_t(record.main.videoBitrate), 25u);
    EXPECT_EQ(record.event.resolution, before.event.resolution);
}

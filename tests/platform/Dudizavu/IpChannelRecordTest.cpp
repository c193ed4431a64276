// The IP-channel records: their layout, their round trip through the simulator's state
// folder, and the passwords in them, which a read never answers and a zero write keeps.
#include "platform/Dudizavu/Dudizavu.h"
#include "support/RecordRoundTrip.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace Dizid::Test
{
namespace
{
const tagRecordLayout kIpChannelLayouts[] = {
    DIZID_RECORD_LAYOUT(
        DEZ_IPDEVINFO, 296, DIZID_FIELD(DEZ_IPDEVINFO, ipDevEnable, 0),
        DIZID_FIELD(DEZ_IPDEVINFO, ipDevProtocol, 1), DIZID_FIELD(DEZ_IPDEVINFO, ipDevUserName, 4),
        DIZID_FIELD(DEZ_IPDEVINFO, ipDevPassword, 36), DIZID_FIELD(DEZ_IPDEVINFO, ipDevDomain, 52),
        DIZID_FIELD(DEZ_IPDEVINFO, ipDevAddress.ipv4, 116),
        DIZID_FIELD(DEZ_IPDEVINFO, ipDevAddress.ipv6, 132), DIZID_FIELD(DEZ_IPDEVINFO, ipDevPort, 260)),
    DIZID_RECORD_LAYOUT(
        DEZ_STREAM_MODE, 496, DIZID_FIELD(DEZ_STREAM_MODE, srcKind, 0),
        DIZID_FIELD(DEZ_STREAM_MODE, direct.online, 4), DIZID_FIELD(DEZ_STREAM_MODE, direct.srcDevIndex, 5),
        DIZID_FIELD(DEZ_STREAM_MODE, direct.srcDevChannel, 6), DIZID_FIELD(DEZ_STREAM_MODE, media.enable, 8),
        DIZID_FIELD(DEZ_STREAM_MODE, media.serverAddress, 12),
        DIZID_FIELD(DEZ_STREAM_MODE, media.serverPort, 156),
        DIZID_FIELD(DEZ_STREAM_MODE, media.serverProtocol, 158),
        DIZID_FIELD(DEZ_STREAM_MODE, media.deviceAddress.ipv4, 228),
        DIZID_FIELD(DEZ_STREAM_MODE, media.deviceAddress.ipv6, 244),
        DIZID_FIELD(DEZ_STREAM_MODE, media.devicePort, 372), DIZID_FIELD(DEZ_STREAM_MODE, media.channel, 374),
        DIZID_FIELD(DEZ_STREAM_MODE, media.transportProtocol, 375),
        DIZID_FIELD(DEZ_STREAM_MODE, media.streamType, 376),
        DIZID_FIELD(DEZ_STREAM_MODE, media.deviceDomain, 384),
        DIZID_FIELD(DEZ_STREAM_MODE, media.userName, 448), DIZID_FIELD(DEZ_STREAM_MODE, media.password, 480),
        DIZID_FIELD(DEZ_STREAM_MODE, ipServer.enable, 4),
        DIZID_FIELD(DEZ_STREAM_MODE, ipServer.serverAddress, 8),
        DIZID_FIELD(DEZ_STREAM_MODE, ipServer.serverPort, 152),
        DIZID_FIELD(DEZ_STREAM_MODE, ipServer.nameLength, 154),
        DIZID_FIELD(DEZ_STREAM_MODE, ipServer.deviceName, 156),
        DIZID_FIELD(DEZ_STREAM_MODE, ipServer.serialLength, 188),
        DIZID_FIELD(DEZ_STREAM_MODE, ipServer.serial, 194),
        DIZID_FIELD(DEZ_STREAM_MODE, ipServer.userName, 242),
        DIZID_FIELD(DEZ_STREAM_MODE, ipServer.password, 274),
        DIZID_FIELD(DEZ_STREAM_MODE, ipServer.channel, 290), DIZID_FIELD(DEZ_STREAM_MODE, vtDdns.enable, 4),
        DIZID_FIELD(DEZ_STREAM_MODE, vtDdns.server, 8), DIZID_FIELD(DEZ_STREAM_MODE, vtDdns.serverPort, 72),
        DIZID_FIELD(DEZ_STREAM_MODE, vtDdns.domainLength, 74),
        DIZID_FIELD(DEZ_STREAM_MODE, vtDdns.deviceDomain, 76),
        DIZID_FIELD(DEZ_STREAM_MODE, vtDdns.serialLength, 108),
        DIZID_FIELD(DEZ_STREAM_MODE, vtDdns.serial, 112), DIZID_FIELD(DEZ_STREAM_MODE, vtDdns.userName, 160),
        DIZID_FIELD(DEZ_STREAM_MODE, vtDdns.password, 192),
        DIZID_FIELD(DEZ_STREAM_MODE, vtDdns.channel, 208)),
    DIZID_RECORD_LAYOUT(tagDEZ_IPPARACFG_V40, 50792, DIZID_FIELD(tagDEZ_IPPARACFG_V40, ipCfgSize, 0),
                        DIZID_FIELD(tagDEZ_IPPARACFG_V40, analogChannelCount, 8),
                        DIZID_FIELD(tagDEZ_IPPARACFG_V40, ipChannelCount, 12),
                        DIZID_FIELD(tagDEZ_IPPARACFG_V40, ipChanStart, 16),
                        DIZID_FIELD(tagDEZ_IPPARACFG_V40, analogEnabled, 20),
                        DIZID_FIELD(tagDEZ_IPPARACFG_V40, ipDevices, 84),
                        DIZID_FIELD(tagDEZ_IPPARACFG_V40, ipDevices[1].ipDevAddress.ipv4, 200 + 296),
                        DIZID_FIELD(tagDEZ_IPPARACFG_V40, ipChanSources, 19028),
                        DIZID_FIELD(tagDEZ_IPPARACFG_V40, ipChanSources[0].direct.online, 19032),
                        DIZID_FIELD(tagDEZ_IPPARACFG_V40, ipChanSources[1].direct.srcDevIndex, 19033 + 496),
                        DIZID_FIELD(tagDEZ_IPPARACFG_V40, reserved, 50772)),
    DIZID_RECORD_LAYOUT(DEZ_IPCHANINFO, 36, DIZID_FIELD(DEZ_IPCHANINFO, ipDeviceId, 1),
                        DIZID_FIELD(DEZ_IPCHANINFO, channel, 2)),
    DIZID_RECORD_LAYOUT(tagDEZ_IPPARACFG_V31, 10660, DIZID_FIELD(tagDEZ_IPPARACFG_V31, ipDevices, 4),
                        DIZID_FIELD(tagDEZ_IPPARACFG_V31, analogEnabled, 9476),
                        DIZID_FIELD(tagDEZ_IPPARACFG_V31, channels, 9508)),
};

// The state folder keeps what was written, passwords included: a later write that sends a
// password zeroed keeps the one stored.
const tagRoundTripRow kIpChannelRows[] = {
    {"tagDEZ_IPPARACFG_V40", "nvr202", DEZ_SET_IPPARACFG_V40, DEZ_GET_IPPARACFG_V40, 0, 0,
     sizeof(tagDEZ_IPPARACFG_V40)},
    {"tagDEZ_IPPARACFG_V31", "dvr194", DEZ_SET_IPPARACFG_V31, DEZ_GET_IPPARACFG_V31, -1, 0,
     sizeof(tagDEZ_IPPARACFG_V31)},
};

template <size_t N>
std::string IpFieldText(const char (&field)[N])
{
    return std::string(field, strnlen(field, N));
}
} // namespace

TEST(CRecordLayoutTest, IpChannelRecords)
{
    ExpectLayouts(kIpChannelLayouts);
}

class CIpChannelRecordRoundTrip : public CRecordRoundTripTest
{
};

TEST_P(CIpChannelRecordRoundTrip, WrittenBytesReachTheStateFolder)
{
    ExpectRoundTrip(GetParam());
}

TEST_P(CIpChannelRecordRoundTrip, WrongSizeIsRefused)
{
    ExpectWrongSizeRefused(GetParam());
}

INSTANTIATE_TEST_SUITE_P(IpChannels, CIpChannelRecordRoundTrip, ::testing::ValuesIn(kIpChannelRows),
                         RoundTripRowName);

class CIpChannelPasswordTest : public CRecordRoundTripTest
{
protected:
    std::unique_ptr<tagDEZ_IPPARACFG_V40> Read(int id)
    {
        auto record = std::make_unique<tagDEZ_IPPARACFG_V40>();
        EXPECT_TRUE(DEZ_GetDVRConfig(id, DEZ_GET_IPPARACFG_V40, 0, record.get(), sizeof *record, nullptr))
            << DEZ_GetErrorMsg(nullptr);
        return record;
    }
    void Write(int id, const tagDEZ_IPPARACFG_V40& record)
    {
        ASSERT_TRUE(DEZ_SetDVRConfig(id, DEZ_SET_IPPARACFG_V40, 0, &record, sizeof record))
            << DEZ_GetErrorMsg(nullptr);
    }
    tagDEZ_IPPARACFG_V40 Stored()
    {
        const std::vector<uint8_t> bytes = StateFile("nvr202", DEZ_GET_IPPARACFG_V40, 0);
        tagDEZ_IPPARACFG_V40 record{};
        EXPECT_EQ(bytes.size(), sizeof record);
        std::memcpy(&record, bytes.data(), std::min(bytes.size(), sizeof record));
        return record;
    }
};

// Each password the record holds (an IP device's, and the source's of kinds 1, 2 and 5) is
// answered zeroed; written back zeroed it stays as stored, written anew it changes.
TEST_F(CIpChannelPasswordTest, PasswordsAreNeverAnsweredAndZeroKeepsThem)
{
    const int id = LoginOf("nvr202");
    ASSERT_GE(id, 0);
    auto record = Read(id);
    std::strcpy(record->ipDevices[0].ipDevPassword, "camera-1");
    record->ipChanSources[1].srcKind = DEZ_SOURCE_KIND_STREAM_MEDIA;
    std::strcpy(record->ipChanSources[1].media.password, "media-2");
    record->ipChanSources[2].srcKind = DEZ_SOURCE_KIND_IPSERVER;
    std::strcpy(record->ipChanSources[2].ipServer.password, "server-3");
    record->ipChanSources[3].srcKind = DEZ_SOURCE_KIND_VTDDNS;
    std::memset(record->ipChanSources[3].vtDdns.password, 'v',
                sizeof record->ipChanSources[3].vtDdns.password);
    Write(id, *record);

    auto answered = Read(id);
    EXPECT_EQ(IpFieldText(answered->ipDevices[0].ipDevPassword), "");
    EXPECT_EQ(IpFieldText(answered->ipChanSources[1].media.password), "");
    EXPECT_EQ(IpFieldText(answered->ipChanSources[2].ipServer.password), "");
    EXPECT_EQ(IpFieldText(answered->ipChanSources[3].vtDdns.password), "");
    EXPECT_EQ(answered->ipChanSources[2].srcKind, DEZ_SOURCE_KIND_IPSERVER);

    std::strcpy(answered->ipChanSources[2].ipServer.userName, "operator");
    Write(id, *answered);
    const tagDEZ_IPPARACFG_V40 kept = Stored();
    EXPECT_EQ(IpFieldText(kept.ipChanSources[2].ipServer.userName), "operator");
    EXPECT_EQ(IpFieldText(kept.ipDevices[0].ipDevPassword), "camera-1");
    EXPECT_EQ(IpFieldText(kept.ipChanSources[1].media.password), "media-2");
    EXPECT_EQ(IpFieldText(kept.ipChanSources[2].ipServer.password), "server-3");
    EXPECT_EQ(IpFieldText(kept.ipChanSources[3].vtDdns.password), std::string(16, 'v'));

    std::strcpy(answered->ipDevices[0].ipDevPassword, "camera-new");
    Write(id, *answered);
    EXPECT_EQ(IpFieldText(Stored().ipDevices[0].ipDevPassword), "camera-new");

    // A source of another kind has its password elsewhere: the old one is not carried over.
    answered->ipChanSources[2].srcKind = DEZ_SOURCE_KIND_VTDDNS;
    Write(id, *answered);
    EXPECT_EQ(IpFieldText(Stored().ipChanSources[2].vtDdns.password), "");
}

// The simulator's own table: each IP channel k takes channel 1 of IP device k + 1, named by a
// domain that never resolves; channels are numbered from 33.
TEST_F(CIpChannelPasswordTest, BuiltTableNamesItsCamerasByDomain)
{
    const int id = LoginOf("dvrhybrid");
    ASSERT_GE(id, 0);
    auto record = Read(id);
    EXPECT_EQ(record->ipCfgSize, sizeof *record);
    EXPECT_EQ(record->analogChannelCount, 8u);
    EXPECT_EQ(record->ipChannelCount, 8u);
    EXPECT_EQ(record->ipChanStart, 33u);
    EXPECT_EQ(record->ipDevices[7].ipDevEnable, 1);
    EXPECT_EQ(IpFieldText(record->ipDevices[7].ipDevDomain), "ipcamera-8.invalid");
    EXPECT_EQ(IpFieldText(record->ipDevices[7].ipDevAddress.ipv4), "0.0.0.0");
    EXPECT_EQ(record->ipDevices[7].ipDevPort, 8000);
    EXPECT_EQ(record->ipDevices[8].ipDevEnable, 0);
    EXPECT_EQ(record->ipChanSources[7].srcKind, DEZ_SOURCE_KIND_DIRECT);
    EXPECT_EQ(record->ipChanSources[7].direct.srcDevIndex, 8);
    EXPECT_EQ(record->ipChanSources[7].direct.srcDevChannel, 1);
    EXPECT_EQ(record->ipChanSources[8].direct.srcDevIndex, 0);
}
} // namespace Dizid::Test

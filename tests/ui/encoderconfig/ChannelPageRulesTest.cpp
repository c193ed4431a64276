// The Channels page's decisions on record copies: the recorder's own camera protocol, which
// cameras take an address or password, what a removal clears and where a new address goes.
#include "ui/encoderconfig/logic/ChannelPageRules.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

using namespace qDizid::EncoderConfig;

namespace
{
std::unique_ptr<tagDEZ_IPPARACFG_V40> EmptyChannels()
{
    auto record = std::make_unique<tagDEZ_IPPARACFG_V40>();
    std::memset(record.get(), 0, sizeof(tagDEZ_IPPARACFG_V40));
    return record;
}

void Feed(tagDEZ_IPPARACFG_V40& record, int channel, int device, bool online, uint8_t protocol)
{
    record.ipChanSources[channel].direct.srcDevIndex = static_cast<uint8_t>(device + 1);
    record.ipChanSources[channel].direct.online = online ? 1 : 0;
    record.ipChanSources[channel].direct.srcDevChannel = 1;
    record.ipDevices[device].ipDevEnable = 1;
    record.ipDevices[device].ipDevProtocol = protocol;
    std::strcpy(record.ipDevices[device].ipDevAddress.ipv4, "10.0.0.9");
}

void AddProtocol(tagDEZ_IPC_PROTO_LIST& list, uint32_t type, const char* name)
{
    DEZ_PTZ_PROTOCOL& entry = list.protocols[list.count++];
    entry.type = type;
    std::memset(entry.name, 0, sizeof entry.name);
    std::strncpy(entry.name, name, sizeof entry.name);
}
} // namespace

TEST(ChannelPageRules, OwnProtocolIsTheFirstListedThatNamesTheMaker)
{
    struct tagRow
    {
        std::vector<std::pair<uint32_t, const char*>> listed;
        uint32_t count; // entries counted, from the first
        uint32_t own;
    };
    const tagRow rows[] = {
        {{}, 0, 0},
        {{{3, "ONVIF"}, {7, "VURCAM"}}, 2, 7},
        {{{3, "xVuR-private"}, {7, "VUR"}}, 2, 3},
        {{{3, "ONVIF"}, {7, "VURCAM"}}, 1, 0}, // beyond the count: not listed
        {{{5, "RTSP"}}, 1, 0},
    };
    for (const tagRow& row : rows)
    {
        auto list = std::make_unique<tagDEZ_IPC_PROTO_LIST>();
        std::memset(list.get(), 0, sizeof(tagDEZ_IPC_PROTO_LIST));
        for (const auto& [type, name] : row.listed)
            AddProtocol(*list, type, name);
        list->count = row.count;
        EXPECT_EQ(OwnProtocolType(*list), row.own)
            << row.listed.size() << " listed, " << row.count << " counted";
    }
}

TEST(ChannelPageRules, OnlyAnOnlineCameraOfTheOwnProtocolQualifies)
{
    auto record = EmptyChannels();
    Feed(*record, 0, 0, true, 7);
    Feed(*record, 1, 1, false, 7);
    Feed(*record, 2, 2, true, 3);
    record->ipChanSources[3].direct.online = 1; // online but fed by no device
    EXPECT_TRUE(CameraQualifies(*record, 0, 7));
    EXPECT_FALSE(CameraQualifies(*record, 1, 7));
    EXPECT_FALSE(CameraQualifies(*record, 2, 7));
    EXPECT_FALSE(CameraQualifies(*record, 3, 0));
    EXPECT_FALSE(CameraQualifies(*record, -1, 7));
    EXPECT_FALSE(CameraQualifies(*record, DEZ_MAX_CHANNELS, 7));
}

TEST(ChannelPageRules, RemovingKeepsADeviceThatStillFeedsAnotherChannel)
{
    auto record = EmptyChannels();
    Feed(*record, 0, 4, true, 0);
    Feed(*record, 1, 4, true, 0);
    record->ipChanSources[0].srcKind = DEZ_SOURCE_KIND_DIRECT;
    record->ipChanSources[0].reserved[0] = 0x5A;

    RemoveIpChannel(*record, 0);
    EXPECT_EQ(record->ipDevices[4].ipDevEnable, 1) << "channel 1 still uses it";
    EXPECT_EQ(record->ipChanSources[0].direct.srcDevIndex, 0);
    EXPECT_EQ(record->ipChanSources[0].reserved[0], 0x5A) << "the entry's first four bytes stay";

    RemoveIpChannel(*record, 1);
    const DEZ_IPDEVINFO zeros{};
    EXPECT_EQ(std::memcmp(&record->ipDevices[4], &zeros, sizeof zeros), 0);
    EXPECT_EQ(ChannelDevice(*record, 1), -1);
}

TEST(ChannelPageRules, ANewAddressFillsItsFieldAndNothingBeyond)
{
    auto record = EmptyChannels();
    Feed(*record, 0, 2, true, 0);
    std::memset(record->ipDevices[2].ipDevAddress.ipv6, 'x', 4);
    tagDEZ_IPC_NETCFG net{};
    std::memcpy(net.ipv4Address, "192.168.100.200", 15);
    net.port = 8123;
    PutCameraAddress(*record, 2, net);
    EXPECT_EQ(CameraAddress(*record, 2), "192.168.100.200");
    EXPECT_EQ(record->ipDevices[2].ipDevPort, 8123);
    EXPECT_EQ(record->ipDevices[2].ipDevAddress.ipv6[0], 'x');
    PutCameraAddress(*record, DEZ_MAX_IP_DEVICES, net); // no such device: nothing happens
    EXPECT_EQ(IpChannelText(4), "IP Camera 05");
}

TEST(ChannelPageRules, AChannelThroughAServerIsFedByNoDeviceEntry)
{
    // Bytes 4 and 5 of a server channel's entry belong to its own source part: they never name an
    // IP device entry, whatever they hold.
    for (const uint8_t kind : {uint8_t(DEZ_SOURCE_KIND_STREAM_MEDIA), uint8_t(DEZ_SOURCE_KIND_IPSERVER),
                               uint8_t(DEZ_SOURCE_KIND_VTDDNS)})
    {
        auto record = EmptyChannels();
        Feed(*record, 0, 2, true, 7);
        record->ipChanSources[0].srcKind = kind; // now a server channel with bytes 4 and 5 set
        record->ipDevices[2].ipDevEnable = 1;    // an entry no direct channel uses
        DEZ_IPDEVINFO before{};
        std::memcpy(&before, &record->ipDevices[2], sizeof before);

        EXPECT_EQ(ChannelDevice(*record, 0), -1) << int(kind);
        EXPECT_FALSE(CameraQualifies(*record, 0, 7)) << int(kind);
        tagDEZ_IPC_NETCFG net{};
        std::strcpy(net.ipv4Address, "10.1.1.1");
        PutCameraAddress(*record, ChannelDevice(*record, 0), net);
        RemoveIpChannel(*record, 0);
        EXPECT_EQ(std::memcmp(&record->ipDevices[2], &before, sizeof before), 0) << int(kind);
    }
}

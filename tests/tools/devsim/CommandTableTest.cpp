// The command table as a whole: no command answered twice, every default record of
// the size its entry names, and a kind of device that does not offer a record
// refusing it with 23.
#include "CommandTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <utility>

namespace DevSim
{
namespace
{
// A device of every kind with one channel of each sort, nothing persisted.
std::unique_ptr<CSimDevice> Device(uint16_t typeCode)
{
    tagDeviceProfile profile;
    profile.name = "device";
    profile.typeCode = typeCode;
    profile.analogChannels = 2;
    profile.ipChannels = 2;
    profile.zeroChannels = 1;
    profile.alarmIns = 2;
    profile.alarmOuts = 2;
    profile.ipAlarmInsPerChannel = 1;
    profile.users.push_back({"admin", "pw"});
    return std::make_unique<CSimDevice>(profile, "127.0.0.2", 8000, "");
}

// A channel the entry's scope accepts on Device().
int32_t ChannelFor(ChannelScope scope)
{
    switch (scope)
    {
    case ChannelScope::Video:
    case ChannelScope::Zero:
    case ChannelScope::Protocol:
        return 1;
    case ChannelScope::AlarmIn:
    case ChannelScope::AlarmOut:
        return 33;
    case ChannelScope::Device:
    case ChannelScope::Array:
        return 0;
    }
    return 0;
}
} // namespace

TEST(CommandTable, EachCommandIsAnsweredOnce)
{
    std::map<std::pair<uint32_t, bool>, int> seen;
    for (const tagCommandEntry& entry : CommandTable())
    {
        for (const auto& [command, set] :
             {std::make_pair(entry.getCommand, false), std::make_pair(entry.setCommand, true)})
        {
            if (command != 0)
            {
                EXPECT_EQ(++seen[std::make_pair(command, set)], 1) << (set ? "set " : "get ") << command;
            }
        }
    }
}

TEST(CommandTable, DefaultRecordsHaveTheirEntrysSize)
{
    size_t checked = 0;
    for (uint16_t type : {194, 202, 31, 11, 201})
    {
        const auto device = Device(type);
        for (const tagCommandEntry& entry : CommandTable())
        {
            if (entry.getCommand == 0)
            {
                continue;
            }
            SCOPED_TRACE("type " + std::to_string(type) + ", get " + std::to_string(entry.getCommand));
            std::vector<uint8_t> record;
            const int status = ReadConfig(*device, entry.getCommand, ChannelFor(entry.scope), record);
            if (status == DEZ_ERR_UNSUPPORTED)
            {
                continue;
            }
            ASSERT_EQ(status, DEZ_ERR_NONE);
            EXPECT_EQ(record.size(), entry.size);
            ++checked;
        }
    }
    EXPECT_GT(checked, 2 * CommandTable().size()) << "most records answered by most kinds";
}

TEST(CommandTable, KindsThatDoNotOfferARecordRefuseIt)
{
    const auto dvr = Device(194);
    const auto ipc = Device(31);
    const auto decoder = Device(201);
    std::vector<uint8_t> record;
    EXPECT_EQ(ReadConfig(*dvr, DEZ_GET_WIFI_CFG, 0, record), DEZ_ERR_UNSUPPORTED);
    EXPECT_EQ(ReadConfig(*ipc, DEZ_GET_WIFI_CFG, 0, record), DEZ_ERR_NONE);
    EXPECT_EQ(WriteConfig(*dvr, DEZ_SET_WIFI_CFG, 0, record), DEZ_ERR_UNSUPPORTED);
    EXPECT_EQ(ReadConfig(*decoder, DEZ_GET_RECORDCFG_V30, 1, record), DEZ_ERR_UNSUPPORTED);
    EXPECT_EQ(ReadConfig(*decoder, DEZ_GET_NETCFG_V30, 0, record), DEZ_ERR_NONE);
    // A size word of 0 is accepted, and the read gives the size back.
    ASSERT_EQ(ReadConfig(*dvr, DEZ_GET_RECORDCFG_V30, 1, record), DEZ_ERR_NONE);
    std::fill(record.begin(), record.begin() + 4, 0);
    record[100] = 0x5A;
    ASSERT_EQ(WriteConfig(*dvr, DEZ_SET_RECORDCFG_V30, 1, record), DEZ_ERR_NONE);
    std::vector<uint8_t> back;
    ASSERT_EQ(ReadConfig(*dvr, DEZ_GET_RECORDCFG_V30, 1, back), DEZ_ERR_NONE);
    EXPECT_EQ(back[0], sizeof(DEZ_RECORD_V30) & 0xFF);
    EXPECT_EQ(back[100], 0x5A);
}

// An untouched camera's picture record holds what a device leaves there: its name shown with the
// time, and an OSD attribute the Display page lists (1-4; a real device never keeps 0).
TEST(CommandTable, PictureRecordHoldsADevicesOsdValues)
{
    for (uint16_t type : {194, 31})
    {
        SCOPED_TRACE("type " + std::to_string(type));
        const auto device = Device(type);
        std::vector<uint8_t> bytes;
        ASSERT_EQ(ReadConfig(*device, DEZ_GET_PICCFG_V30, 1, bytes), DEZ_ERR_NONE);
        ASSERT_EQ(bytes.size(), sizeof(DEZ_PICCFG_V30));
        DEZ_PICCFG_V30 record;
        std::memcpy(&record, bytes.data(), sizeof(record));
        EXPECT_EQ(record.showName, 1u);
        EXPECT_EQ(record.showTime, 1u);
        EXPECT_GE(record.osdAttribute, 1);
        EXPECT_LE(record.osdAttribute, 4);
    }
}

} // namespace DevSim

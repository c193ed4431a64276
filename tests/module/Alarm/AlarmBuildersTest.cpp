// Alarm records from the alarm-info records and the analytics messages.
#include "AlarmTestSupport.h"

#include "module/Alarm/Core/Factory/AlarmRecordBuilders.h"
#include "module/Alarm/Core/Records/AlarmInfoKinds.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

using namespace AlarmTest;
using namespace Dizid::AlarmBuilders;

namespace
{
constexpr uint32_t kNone = CAlarmInfo::kNoChannel;

struct tagExpected
{
    int kind;
    uint32_t channel;
    std::string details;

    bool operator==(const tagExpected& other) const
    {
        return kind == other.kind && channel == other.channel && details == other.details;
    }
};

std::ostream& operator<<(std::ostream& out, const tagExpected& record)
{
    return out << "{" << record.kind << ", " << record.channel << ", '" << record.details << "'}";
}

std::vector<tagExpected> Summary(const AlarmBatch& alarms, CAlarmInfo::Source source = CAlarmInfo::Device,
                                 uint32_t lsh = 7)
{
    std::vector<tagExpected> summary;
    for (const AlarmInfoPtr& info : alarms)
    {
        EXPECT_EQ(info->GetSource(), source);
        EXPECT_EQ(info->GetDeviceLSH(), lsh);
        summary.push_back({info->GetAlarmType(), info->GetChannelLSH(), info->GetDetails()});
    }
    return summary;
}

// "dvr" with four analogue channels numbered 1-4 (keys 100-103, "Camera 1".."Camera 4").
const tagAlarmSender kDevice = MakeDevice(7, "dvr", "SERIAL-7");

struct tagV30Case
{
    const char* name;
    std::function<void(DEZ_ALARMINFO_V30&)> fill;
    std::vector<tagExpected> expected;
};

void Channels123(DEZ_ALARMINFO_V30& info)
{
    info.byChannelFlag[1] = 1; // channel 2
    info.byChannelFlag[2] = 2; // only exactly 1 counts
    info.byChannelFlag[3] = 255;
}

void Disks1And3(DEZ_ALARMINFO_V30& info)
{
    info.byDiskFlag[0] = 1;
    info.byDiskFlag[2] = 1;
}
} // namespace

// Every V30 alarm type of a device: the kinds, channels and details it gives.
TEST(AlarmBuildersTest, V30RecordOfADeviceByType)
{
    const std::vector<tagV30Case> cases = {
        {"input 0, nothing linked", [](auto& i) { i.dwType = 0; }, {{0, kNone, "dvr  A1"}}},
        {"input 33, channels 1 and 2 linked",
         [](auto& i)
         {
             i.dwType = 0;
             i.dwInputNo = 33;
             i.byInputLinkChannel[0] = 1;
             i.byInputLinkChannel[1] = 1;
         },
         {{0, 100, "dvr Camera 1 D2"}, {0, 101, "dvr Camera 2 D2"}}},
        {"input 160, one linked",
         [](auto& i)
         {
             i.dwInputNo = 160;
             i.byInputLinkChannel[3] = 1;
         },
         {{0, 103, "dvr Camera 4"}}},
        {"input 160, nothing linked", [](auto& i) { i.dwInputNo = 160; }, {{0, kNone, "dvr "}}},
        {"input 31", [](auto& i) { i.dwInputNo = 31; }, {{0, kNone, "dvr  A32"}}},
        {"input 159", [](auto& i) { i.dwInputNo = 159; }, {{0, kNone, "dvr  D128"}}},
        {"disk full 1 and 3",
         [](auto& i)
         {
             i.dwType = 1;
             Disks1And3(i);
         },
         {{1, kNone, "dvr HDD1 HDD3"}}},
        {"disk full, none", [](auto& i) { i.dwType = 1; }, {{1, kNone, "dvr"}}},
        {"video loss",
         [](auto& i)
         {
             i.dwType = 2;
             Channels123(i);
         },
         {{2, 101, "dvr Camera 2"}}},
        {"motion",
         [](auto& i)
         {
             i.dwType = 3;
             Channels123(i);
         },
         {{3, 101, "dvr Camera 2"}}},
        {"motion, none flagged", [](auto& i) { i.dwType = 3; }, {}},
        {"unformatted",
         [](auto& i)
         {
             i.dwType = 4;
             Disks1And3(i);
         },
         {{4, kNone, "dvr HDD1 HDD3"}}},
        {"read/write error",
         [](auto& i)
         {
             i.dwType = 5;
             i.byDiskFlag[32] = 1;
         },
         {{5, kNone, "dvr HDD33"}}},
        {"tampering",
         [](auto& i)
         {
             i.dwType = 6;
             Channels123(i);
         },
         {{6, 101, "dvr Camera 2"}}},
        {"standard mismatch",
         [](auto& i)
         {
             i.dwType = 7;
             Disks1And3(i);
         },
         {{7, kNone, "dvr"}}},
        {"illegal access", [](auto& i) { i.dwType = 8; }, {{8, kNone, "dvr"}}},
        {"signal exception",
         [](auto& i)
         {
             i.dwType = 9;
             Channels123(i);
         },
         {{9, 101, "dvr Camera 2"}}},
        {"record error",
         [](auto& i)
         {
             i.dwType = 10;
             Channels123(i);
         },
         {{10, 101, "dvr Camera 2"}}},
        {"type 11",
         [](auto& i)
         {
             i.dwType = 11;
             Channels123(i);
         },
         {}},
        {"array exception",
         [](auto& i)
         {
             i.dwType = 12;
             Disks1And3(i);
         },
         {{12, kNone, "dvr HDD1 HDD3"}}},
        {"resolution mismatch",
         [](auto& i)
         {
             i.dwType = 13;
             Channels123(i);
         },
         {{13, 101, "dvr Camera 2"}}},
        {"type 14", [](auto& i) { i.dwType = 14; }, {}},
    };
    CLogCapture log;
    AlarmBatch alarms{MakeAlarm<CHDDFullAlarmInfo>(CAlarmInfo::Device, 1u, std::string("from before"))};
    for (const tagV30Case& entry : cases)
    {
        SCOPED_TRACE(entry.name);
        DEZ_ALARMINFO_V30 info = MakeV30(0);
        entry.fill(info);
        CreateCommAlarmsV30ForDevice(alarms, kDevice, info);
        EXPECT_EQ(Summary(alarms), entry.expected);
    }
    EXPECT_EQ(log.Count(UndefinedTypeLine(11)), 1);
    EXPECT_EQ(log.Count(UndefinedTypeLine(14)), 1);
}

// Channels outside the flag array's reach (below the first channel, 64 or more past
// it), zero channels and flags other than 1 select nothing; bytes beyond the channel
// flags are never taken for flags.
TEST(AlarmBuildersTest, ChannelsOutsideTheRecordAreNeverSelected)
{
    tagAlarmSender device = MakeDevice(7, "dvr", "S", 1, 0);
    device.EnabledChannels = {
        {200, "below", 0, 0}, {201, "first", 0, 1}, {202, "last", 1, 64},
        {203, "past", 1, 65}, {204, "far", 1, 255}, {205, "zero", 2, 2},
    };
    DEZ_ALARMINFO_V30 info = MakeV30(3);
    std::memset(info.byChannelFlag, 1, sizeof info.byChannelFlag);
    std::memset(info.byDiskFlag, 1, sizeof info.byDiskFlag); // right after the channel flags
    AlarmBatch alarms;
    CreateCommAlarmsV30ForDevice(alarms, device, info);
    EXPECT_EQ(Summary(alarms), (std::vector<tagExpected>{{3, 201, "dvr first"}, {3, 202, "dvr last"}}));

    DEZ_ALARMINFO basic = MakeBasic(2);
    for (uint32_t& flag : basic.dwChannelFlag)
        flag = 1;
    for (uint32_t& flag : basic.dwDiskFlag)
        flag = 1;
    device.EnabledChannels = {{210, "sixteenth", 0, 16}, {211, "seventeenth", 0, 17}, {212, "below", 0, 0}};
    CreateCommAlarms(alarms, device, basic);
    EXPECT_EQ(Summary(alarms), (std::vector<tagExpected>{{2, 210, "dvr sixteenth"}}));
}

// Where the basic record differs: types 12 and 13 are only logged, flags are whole
// words, 16 disks.
TEST(AlarmBuildersTest, BasicRecordDiffersFromV30)
{
    CLogCapture log;
    AlarmBatch alarms;
    for (uint32_t type : {11u, 12u, 13u})
    {
        DEZ_ALARMINFO info = MakeBasic(type);
        info.dwChannelFlag[0] = 1;
        info.dwDiskFlag[0] = 1;
        CreateCommAlarms(alarms, kDevice, info);
        EXPECT_TRUE(alarms.empty()) << type;
        EXPECT_EQ(log.Count(UndefinedTypeLine(static_cast<int>(type))), 1) << type;
    }
    DEZ_ALARMINFO disk = MakeBasic(1);
    disk.dwDiskFlag[15] = 1;
    CreateCommAlarms(alarms, kDevice, disk);
    EXPECT_EQ(Summary(alarms), (std::vector<tagExpected>{{1, kNone, "dvr HDD16"}}));

    DEZ_ALARMINFO motion = MakeBasic(3);
    motion.dwChannelFlag[0] = 256;
    motion.dwChannelFlag[2] = 1;
    CreateCommAlarms(alarms, kDevice, motion);
    EXPECT_EQ(Summary(alarms), (std::vector<tagExpected>{{3, 102, "dvr Camera 3"}}));

    DEZ_ALARMINFO input = MakeBasic(0);
    input.dwInputNo = 5;
    CreateCommAlarms(alarms, kDevice, input);
    EXPECT_EQ(Summary(alarms), (std::vector<tagExpected>{{0, kNone, "dvr  A6"}}));
}

// An NVR's V30 alarms are device-level disk, standard and access alarms of source NVR.
TEST(AlarmBuildersTest, V30RecordOfAnNVR)
{
    CLogCapture log;
    const tagAlarmSender nvr = MakeNVR(9, "Store", "NVR-9");
    const struct
    {
        uint32_t type;
        bool disks;
        std::vector<tagExpected> expected;
    } cases[] = {
        {1, true, {{1, kNone, "Store HDD1 HDD3"}}},
        {1, false, {{1, kNone, "Store"}}},
        {4, true, {{4, kNone, "Store HDD1 HDD3"}}},
        {5, true, {{5, kNone, "Store HDD1 HDD3"}}},
        {7, true, {{7, kNone, "Store"}}},
        {8, false, {{8, kNone, "Store"}}},
        {0, true, {}},
        {3, true, {}},
        {12, true, {}},
        {13, true, {}},
        {11, true, {}},
        {14, true, {}},
    };
    for (const auto& entry : cases)
    {
        DEZ_ALARMINFO_V30 info = MakeV30(entry.type);
        info.byChannelFlag[0] = 1;
        if (entry.disks)
            Disks1And3(info);
        AlarmBatch alarms;
        CreateNVRAlarmsV30(alarms, nvr, info);
        EXPECT_EQ(Summary(alarms, CAlarmInfo::NVR, 9), entry.expected) << "type " << entry.type;
    }
    EXPECT_EQ(log.Count(UndefinedTypeLine(11)), 1);
    EXPECT_EQ(log.Count(UndefinedTypeLine(14)), 1);
    EXPECT_EQ(log.Count(UndefinedTypeLine(12)), 0);
}

// The analytics and detection messages: kind by code and test field, one channel by number.
TEST(AlarmBuildersTest, AnalyticsMessagesByCode)
{
    tagAlarmSender device = kDevice;
    device.EnabledChannels.push_back({199, "Zero", 2, 9});
    auto rule = [](uint32_t event, uint8_t channel)
    {
        tagVLKVCA_RULE_ALARM record{};
        record.dwRuleEvent = event;
        record.byChannelNo = channel;
        return std::vector<char>(reinterpret_cast<char*>(&record), reinterpret_cast<char*>(&record + 1));
    };
    auto audio = [](uint8_t type, uint8_t channel)
    {
        tagDEZ_AUDIOEXCEPTION_ALARM record{};
        record.byAudioAlarmType = type;
        record.byChannelNo = channel;
        return std::vector<char>(reinterpret_cast<char*>(&record), reinterpret_cast<char*>(&record + 1));
    };
    auto numbered = [](auto record, uint8_t channel)
    {
        record.byChannelNo = channel;
        return std::vector<char>(reinterpret_cast<char*>(&record), reinterpret_cast<char*>(&record + 1));
    };
    const struct
    {
        int command;
        std::vector<char> payload;
        std::vector<tagExpected> expected;
    } cases[] = {
        {DEZ_MSG_RULE_ALARM, rule(8, 2), {{904, 101, "dvr Camera 2"}}},
        {DEZ_MSG_RULE_ALARM, rule(1, 2), {{901, 101, "dvr Camera 2"}}},
        {DEZ_MSG_RULE_ALARM, rule(2, 2), {}},
        {DEZ_MSG_FACE_SNAP, numbered(tagVLKVCA_FACESNAP_RESULT{}, 1), {{1001, 100, "dvr Camera 1"}}},
        {DEZ_MSG_FACE_SNAP, numbered(tagVLKVCA_FACESNAP_RESULT{}, 0), {}},
        {DEZ_MSG_FACE_SNAP, numbered(tagVLKVCA_FACESNAP_RESULT{}, 9), {}}, // only a zero channel has it
        {DEZ_MSG_SCENE_CHANGE,
         numbered(tagDEZ_SCENECHANGE_DETECTION_RESULT{}, 4),
         {{1102, 103, "dvr Camera 4"}}},
        {DEZ_MSG_AUDIO_EXCEPTION, audio(2, 3), {{1202, 102, "dvr Camera 3"}}},
        {DEZ_MSG_AUDIO_EXCEPTION, audio(1, 3), {{1201, 102, "dvr Camera 3"}}},
        {DEZ_MSG_AUDIO_EXCEPTION, audio(3, 3), {}},
        {DEZ_MSG_DEFOCUS, numbered(tagDEZ_DEFOCUS_ALARM{}, 2), {{1101, 101, "dvr Camera 2"}}},
    };
    for (const auto& entry : cases)
    {
        AlarmBatch alarms;
        CreateAnalyticsAlarms(alarms, device, entry.command, entry.payload.data());
        EXPECT_EQ(Summary(alarms), entry.expected) << std::hex << entry.command;
    }
}

TEST(AlarmBuildersTest, TextsOfInputsAndDisks)
{
    EXPECT_EQ(AlarmInputToString(0), " A1");
    EXPECT_EQ(AlarmInputToString(31), " A32");
    EXPECT_EQ(AlarmInputToString(32), " D1");
    EXPECT_EQ(AlarmInputToString(159), " D128");
    EXPECT_EQ(AlarmInputToString(160), "");
    const uint8_t none[33] = {};
    uint8_t some[33] = {};
    some[0] = some[2] = 1;
    some[5] = 2;
    EXPECT_EQ(HDDsToString(none), "");
    EXPECT_EQ(HDDsToString(some), " HDD1 HDD3");

    std::vector<std::string> names{"left over"};
    EXPECT_TRUE(GetAlarmChannelInfo(names, kDevice, 0).empty());
    EXPECT_TRUE(names.empty());
    EXPECT_EQ(GetAlarmChannelInfo(names, kDevice, 4), (std::vector<uint32_t>{103}));
    EXPECT_EQ(names, (std::vector<std::string>{"Camera 4"}));
}

// The simulator's alarm requests (control port and profile) and the messages they give.
#include "AlarmMessages.h"
#include "ProfileLoader.h"

#include "platform/DevWire/DevWire.h"
#include "platform/Dudizavu/Dudizavu.h"

#include <gtest/gtest.h>

#include <cstring>

namespace DevSim
{
namespace
{
struct tagPush
{
    uint32_t code = 0;
    std::string serial;
    std::vector<uint8_t> record;
};

tagPush Decode(const std::vector<uint8_t>& push)
{
    tagPush decoded;
    DevWire::CReader reader(push);
    char serial[DEZ_SERIALNO_LEN] = {};
    const uint8_t* record = nullptr;
    size_t size = 0;
    EXPECT_TRUE(reader.U32(decoded.code) && reader.Raw(serial, sizeof serial) &&
                reader.Blob(record, size, 4096) && reader.AtEnd());
    decoded.serial.assign(serial, strnlen(serial, sizeof serial));
    decoded.record.assign(record, record + size);
    return decoded;
}

tagAlarmRequest Parse(const std::vector<std::string>& words)
{
    tagAlarmRequest request;
    std::string error;
    EXPECT_TRUE(ParseAlarmRequest(words, request, error)) << error;
    return request;
}

template <typename Record>
Record As(const tagPush& push)
{
    Record record;
    EXPECT_EQ(push.record.size(), sizeof record);
    std::memcpy(&record, push.record.data(), sizeof record);
    return record;
}
} // namespace

TEST(AlarmMessages, RefusesBadRequests)
{
    const std::vector<std::vector<std::string>> bad = {
        {},
        {"fire"},
        {"motion", "channel"},
        {"motion", "channel=x"},
        {"motion", "channel=3-1"},
        {"motion", "count=0"},
        {"motion", "rate=-1"},
        {"motion", "colour=red"},
        {"motion", "format=old"},
        {"face", "format=basic"},
        {"motion", "serial=" + std::string(49, 'S')},
    };
    for (const auto& words : bad)
    {
        tagAlarmRequest request;
        std::string error;
        EXPECT_FALSE(ParseAlarmRequest(words, request, error)) << (words.empty() ? "" : words.back());
        EXPECT_FALSE(error.empty());
    }
}

// Values must fit the record they go into, for the device's first channel.
TEST(AlarmMessages, ValuesMustFitTheRecord)
{
    const struct
    {
        std::vector<std::string> words;
        uint32_t firstChannel;
        bool fits;
    } cases[] = {
        {{"motion", "channel=1-64"}, 1, true},
        {{"motion", "channel=65"}, 1, false},
        {{"motion", "channel=0"}, 1, false},
        {{"motion", "channel=33-96"}, 33, true},
        {{"motion", "channel=16", "format=basic"}, 1, true},
        {{"motion", "channel=17", "format=basic"}, 1, false},
        {{"hddfull", "disk=33"}, 1, true},
        {{"hddfull", "disk=34"}, 1, false},
        {{"hddfull", "disk=17", "format=basic"}, 1, false},
        {{"face", "channel=255"}, 1, true},
        {{"face", "channel=256"}, 1, false},
        {{"alarmin", "input=0-159"}, 1, true},
    };
    for (const auto& entry : cases)
    {
        std::string error;
        EXPECT_EQ(CheckAlarmRequest(Parse(entry.words), entry.firstChannel, error), entry.fits)
            << entry.words.back();
    }
}

// Ranges cycle with the input fastest, then the channel; the serial is the device's
// unless the request claims another.
TEST(AlarmMessages, MessagesCarryTheRequestedValues)
{
    const tagAlarmRequest input = Parse({"alarmin", "input=0-1", "channel=1-2"});
    const uint32_t expected[][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 0}};
    for (uint64_t n = 0; n < 5; ++n)
    {
        const tagPush push = Decode(BuildAlarmPush(input, n, "DEV-1", 1));
        EXPECT_EQ(push.code, uint32_t(DEZ_MSG_ALARM_V30));
        EXPECT_EQ(push.serial, "DEV-1");
        const auto record = As<DEZ_ALARMINFO_V30>(push);
        EXPECT_EQ(record.dwType, 0u);
        EXPECT_EQ(record.dwInputNo, expected[n][0]);
        EXPECT_EQ(record.byInputLinkChannel[expected[n][1]], 1);
        EXPECT_GT(record.deviceTimeNs, 0u);
    }

    const tagPush basic =
        Decode(BuildAlarmPush(Parse({"motion", "channel=4", "format=basic", "serial=FAKE"}), 0, "DEV-1", 1));
    EXPECT_EQ(basic.code, uint32_t(DEZ_MSG_ALARM));
    EXPECT_EQ(basic.serial, "FAKE");
    const auto motion = As<DEZ_ALARMINFO>(basic);
    EXPECT_EQ(motion.dwType, 3u);
    EXPECT_EQ(motion.dwChannelFlag[3], 1u);

    const auto rule =
        As<tagVLKVCA_RULE_ALARM>(Decode(BuildAlarmPush(Parse({"intrusion", "channel=7"}), 0, "D", 1)));
    EXPECT_EQ(rule.dwRuleEvent, 8u);
    EXPECT_EQ(rule.byChannelNo, 7);
    const auto audio = As<tagDEZ_AUDIOEXCEPTION_ALARM>(
        Decode(BuildAlarmPush(Parse({"audiomutation", "channel=2"}), 0, "D", 1)));
    EXPECT_EQ(audio.byAudioAlarmType, 2);
    const auto disk = As<DEZ_ALARMINFO_V30>(Decode(BuildAlarmPush(Parse({"raid", "disk=33"}), 0, "D", 1)));
    EXPECT_EQ(disk.dwType, 12u);
    EXPECT_EQ(disk.byDiskFlag[32], 1);
    const auto typed = As<DEZ_ALARMINFO_V30>(Decode(BuildAlarmPush(Parse({"motion", "type=14"}), 0, "D", 1)));
    EXPECT_EQ(typed.dwType, 14u);
}

// A device's <alarm> elements become its schedule; a bad one names its line.
TEST(AlarmMessages, ProfileSchedulesAlarms)
{
    const std::string head = R"(<site><device name="dvr1" type="DVR" serial="S1" analog="4">
  <user name="admin" password="pw"/>
)";
    tagSiteProfile site;
    std::string error;
    ASSERT_TRUE(CProfileLoader::LoadText(
        head + R"(  <alarm kind="motion" channel="1-4" everyMs="500" startMs="100"/></device></site>)",
        "a.xml", site, error))
        << error;
    ASSERT_EQ(site.devices[0].alarms.size(), 1u);
    const tagAlarmScheduleProfile& alarm = site.devices[0].alarms[0];
    EXPECT_EQ(alarm.words, (std::vector<std::string>{"motion", "channel=1-4"}));
    EXPECT_EQ(alarm.everyMs, 500u);
    EXPECT_EQ(alarm.startMs, 100u);

    for (const std::string bad :
         {R"(<alarm kind="fire" everyMs="500"/>)", R"(<alarm kind="motion"/>)",
          R"(<alarm kind="motion" channel="65" everyMs="500"/>)", R"(<alarm kind="motion" everyMs="5"/>)"})
    {
        EXPECT_FALSE(CProfileLoader::LoadText(head + "  " + bad + "</device></site>", "a.xml", site, error))
            << bad;
        EXPECT_NE(error.find("a.xml:3:"), std::string::npos) << error;
    }
}
} // namespace DevSim

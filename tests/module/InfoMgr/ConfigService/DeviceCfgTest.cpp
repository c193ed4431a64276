// The device service's sequences: the alarm input and output fan-out with its
// guarded writes, the sixteen custom protocols, the version texts and the remote
// actions' command check.
#include "RecordingSdk.h"

#include "module/InfoMgr/ConfigService/DeviceCfgBusiness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace Dizid::Test
{
namespace
{
constexpr int kUser = 6;
constexpr uint8_t kMarker = 0xCD;

template <class T>
std::vector<uint8_t> BytesOf(const T& record)
{
    const auto* raw = reinterpret_cast<const uint8_t*>(&record);
    return std::vector<uint8_t>(raw, raw + sizeof record);
}

uint32_t SizeWordOf(const void* record)
{
    uint32_t word = 0;
    std::memcpy(&word, record, sizeof word);
    return word;
}

// A device for the alarm reads: its counts, the IP entries in use, and the
// (command, number) reads that fail.  Every input, output or holiday record it
// sends is filled with number + 1 and carries a size word of 0.
struct tagAlarmDevice
{
    int localInputs = 4;
    int localOutputs = 2;
    int ipChannels = 2;
    std::set<int> ipInUse = {0, 5};
    std::set<std::pair<int64_t, int64_t>> failing;

    tagSdkAnswer Answer(const tagSdkCall& call) const
    {
        tagSdkAnswer answer;
        if (failing.count({call.command, call.channel}) != 0)
        {
            answer.ok = false;
            answer.error = DEZ_ERR_CHANNEL;
            return answer;
        }
        if (call.command == DEZ_GET_DEVICECFG)
        {
            DEZ_DEVICECFG device;
            std::memset(&device, 0, sizeof device);
            device.devCounts[DEZ_DEVCOUNT_ALARM_IN] = static_cast<uint8_t>(localInputs);
            device.devCounts[DEZ_DEVCOUNT_ALARM_OUT] = static_cast<uint8_t>(localOutputs);
            device.devCounts[DEZ_DEVCOUNT_IP] = static_cast<uint8_t>(ipChannels);
            answer.bytes = BytesOf(device);
        }
        else if (call.command == DEZ_GET_IPALARMINCFG || call.command == DEZ_GET_IPALARMOUTCFG)
        {
            answer.bytes.assign(call.size, 0);
            for (int entry : ipInUse)
            {
                answer.bytes[4 + 20 * entry] = 1;
            }
        }
        else
        {
            answer.bytes.assign(call.size, static_cast<uint8_t>(call.channel + 1));
            std::memset(answer.bytes.data(), 0, 4);
        }
        return answer;
    }
};

std::vector<std::pair<int64_t, int64_t>> Requests(const std::vector<tagSdkCall>& calls)
{
    std::vector<std::pair<int64_t, int64_t>> requests;
    for (const auto& call : calls)
    {
        requests.push_back({call.command, call.channel});
    }
    return requests;
}

// A record read from the device: size word set, then number + 1 throughout.
template <class T>
bool WasRead(const T& record, int number)
{
    const auto bytes = BytesOf(record);
    return SizeWordOf(&record) == sizeof record &&
           std::all_of(bytes.begin() + 4, bytes.end(), [number](uint8_t b) { return b == number + 1; });
}

template <class T>
bool IsZero(const T& record)
{
    const auto bytes = BytesOf(record);
    return std::all_of(bytes.begin(), bytes.end(), [](uint8_t b) { return b == 0; });
}

class CDeviceCfgTest : public ::testing::Test
{
protected:
    void Serve(const tagAlarmDevice& device)
    {
        m_device = device;
        m_sdk.SetScript([this](const tagSdkCall& call) { return m_device.Answer(call); });
        m_sdk.ClearCalls();
    }

    CRecordingSdk m_sdk;
    CDeviceCfgBusiness m_service;
    tagAlarmDevice m_device;
    std::vector<DEZ_ALARMINCFG_V30> m_inputs =
        std::vector<DEZ_ALARMINCFG_V30>(CDeviceCfgBusiness::kAlarmInputs);
    std::vector<tagDEZ_HOLIDAY_HANDLE> m_holidays =
        std::vector<tagDEZ_HOLIDAY_HANDLE>(CDeviceCfgBusiness::kAlarmInputs);
    DEZ_IPALARMINCFG m_ipInputs;
};
} // namespace

// Four local inputs and IP inputs 0 and 5 in use: the device parameters, the IP
// inputs, then each input in use with its holiday handling, in number order; the
// others come back zeroed.
TEST_F(CDeviceCfgTest, AlarmInputsAreReadWhereTheyAreInUse)
{
    Serve(tagAlarmDevice());
    std::memset(m_inputs.data(), kMarker, m_inputs.size() * sizeof m_inputs[0]);
    ASSERT_EQ(m_service.GetAlarmInputSettings(kUser, m_inputs.data(), &m_ipInputs, m_holidays.data()), 0);
    std::vector<std::pair<int64_t, int64_t>> expected = {{DEZ_GET_DEVICECFG, -1}, {DEZ_GET_IPALARMINCFG, 0}};
    for (int number : {0, 1, 2, 3, 32, 37})
    {
        expected.push_back({DEZ_GET_ALARMINCFG_V30, number});
        expected.push_back({DEZ_GET_ALARMIN_HOLIDAY, number});
    }
    EXPECT_EQ(Requests(m_sdk.Calls()), expected);
    for (int number = 0; number < CDeviceCfgBusiness::kAlarmInputs; ++number)
    {
        SCOPED_TRACE(number);
        const bool inUse = number < 4 || number == 32 || number == 37;
        EXPECT_EQ(WasRead(m_inputs[number], number), inUse);
        EXPECT_EQ(WasRead(m_holidays[number], number), inUse);
        EXPECT_EQ(IsZero(m_inputs[number]), !inUse);
    }
    EXPECT_EQ(m_ipInputs.inputs[5].ipDeviceId, 1);
    EXPECT_EQ(m_ipInputs.inputs[4].ipDeviceId, 0);
}

// Failed reads are counted, their records stay zeroed, and a later save of all 160
// inputs sends only the records that were read.
TEST_F(CDeviceCfgTest, FailedAlarmReadsAreReportedAndNeverWrittenBack)
{
    tagAlarmDevice device;
    device.failing = {{DEZ_GET_ALARMINCFG_V30, 2}, {DEZ_GET_ALARMIN_HOLIDAY, 32}};
    Serve(device);
    ASSERT_EQ(m_service.GetAlarmInputSettings(kUser, m_inputs.data(), &m_ipInputs, m_holidays.data()), 2);
    EXPECT_TRUE(IsZero(m_inputs[2]));
    EXPECT_TRUE(WasRead(m_holidays[2], 2));
    EXPECT_TRUE(WasRead(m_inputs[32], 32));
    EXPECT_TRUE(IsZero(m_holidays[32]));

    m_sdk.ClearCalls();
    for (int number = 0; number < CDeviceCfgBusiness::kAlarmInputs; ++number)
    {
        EXPECT_EQ(m_service.SetAlarmInputSettings(kUser, &m_inputs[number], number), 0);
        EXPECT_EQ(m_service.SetAlarmInHolidaySettings(kUser, &m_holidays[number], number), 0);
    }
    const std::vector<std::pair<int64_t, int64_t>> expected = {
        {DEZ_SET_ALARMINCFG_V30, 0},  {DEZ_SET_ALARMIN_HOLIDAY, 0}, {DEZ_SET_ALARMINCFG_V30, 1},
        {DEZ_SET_ALARMIN_HOLIDAY, 1}, {DEZ_SET_ALARMIN_HOLIDAY, 2}, {DEZ_SET_ALARMINCFG_V30, 3},
        {DEZ_SET_ALARMIN_HOLIDAY, 3}, {DEZ_SET_ALARMINCFG_V30, 32}, {DEZ_SET_ALARMINCFG_V30, 37},
        {DEZ_SET_ALARMIN_HOLIDAY, 37}};
    EXPECT_EQ(Requests(m_sdk.Calls()), expected);
}

// Without IP channels there is no IP request and no IP number is read; an IP record
// that cannot be read counts as a failure and leaves the IP numbers unread.
TEST_F(CDeviceCfgTest, IpAlarmInputsFollowTheIpRecord)
{
    tagAlarmDevice device;
    device.ipChannels = 0;
    Serve(device);
    ASSERT_EQ(m_service.GetAlarmInputSettings(kUser, m_inputs.data(), &m_ipInputs, nullptr), 0);
    EXPECT_EQ(m_sdk.Calls().size(), 1u + 2 * 4);
    EXPECT_TRUE(IsZero(m_inputs[32]));

    device.ipChannels = 2;
    device.failing = {{DEZ_GET_IPALARMINCFG, 0}};
    Serve(device);
    ASSERT_EQ(m_service.GetAlarmInputSettings(kUser, m_inputs.data(), &m_ipInputs, nullptr), 1);
    EXPECT_EQ(m_sdk.Calls().size(), 2u + 2 * 4);
    EXPECT_TRUE(IsZero(m_ipInputs));
}

// When the device parameters cannot be read nothing is touched.
TEST_F(CDeviceCfgTest, UnreadableDeviceLeavesTheAlarmRecordsAlone)
{
    tagAlarmDevice device;
    device.failing = {{DEZ_GET_DEVICECFG, -1}};
    Serve(device);
    std::memset(m_inputs.data(), kMarker, m_inputs.size() * sizeof m_inputs[0]);
    std::memset(&m_ipInputs, kMarker, sizeof m_ipInputs);
    EXPECT_EQ(m_service.GetAlarmInputSettings(kUser, m_inputs.data(), &m_ipInputs, m_holidays.data()), -1);
    EXPECT_EQ(m_sdk.Calls().size(), 1u);
    EXPECT_EQ(m_inputs[0].name[0], static_cast<char>(kMarker));
    EXPECT_EQ(m_ipInputs.inputs[0].ipDeviceId, kMarker);
    m_sdk.ClearCalls();
    EXPECT_EQ(m_service.GetAlarmInputSettings(-1, m_inputs.data(), &m_ipInputs, nullptr), -1);
    EXPECT_EQ(m_service.SetAlarmOutputSettings(kUser, nullptr, 1), -1);
    EXPECT_TRUE(m_sdk.Calls().empty());
}

// Outputs: their own count, commands and 96 numbers; holidays may be left out.
TEST_F(CDeviceCfgTest, AlarmOutputsUseTheirOwnCountAndCommands)
{
    Serve(tagAlarmDevice());
    std::vector<DEZ_ALARMOUTCFG_V30> outputs(CDeviceCfgBusiness::kAlarmOutputs);
    DEZ_IPALARMOUTCFG ipOutputs;
    ASSERT_EQ(m_service.GetAlarmOutputSettings(kUser, outputs.data(), &ipOutputs, nullptr), 0);
    std::vector<std::pair<int64_t, int64_t>> expected = {{DEZ_GET_DEVICECFG, -1}, {DEZ_GET_IPALARMOUTCFG, 0}};
    for (int number : {0, 1, 32, 37})
    {
        expected.push_back({DEZ_GET_ALARMOUTCFG_V30, number});
        expected.push_back({DEZ_GET_ALARMOUT_HOLIDAY, number});
    }
    EXPECT_EQ(Requests(m_sdk.Calls()), expected);
    EXPECT_TRUE(WasRead(outputs[37], 37));
    EXPECT_TRUE(IsZero(outputs[2]));
}

// Sixteen protocols, numbered 1-16: a failed read is counted and its record never
// sent back; a failed write stops the sequence.
TEST_F(CDeviceCfgTest, CustomProtocolsAreSixteenNumberedRecords)
{
    tagAlarmDevice device;
    device.failing = {{DEZ_GET_CUSTOM_PRO_CFG, 3}};
    Serve(device);
    std::vector<DEZ_CUSTOM_PROTOCAL> protocols(CDeviceCfgBusiness::kCustomProtocols);
    ASSERT_EQ(m_service.GetCustomProCfg(kUser, protocols.data()), 1);
    ASSERT_EQ(m_sdk.Calls().size(), 16u);
    EXPECT_EQ(m_sdk.Calls()[15].channel, 16);
    EXPECT_TRUE(IsZero(protocols[2]));
    EXPECT_TRUE(WasRead(protocols[3], 4));

    m_sdk.ClearCalls();
    ASSERT_EQ(m_service.SetCustomProCfg(kUser, protocols.data()), 0);
    EXPECT_EQ(m_sdk.Calls().size(), 15u);
    EXPECT_EQ(m_sdk.Calls()[2].channel, 4) << "protocol 3 was never read";

    std::fill(protocols.begin(), protocols.end(), protocols[0]);
    device.failing = {{DEZ_SET_CUSTOM_PRO_CFG, 5}};
    Serve(device);
    EXPECT_EQ(m_service.SetCustomProCfg(kUser, protocols.data()), -1);
    EXPECT_EQ(m_sdk.Calls().size(), 5u);
}

// Remote actions refuse a negative command before any request.
TEST_F(CDeviceCfgTest, RemoteActionsRefuseANegativeCommand)
{
    tagDEZ_REMOTECONTROL_ALARM_PARAM arm;
    tagDEZ_REMOTECONTROL_STUDY_PARAM study;
    tagDEZ_WIRELESS_ALARM_STUDY_PARAM wireless;
    EXPECT_EQ(m_service.RemoteControlArm(kUser, -1, &arm), -1);
    EXPECT_EQ(m_service.RemoteControlStudy(kUser, -3207, &study), -1);
    EXPECT_EQ(m_service.WirelessStudy(kUser, -1, &wireless), -1);
    EXPECT_TRUE(m_sdk.Calls().empty());
}

// Version texts of the status pages.
TEST(CDeviceVersionText, SoftwareAndDspVersions)
{
    const CDeviceCfgBusiness service;
    struct
    {
        unsigned int version;
        unsigned int date;
        const char* software;
        const char* dsp;
    } cases[] = {
        {3u << 24 | 1u << 16 | 5u, 14u << 16 | 4u << 8 | 23u, "V3.1.5 build 140423", nullptr},
        {2u << 16 | 1u, 13u << 16 | 12u << 8 | 5u, "V2.1 build 131205", "V2.1 build 131205"},
        {1u << 16, 0, "V1.0 build 000000", "V1.0 build 000000"},
        {5u << 16 | 2u, 2014u << 16 | 4u << 8 | 23u, nullptr, "V5.2 build 140423"},
        {5u << 16 | 2u, 2015u << 16 | 1u << 8 | 2u, nullptr, "V5.2 build 150102"},
        {5u << 16 | 2u, 2016u << 16 | 1u << 8 | 2u, nullptr, "V5.2 build 160102"},
        {5u << 16 | 2u, 2023u << 16 | 11u << 8 | 30u, nullptr, "V5.2 build 231130"},
    };
    for (const auto& c : cases)
    {
        if (c.software != nullptr)
        {
            EXPECT_EQ(service.GetDeviceSoftwareVersion(c.version, c.date), c.software);
        }
        if (c.dsp != nullptr)
        {
            EXPECT_EQ(service.GetDeviceDSPVersion(c.version, c.date), c.dsp);
        }
    }
}
} // namespace Dizid::Test

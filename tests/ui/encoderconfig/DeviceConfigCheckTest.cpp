// The field checks before a save, and the failed-save report, as tables of cases.
#include "ui/encoderconfig/logic/DeviceConfigCheck.h"
#include "ui/encoderconfig/logic/SaveRecordTable.h"

#include "support/QtPrint.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include <functional>

using namespace qDizid;
using namespace qDizid::EncoderSave;

namespace
{
constexpr uint16_t s_nCheckDvrType = 194;
constexpr uint16_t s_nCheckIpCameraType = 31;

// Every loaded page valid; the second card's column hidden.
tagDeviceConfigFields ValidFields()
{
    tagDeviceConfigFields fields;
    fields.networkLoaded = true;
    fields.deviceType = s_nCheckDvrType;
    fields.rtspSupport = true;
    fields.texts = {{"m_plineEdit_IPAddress", "192.168.1.64"},
                    {"m_plineEdit_DevicePort", "8000"},
                    {"m_plineEdit_Mask", "255.255.255.0"},
                    {"m_plineEdit_Gateway", "192.168.1.1"},
                    {"m_plineEdit_Multicast", ""},
                    {"m_plineEdit_HttpPort", "80"},
                    {"m_plineEdit_RtspPort", "554"},
                    {"m_plineEdit_MTU", "1500"},
                    {"m_plineEdit_IPAddress_6", "x"},
                    {"m_plineEdit_Mask_6", "x"},
                    {"m_plineEdit_Gateway_6", "x"},
                    {"m_plineEdit_MTU_6", "x"}};
    fields.hidden = {"m_plineEdit_IPAddress_6", "m_plineEdit_Mask_6", "m_plineEdit_Gateway_6",
                     "m_plineEdit_MTU_6"};
    return fields;
}

std::function<void(tagDeviceConfigFields&)> Type(const char* name, const char* text)
{
    return [name, text](tagDeviceConfigFields& f)
    { f.texts[QString::fromLatin1(name)] = QString::fromLatin1(text); };
}

struct tagCheckCase
{
    const char* what;
    std::function<void(tagDeviceConfigFields&)> change;
    int row; // 0: passes
    const char* message = nullptr;
};

void SecondCard(tagDeviceConfigFields& f)
{
    f.hidden.clear();
    f.texts["m_plineEdit_IPAddress_6"] = "192.168.2.64";
    f.texts["m_plineEdit_Mask_6"] = "255.255.255.0";
    f.texts["m_plineEdit_Gateway_6"] = "192.168.2.1";
    f.texts["m_plineEdit_MTU_6"] = "1500";
}
} // namespace

TEST(DeviceConfigCheck, FieldsAsTyped)
{
    const auto all = [](std::vector<std::function<void(tagDeviceConfigFields&)>> changes)
    {
        return [changes](tagDeviceConfigFields& f)
        {
            for (const auto& change : changes)
                change(f);
        };
    };
    const std::vector<tagCheckCase> cases = {
        {"all valid", [](tagDeviceConfigFields&) {}, 0},
        {"first failure wins", all({Type("m_plineEdit_DevicePort", "1"), Type("m_plineEdit_IPAddress", "x")}),
         2},
        {"no address on a recorder", Type("m_plineEdit_IPAddress", "0.0.0.0"), 2,
         "IP address is not correct."},
        {"no address on an IP camera",
         all({Type("m_plineEdit_IPAddress", "0.0.0.0"),
              [](auto& f) { f.deviceType = s_nCheckIpCameraType; }}),
         0},
        {"multicast as device address", Type("m_plineEdit_IPAddress", "224.1.1.1"), 2},
        {"IPv6 device address",
         all({Type("m_plineEdit_IPAddress", "fe80::64"), [](auto& f) { f.ipv6Login = true; }}), 0},
        {"second card checked when shown", all({SecondCard, Type("m_plineEdit_IPAddress_6", "300.1.1.1")}),
         3},
        {"second card passes beside no first address",
         all({SecondCard, Type("m_plineEdit_IPAddress_6", "300.1.1.1"),
              Type("m_plineEdit_IPAddress", "0.0.0.0"),
              [](auto& f) { f.deviceType = s_nCheckIpCameraType; }}),
         0},
        {"device port 1999", Type("m_plineEdit_DevicePort", "1999"), 4, "Device port range is 2000-65535."},
        {"device port 2000", Type("m_plineEdit_DevicePort", "2000"), 0},
        {"device port 65535", Type("m_plineEdit_DevicePort", "65535"), 0},
        {"device port 65536", Type("m_plineEdit_DevicePort", "65536"), 4},
        {"empty mask", Type("m_plineEdit_Mask", ""), 5, "Subnet mask address cannot be empty."},
        {"broken mask", Type("m_plineEdit_Mask", "255.0.255.0"), 5, "Subnet mask address is not correct."},
        {"no mask", Type("m_plineEdit_Mask", "0.0.0.0"), 0},
        {"second card mask", all({SecondCard, Type("m_plineEdit_Mask_6", "")}), 6},
        {"IPv6 log-in skips mask and gateway",
         all({Type("m_plineEdit_Mask", ""), Type("m_plineEdit_Gateway", "bad"), SecondCard,
              Type("m_plineEdit_Mask_6", "1"), Type("m_plineEdit_Gateway_6", ""),
              [](auto& f) { f.ipv6Login = true; }}),
         0},
        {"empty gateway", Type("m_plineEdit_Gateway", ""), 7, "Default gateway cannot be empty."},
        {"IPv6 gateway beside an IPv4 address", Type("m_plineEdit_Gateway", "fe80::1"), 7,
         "Default gateway is not correct."},
        {"IPv6 gateway beside an IPv6 address",
         all({Type("m_plineEdit_Gateway", "fe80::1"), Type("m_plineEdit_IPAddress", "fe80::64")}), 0},
        {"garbage gateway beside an IPv6 address",
         all({Type("m_plineEdit_Gateway", "gateway"), Type("m_plineEdit_IPAddress", "fe80::64")}), 7},
        {"second card gateway", all({SecondCard, Type("m_plineEdit_Gateway_6", "1.2.3")}), 8},
        {"IPv4 multicast", Type("m_plineEdit_Multicast", "239.1.1.1"), 0},
        {"IPv6 multicast", Type("m_plineEdit_Multicast", "ff02::1"), 0},
        {"unicast as multicast", Type("m_plineEdit_Multicast", "192.168.1.1"), 9,
         "Multicast address is not correct."},
        {"HTTP port 0", Type("m_plineEdit_HttpPort", "0"), 10, "Http port range is 1-65535."},
        {"RTSP 555", Type("m_plineEdit_RtspPort", "555"), 11, "Rtsp port range should be 554 or 1024-65535."},
        {"RTSP 1023", Type("m_plineEdit_RtspPort", "1023"), 11},
        {"RTSP 1024", Type("m_plineEdit_RtspPort", "1024"), 0},
        {"RTSP 65536", Type("m_plineEdit_RtspPort", "65536"), 11},
        {"RTSP not the device's to change",
         all({Type("m_plineEdit_RtspPort", "555"), [](auto& f) { f.rtspLoadResult = 23; }}), 0},
        {"RTSP not declared: not checked",
         all({Type("m_plineEdit_RtspPort", "555"), [](auto& f) { f.rtspSupport = false; }}), 0},
        {"RTSP not declared, read refused: checked",
         all({Type("m_plineEdit_RtspPort", "555"),
              [](auto& f)
              {
                  f.rtspSupport = false;
                  f.rtspLoadResult = 2;
              }}),
         11},
        {"MTU 499", all({Type("m_plineEdit_MTU", "499")}), 12, "MTU ranges from 500 to 9676."},
        {"MTU 500", Type("m_plineEdit_MTU", "500"), 0},
        {"MTU 9676", Type("m_plineEdit_MTU", "9676"), 0},
        {"MTU 9677", Type("m_plineEdit_MTU", "9677"), 12},
        {"hidden MTU",
         all({Type("m_plineEdit_MTU", "1"), [](auto& f) { f.hidden.insert("m_plineEdit_MTU"); }}), 0},
        {"second card MTU", all({SecondCard, Type("m_plineEdit_MTU_6", "9677")}), 13},
        {"pages never shown are not checked",
         all({Type("m_plineEdit_IPAddress", "x"), [](auto& f) { f.networkLoaded = false; }}), 0},
    };
    for (const tagCheckCase& c : cases)
    {
        tagDeviceConfigFields fields = ValidFields();
        c.change(fields);
        const tagDeviceConfigRefusal refusal = CheckDeviceConfigFields(fields);
        EXPECT_EQ(refusal.row, c.row) << c.what << ": " << refusal.message.toStdString();
        if (c.message != nullptr)
        {
            EXPECT_EQ(refusal.message, QString::fromLatin1(c.message)) << c.what;
        }
    }
}

TEST(DeviceConfigCheck, RefusalNamesFieldAndPage)
{
    tagDeviceConfigFields fields = ValidFields();
    fields.texts["m_plineEdit_MTU"] = "1";
    tagDeviceConfigRefusal refusal = CheckDeviceConfigFields(fields);
    EXPECT_EQ(refusal.field, "m_plineEdit_MTU");
    EXPECT_EQ(refusal.page, 3);

    EXPECT_EQ(CheckDeviceConfigFields(ValidFields()).page, -1);
}

TEST(DeviceConfigCheck, OnePageAtATimeInTheSaveOrder)
{
    // An address refused on Network: the other pages have none of its checks.
    tagDeviceConfigFields fields = ValidFields();
    fields.texts["m_plineEdit_IPAddress"] = "x";
    EXPECT_EQ(CheckDeviceConfigFields(fields, 3).row, 2);
    EXPECT_EQ(CheckDeviceConfigFields(fields, 14).row, 0);
    EXPECT_EQ(CheckDeviceConfigFields(fields, 1).row, 0);

    // General, Network, ATM, Other first; every page once.
    const std::vector<int>& order = DeviceConfigCheckOrder();
    ASSERT_GE(order.size(), 4u);
    EXPECT_EQ(std::vector<int>(order.begin(), order.begin() + 4), (std::vector<int>{1, 3, 14, 11}));
    EXPECT_EQ(std::set<int>(order.begin(), order.end()).size(), order.size());
}

TEST(SaveReport, FailedItemsInReportOrder)
{
    struct tagReportCase
    {
        std::vector<std::pair<int, int>> results; // slot, result
        const char* items;
    };
    const std::vector<tagReportCase> cases = {
        {{}, ""},
        {{{SlotNetwork, -1}, {SlotDdns, -1}}, "Network DDNS "},
        {{{SlotNetwork, -1}, {SlotMultiNic, -1}, {SlotBonding, -1}}, "Network "},
        {{{SlotScale, 23}}, "Scaling parameters,device does not support"},
        {{{SlotScale, 13}}, "Scaling parameters "},
        {{{SlotZero, -1}, {SlotGeneral, -1}, {SlotHoliday, -1}, {SlotOther, -1}},
         "General Other Holiday ZeroCamera"},
        {{{SlotAlarmInHoliday, -1}, {SlotAlarmOutHoliday, 2}}, "Alarm In Alarm Out "},
        // Failures that once passed as success are named.
        {{{SlotMenuOutput, -1}}, "Menu Output Mode "},
        {{{SlotAtm, -1}}, "ATM "},
        {{{SlotSecondFtp, -1}}, "Second FTP "},
        {{{SlotWifi, -1}, {SlotWps, -1}}, "WIFI WPS "},
        {{{SlotPoeMode, -1}, {SlotHddQuota, -1}}, "PoE Mode HDD Quota "},
        {{{SlotChannels, -1},
          {SlotIpcPassword, -1},
          {SlotIpcNet, -1},
          {SlotCustomProtocol, -1},
          {SlotPoe, -1}},
         "Channels IPC Password IPC NetConfig Custom Protocol ManagePoe IP"},
    };
    for (const tagReportCase& c : cases)
    {
        SaveSlots results{};
        for (const auto& [slot, result] : c.results)
            results[slot] = result;
        EXPECT_EQ(FailedItemsText(results), QString::fromLatin1(c.items)) << c.items;
    }
}

TEST(SaveReport, EveryWrittenRecordHasOneRowAndANamedSlot)
{
    std::set<unsigned int> commands;
    for (const tagSaveRecordRow& row : SaveRecordRows())
    {
        EXPECT_TRUE(commands.insert(row.setCommand).second) << "one row per record: " << row.setCommand;
        EXPECT_EQ(FindSaveRecordRow(row.setCommand), &row);
        SaveSlots results{};
        results[row.slot] = -1;
        EXPECT_FALSE(FailedItemsText(results).isEmpty()) << "slot " << row.slot << " is reported";
        EXPECT_EQ(row.logType == 0, row.logText == nullptr) << row.setCommand;
    }
    EXPECT_EQ(FindSaveRecordRow(0), nullptr);
}

TEST(SaveReport, AnalogChannelSwitchIsBytes20To51)
{
    std::vector<unsigned char> loaded(100, 0);
    for (const auto& [byte, switched] :
         std::vector<std::pair<size_t, bool>>{{19, false}, {20, true}, {51, true}, {52, false}})
    {
        std::vector<unsigned char> working = loaded;
        working[byte] = 1;
        EXPECT_EQ(IsAnalogChannelChange(working.data(), loaded.data(), working.size()), switched) << byte;
    }
}

TEST(SaveReport, RestartChangesAreTheAnalogSwitchAndTheFirstTwoSerialWorkModes)
{
    const struct
    {
        RebootRule rule;
        size_t byte;
        bool holds;
    } rows[] = {
        {RebootRule::SerialWorkModeChange, 11, false}, // the first port's flow control
        {RebootRule::SerialWorkModeChange, 12, true},  // its work mode
        {RebootRule::SerialWorkModeChange, 15, true},
        {RebootRule::SerialWorkModeChange, 16, false}, // the second port's line speed
        {RebootRule::SerialWorkModeChange, 24, true},  // its work mode
        {RebootRule::SerialWorkModeChange, 27, true},
        {RebootRule::SerialWorkModeChange, 36, false}, // the third port's work mode
        {RebootRule::AnalogEnableChange, 20, true},
        {RebootRule::AnalogEnableChange, 12, false},
        {RebootRule::NeedReboot, 12, false}, // decided by the write alone
        {RebootRule::None, 20, false},
    };
    const std::vector<unsigned char> loaded(492, 0);
    for (const auto& row : rows)
    {
        std::vector<unsigned char> working = loaded;
        working[row.byte] = 4;
        EXPECT_EQ(IsRestartChange(row.rule, working.data(), loaded.data(), working.size()), row.holds)
            << static_cast<int>(row.rule) << " byte " << row.byte;
    }
    std::vector<unsigned char> working = loaded;
    working[12] = 4;
    EXPECT_FALSE(IsSerialWorkModeChange(working.data(), loaded.data(), 14)) << "too short for a work mode";
}

// The order of the checks before a save, and the failed-save report, as tables of cases.
#include "ui/encoderconfig/logic/DeviceConfigCheck.h"
#include "ui/encoderconfig/logic/SaveRecordTable.h"

#include "support/QtPrint.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

using namespace qDizid;
using namespace qDizid::EncoderSave;

TEST(DeviceConfigCheck, PagesInTheSaveOrder)
{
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
        {{{SlotWifi, -1}, {SlotWps, -1}}, "Wi-Fi WPS "},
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

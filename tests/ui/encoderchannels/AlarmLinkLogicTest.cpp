// The alarm linkage lists and their positions in the alarm records, the handling bits, the PTZ
// action per channel and the eight-channel limit.
#include <gtest/gtest.h>

#include "IpChannelRecords.h"
#include "ui/encoderconfig/channels/AlarmLinkLogic.h"

#include <cstring>
#include <vector>

using Dizid::CAlarmLinkLogic;
using Dizid::tagAlarmSources;
using Dizid::tagHandling;
using Dizid::tagLinkRow;
using Dizid::tagPtzAction;

namespace
{
std::vector<int> Positions(const std::vector<tagLinkRow>& rows)
{
    std::vector<int> positions;
    for (const tagLinkRow& row : rows)
        positions.push_back(row.position);
    return positions;
}

std::vector<QString> Texts(const std::vector<tagLinkRow>& rows)
{
    std::vector<QString> texts;
    for (const tagLinkRow& row : rows)
        texts.push_back(row.text);
    return texts;
}

struct tagSources
{
    DEZ_DEVICECFG_V40 device{};
    std::unique_ptr<tagDEZ_IPPARACFG_V40> ipChannels = DizidTest::EmptyIpChannels();
    DEZ_ALARMOUTCFG_V30 outputs[96]{};
    DEZ_IPALARMOUTCFG ipOutputs{};

    tagAlarmSources View() const { return {&device, ipChannels.get(), nullptr, outputs, &ipOutputs}; }
};
} // namespace

TEST(AlarmLinkLogic, EveryOutputRowKeepsItsOwnPosition)
{
    tagSources sources;
    sources.outputs[0].size = 280;
    sources.outputs[2].size = 280; // output 2 (index 1) was not read: no row
    sources.ipChannels->ipChanSources[4].direct.srcDevIndex = 9;
    sources.ipOutputs.outputs[1] = {9, 2, {}};
    sources.ipOutputs.outputs[5] = {9, 1, {}};
    const auto rows = CAlarmLinkLogic::OutputRows(sources.View());
    EXPECT_EQ(Positions(rows), (std::vector<int>{0, 2, 33, 37}));
    EXPECT_EQ(Texts(rows), (std::vector<QString>{"A->1", "A->3", "D5->2", "D5->1"}));

    // Saving writes each row's own byte: the skipped output and IP entry keep theirs.
    DEZ_ALARMINCFG_V30 record{};
    std::memset(record.alarmOutputLinks, 7, sizeof record.alarmOutputLinks);
    CAlarmLinkLogic::StoreChecks(record.alarmOutputLinks, 96, rows, {true, false, false, true});
    EXPECT_EQ(record.alarmOutputLinks[0], 1);
    EXPECT_EQ(record.alarmOutputLinks[1], 7);
    EXPECT_EQ(record.alarmOutputLinks[2], 0);
    EXPECT_EQ(record.alarmOutputLinks[32], 7);
    EXPECT_EQ(record.alarmOutputLinks[33], 0);
    EXPECT_EQ(record.alarmOutputLinks[37], 1);
    EXPECT_EQ(CAlarmLinkLogic::Checks(record.alarmOutputLinks, rows),
              (std::vector<bool>{true, false, false, true}));
}

TEST(AlarmLinkLogic, ChannelRowsAndTheirPositions)
{
    struct tagCase
    {
        const char* name;
        int analog;
        uint32_t firstIp;
        std::vector<int> ipInUse;
        std::vector<int> positions;
    };
    const std::vector<tagCase> cases = {
        {"analog only", 3, 0, {}, {0, 1, 2}},
        {"first IP channel 33", 4, 33, {0, 2}, {0, 1, 2, 3, 32, 34}},
        {"right after the analog ones", 2, 3, {0, 1}, {0, 1, 2, 3}},
        {"positions from 64 are not listed", 0, 60, {0, 3, 4, 10}, {59, 62, 63}},
        {"none", 0, 1, {}, {}},
    };
    for (const tagCase& test : cases)
    {
        tagSources sources;
        sources.device.devCounts[DEZ_DEVCOUNT_ANALOG] = static_cast<uint8_t>(test.analog);
        sources.ipChannels->ipChanStart = test.firstIp;
        for (int k : test.ipInUse)
            sources.ipChannels->ipChanSources[k].direct.srcDevIndex = 1;
        EXPECT_EQ(Positions(CAlarmLinkLogic::ChannelRows(sources.View())), test.positions) << test.name;
    }

    tagSources older;
    tagDEZ_IPPARACFG_V31 oldRecord{};
    oldRecord.channels[1].ipDeviceId = 2;
    const tagAlarmSources view{&older.device, nullptr, &oldRecord, older.outputs, &older.ipOutputs};
    const auto rows = CAlarmLinkLogic::ChannelRows(view);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].position, 33);
    EXPECT_EQ(rows[0].text, "IP Camera 02");
}

// Confirm sets the methods the dialog shows and keeps every other bit as the device stored it: the
// FTP bit where it is hidden, the wireless bit outside the auxiliary alarms, bits the client does
// not know.
TEST(AlarmLinkLogic, HandlingBitsSetTheShownMethodsAndKeepTheRest)
{
    const uint32_t stored = 0x1 | 0x4 | 0x10 | 0x20 | 0x200 | 0x8000;
    const struct
    {
        bool ftp;
        bool wireless;
        uint32_t unchanged; // the shown methods as stored
        uint32_t cleared;   // every shown method cleared
    } cases[] = {
        {true, false, 0x8235u, 0x8020u},
        {false, false, 0x8235u, 0x8220u},
        {true, true, 0x8235u, 0x8000u},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(CAlarmLinkLogic::HandlingBits(CAlarmLinkLogic::Handling(stored, c.ftp), stored, c.ftp,
                                                c.wireless),
                  c.unchanged)
            << c.ftp << c.wireless;
        EXPECT_EQ(CAlarmLinkLogic::HandlingBits(tagHandling{}, stored, c.ftp, c.wireless), c.cleared)
            << c.ftp << c.wireless;
    }
    tagHandling all;
    all.monitor = all.audio = all.center = all.alarmOutput = all.email = true;
    EXPECT_EQ(CAlarmLinkLogic::HandlingBits(all, 0, false), 0x1Fu);
}

TEST(AlarmLinkLogic, OnePtzActionPerChannel)
{
    DEZ_ALARMINCFG_V30 record{};
    record.presetEnabled[3] = 1;
    record.patrolEnabled[3] = 1;
    record.patrolNumber[3] = 20;
    record.presetEnabled[4] = 1;
    record.presetNumber[4] = 9;
    record.patternEnabled[5] = 1;
    record.presetEnabled[5] = 1;

    const tagPtzAction both = CAlarmLinkLogic::PtzAction(record, 3);
    EXPECT_EQ(both.kind, tagPtzAction::Patrol) << "the patrol wins over the preset";
    EXPECT_EQ(both.patrol, 16);
    EXPECT_EQ(both.preset, 1) << "a stored 0 shows as 1";
    EXPECT_EQ(CAlarmLinkLogic::PtzAction(record, 5).kind, tagPtzAction::Pattern);
    EXPECT_EQ(CAlarmLinkLogic::PtzAction(record, 4).preset, 9);
    EXPECT_EQ(CAlarmLinkLogic::PtzAction(record, 0).kind, tagPtzAction::None);

    CAlarmLinkLogic::StorePtzAction(record, 3, both);
    EXPECT_EQ(record.presetEnabled[3], 1) << "the kind as shown keeps the flags as read";
    EXPECT_EQ(record.patrolEnabled[3], 1);
    EXPECT_EQ(record.presetNumber[3], 0) << "a number not run stays as the device gave it";
    EXPECT_EQ(record.patrolNumber[3], 16) << "the patrol that runs is the one shown";
    tagPtzAction preset = both;
    preset.kind = tagPtzAction::Preset;
    CAlarmLinkLogic::StorePtzAction(record, 3, preset);
    EXPECT_EQ(record.presetEnabled[3], 1);
    EXPECT_EQ(record.patrolEnabled[3], 0) << "one action per channel once it is chosen";
    EXPECT_EQ(record.presetNumber[3], 1) << "the preset that runs now is the one shown";
    EXPECT_EQ(record.patrolNumber[3], 16);
    DEZ_ALARMINCFG_V30 copy = record;
    CAlarmLinkLogic::StorePtzAction(record, 64, both);
    EXPECT_EQ(std::memcmp(&copy, &record, sizeof record), 0) << "nothing beyond the 64 positions";
}

TEST(AlarmLinkLogic, TheFirstEightCheckedRowsInListOrderStay)
{
    std::vector<bool> checks(12, true);
    checks[1] = false;
    const std::vector<bool> kept = CAlarmLinkLogic::KeepFirstChecked(checks, 8);
    EXPECT_EQ(kept, (std::vector<bool>{true, false, true, true, true, true, true, true, true, false, false,
                                       false}));
    EXPECT_EQ(CAlarmLinkLogic::KeepFirstChecked({true, false}, 8), (std::vector<bool>{true, false}));
}

TEST(AlarmLinkLogic, AuxiliaryOutputsAreTheDevicesOwnAtTheirPositions)
{
    DEZ_ALARMOUTCFG_V30 outputs[96]{};
    outputs[1].size = 280;
    outputs[3].size = 280;
    outputs[40].size = 280; // an IP output: not listed for auxiliary alarms
    const auto rows = CAlarmLinkLogic::AuxOutputRows(outputs);
    EXPECT_EQ(Positions(rows), (std::vector<int>{1, 3}));
    EXPECT_EQ(Texts(rows), (std::vector<QString>{"Analog AlarmOut 2", "Analog AlarmOut 4"}));
}
